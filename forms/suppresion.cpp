#include "suppresion.h"
#include "ui_suppresion.h"

#include "accueil.h"

TUsuppression* Usuppression = nullptr;

TUsuppression::TUsuppression(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUsuppression>()) {
    ui->setupUi(this);
    construire();
    connect(ui->bt_quitter, &TBitBtn::clicked, this, &TUsuppression::bt_quitterClick);
    connect(ui->bt_retour, &TBitBtn::clicked, this, &TUsuppression::bt_retourClick);
}

TUsuppression::~TUsuppression() = default;

void TUsuppression::bt_quitterClick() {
    close();
}

void TUsuppression::bt_retourClick() {
    Uaccueil->Show();
}
