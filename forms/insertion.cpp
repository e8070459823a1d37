#include "insertion.h"
#include "ui_insertion.h"

#include "accueil.h"

TUinsertion* Uinsertion = nullptr;

TUinsertion::TUinsertion(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUinsertion>()) {
    ui->setupUi(this);
    construire();
    connect(ui->bt_quitter, &TBitBtn::clicked, this, &TUinsertion::bt_quitterClick);
    connect(ui->bt_retour, &TBitBtn::clicked, this, &TUinsertion::bt_retourClick);
}

TUinsertion::~TUinsertion() = default;

void TUinsertion::bt_quitterClick() {
    close();
}

void TUinsertion::bt_retourClick() {
    Uaccueil->Show();
}
