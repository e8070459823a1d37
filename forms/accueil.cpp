#include "accueil.h"
#include "ui_accueil.h"

#include "insertion.h"
#include "suppresion.h"

TUaccueil* Uaccueil = nullptr;

TUaccueil::TUaccueil(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUaccueil>()) {
    ui->setupUi(this);
    construire();
    connect(ui->bt_quitter, &TBitBtn::clicked, this, &TUaccueil::bt_quitterClick);
    connect(ui->bt_inserer, &TBitBtn::clicked, this, &TUaccueil::bt_insererClick);
    connect(ui->bt_supprimer, &TBitBtn::clicked, this, &TUaccueil::bt_supprimerClick);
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
