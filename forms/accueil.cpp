#include "accueil.h"
#include "gestionnaire.h"
#include "ui_accueil.h"

#include "affichagetotal.h"
#include "commande.h"
#include "insertion.h"
#include "suppresion.h"

TUaccueil* Uaccueil = nullptr;

TUaccueil::TUaccueil(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUaccueil>()) {
    ui->setupUi(this);
    m_total = new AffichageTotal(ui->za_total);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUaccueil::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_inserer, this, &TUaccueil::bt_insererClick);
    gestionnaire::connecterClic(ui->bt_supprimer, this, &TUaccueil::bt_supprimerClick);
    setOnEnter(ui->montableau, this, &TUaccueil::montableauEnter);
}

TUaccueil::~TUaccueil() = default;

void TUaccueil::bt_quitterClick() {
    close();
}

void TUaccueil::bt_insererClick() {
    Uinsertion->Show();
}

void TUaccueil::bt_supprimerClick() {
    Usuppression->Show();
}

void TUaccueil::montableauEnter() {
    ui->montableau->EcrireEntete();
}

TStringGrid* TUaccueil::montableau() const {
    return ui->montableau;
}

void TUaccueil::setCommande(Commande& commande) {
    m_commande = &commande;
    ui->montableau->setModele(commande.modeleTableau());
    m_total->suivre(commande.modeleTableau());
}

Commande& TUaccueil::commande() const {
    return *m_commande;
}
