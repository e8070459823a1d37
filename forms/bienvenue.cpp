/*
 * Leads from the welcome window to the home window, which must exist by the time SUIVANT is
 * clicked.
 */
#include "bienvenue.h"
#include "gestionnaire.h"
#include "ui_bienvenue.h"

#include "accueil.h"

TUbienvenue* Ubienvenue = nullptr;

TUbienvenue::TUbienvenue(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUbienvenue>()) {
    ui->setupUi(this);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUbienvenue::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_suivant, this, &TUbienvenue::bt_suivantClick);
}

// Defined here because unique_ptr needs the complete Ui::TUbienvenue to delete it.
TUbienvenue::~TUbienvenue() = default;

void TUbienvenue::bt_quitterClick() {
    close();
}

void TUbienvenue::bt_suivantClick() {
    Uaccueil->Show();
}
