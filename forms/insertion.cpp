#include "insertion.h"
#include "gestionnaire.h"
#include "ui_insertion.h"

#include "accueil.h"
#include "commande.h"
#include "suppresion.h"
#include "tcombobox.h"

#include <limits>
#include <stdexcept>

TUinsertion* Uinsertion = nullptr;

TUinsertion::TUinsertion(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUinsertion>()) {
    ui->setupUi(this);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUinsertion::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_retour, this, &TUinsertion::bt_retourClick);
    gestionnaire::connecterClic(ui->bt_inserer, this, &TUinsertion::bt_insererClick);
    // A field sets no limit of its own: a long pasted text must reach the order whole.
    for (QLineEdit* champ : {ui->zs_nom, ui->zs_quantite, ui->zs_pu}) {
        champ->setMaxLength(std::numeric_limits<int>::max());
    }
}

TUinsertion::~TUinsertion() = default;

void TUinsertion::bt_quitterClick() {
    close();
}

void TUinsertion::bt_retourClick() {
    Uaccueil->Show();
}

void TUinsertion::bt_insererClick() {
    const LigneCommande ligne{ui->zs_nom->text().toStdString(), ui->zs_quantite->text().toStdString(),
                              ui->zs_pu->text().toStdString()};
    // Every line of the table is an entry of the list, so a line the list cannot take goes nowhere.
    const TComboBox* liste = Usuppression->ComboBox1();
    if (liste->count() >= liste->maxCount()) {
        throw std::runtime_error("Impossible d'insérer une ligne");
    }
    Uaccueil->commande().InsererLigne(ligne);
}
