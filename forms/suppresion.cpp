#include "suppresion.h"
#include "gestionnaire.h"
#include "ui_suppresion.h"

#include "accueil.h"
#include "commande.h"
#include "confirmation.h"
#include "tcombobox.h"
#include "tstringgrid.h"

TUsuppression* Usuppression = nullptr;

TUsuppression::TUsuppression(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUsuppression>()) {
    ui->setupUi(this);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUsuppression::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_retour, this, &TUsuppression::bt_retourClick);
    gestionnaire::connecterClic(ui->bt_supprimer, this, &TUsuppression::bt_supprimerClick);
}

TUsuppression::~TUsuppression() = default;

void TUsuppression::bt_quitterClick() {
    close();
}

void TUsuppression::bt_retourClick() {
    Uaccueil->Show();
}

TComboBox* TUsuppression::ComboBox1() const {
    return ui->ComboBox1;
}

// Removes one order line, from the table and the list together, and only once the user has said OK: the line
// whose entry is chosen in the list or, with none chosen, the line in the grid's current row. The header row
// names no line, so with no entry chosen and the current row on the header nothing is asked.
void TUsuppression::bt_supprimerClick() {
    Commande& commande = Uaccueil->commande();
    const int choisie = ui->ComboBox1->currentIndex();
    const int row = choisie >= 0 ? commande.rangeeDEntree(choisie) : Uaccueil->montableau()->Row();
    if (commande.entreeDeRangee(row) < 0) {
        return; // the header row, which names no line
    }
    const QString question = QString::fromStdString(QuestionSuppression(commande.tableau(), row));
    if (!confirmation::demander(question, this)) {
        return;
    }
    commande.SupprimerLigne(row);
    ui->ComboBox1->setCurrentIndex(-1);
}
