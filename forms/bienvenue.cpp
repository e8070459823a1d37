#include "bienvenue.h"
#include "ui_bienvenue.h"

#include "accueil.h"

TUbienvenue* Ubienvenue = nullptr;

TUbienvenue::TUbienvenue(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUbienvenue>()) {
    ui->setupUi(this);
    construire();
    connect(ui->bt_quitter, &TBitBtn::clicked, this, &TUbienvenue::bt_quitterClick);
    connect(ui->bt_suivant, &TBitBtn::clicked, this, &TUbienvenue::bt_suivantClick);
}

TUbienvenue::~TUbienvenue() = default;

void TUbienvenue::bt_quitterClick() {
    close();
}

void TUbienvenue::bt_suivantClick() {
    Uaccueil->Show();
}
