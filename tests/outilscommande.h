#pragma once

// Helpers for the tests that change the order through the entry and removal windows: typing a line and pressing
// INSERER, choosing and removing, and reading back both records of the order.

#include "outilsfenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "insertion.h"
#include "suppresion.h"
#include "tbitbtn.h"
#include "tcombobox.h"
#include "tedit.h"
#include "tstringgrid.h"

#include <QLineEdit>

namespace outils {

inline TStringGrid* grille() {
    return Uaccueil->montableau();
}
inline TComboBox* liste() {
    return Usuppression->ComboBox1();
}

inline void remplir(const QString& nom, const QString& quantite, const QString& pu) {
    controle<TEdit>(Uinsertion, "zs_nom")->setText(nom);
    controle<TEdit>(Uinsertion, "zs_quantite")->setText(quantite);
    controle<TEdit>(Uinsertion, "zs_pu")->setText(pu);
}

// Presses INSERER as the user would, so that an error goes to the error box.
inline void inserer(const QString& nom, const QString& quantite, const QString& pu) {
    remplir(nom, quantite, pu);
    QTest::mouseClick(controle<TBitBtn>(Uinsertion, "bt_inserer"), Qt::LeftButton);
}

inline void supprimer() {
    QTest::mouseClick(controle<TBitBtn>(Usuppression, "bt_supprimer"), Qt::LeftButton);
}

inline QString cellule(int col, int row) {
    return QString::fromStdString(grille()->tableau().Cells(col, row));
}

// The order lines from the newest, as "name|quantity|price".
inline QStringList lignes() {
    QStringList resultat;
    for (int row = 1; row < grille()->tableau().RowCount(); ++row) {
        resultat << cellule(0, row) + '|' + cellule(1, row) + '|' + cellule(2, row);
    }
    return resultat;
}

inline QStringList entrees() {
    QStringList resultat;
    for (int i = 0; i < liste()->count(); ++i) {
        resultat << liste()->itemText(i);
    }
    return resultat;
}

} // namespace outils
