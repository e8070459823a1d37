#include "ensemblefenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "insertion.h"
#include "suppresion.h"
#include "tapplication.h"

EnsembleFenetres::EnsembleFenetres(TApplication& application) : m_application(application) {
    creer(Ubienvenue);
    creer(Uaccueil);
    creer(Uinsertion);
    creer(Usuppression);
}

template <class Fenetre> void EnsembleFenetres::creer(Fenetre*& reference) {
    auto fenetre = std::make_unique<Fenetre>();
    reference = fenetre.get();
    m_application.enregistrerFenetre(fenetre.get());
    m_fenetres.push_back(std::move(fenetre));
}

EnsembleFenetres::~EnsembleFenetres() {
    for (const auto& fenetre : m_fenetres) {
        fenetre->hide();
    }
    while (!m_fenetres.empty()) {
        m_fenetres.pop_back();
    }
    Usuppression = nullptr;
    Uinsertion = nullptr;
    Uaccueil = nullptr;
    Ubienvenue = nullptr;
}
