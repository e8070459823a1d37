#include "ensemblefenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "insertion.h"
#include "polices.h"
#include "suppresion.h"
#include "tapplication.h"

EnsembleFenetres::EnsembleFenetres(TApplication& application) : m_application(application) {
    // Qt's edit fields lay out their empty text in the program's default font as they are made, before they take
    // their window's font: with the windows' own font as the default meanwhile, building the hidden windows loads no
    // font that they do not use. Dialogs and menus then take the desktop's font again.
    const QFont policeDuBureau = QApplication::font();
    QApplication::setFont(polices::policeDesFenetres());
    creer(Ubienvenue);
    creer(Uaccueil);
    creer(Uinsertion);
    creer(Usuppression);
    QApplication::setFont(policeDuBureau);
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
