/*
 * Reads a cell as stored, except that from row 1 on column 3 is worked out from columns 1 and 2.
 */
#include "affichage.h"

#include "montant.h"

std::string TexteAffiche(const TTableauCommande& tableau, std::int32_t col, std::int32_t row) {
    if (col != ColonneMontant || row < 1 || row >= tableau.RowCount()) {
        return tableau.Cells(col, row);
    }
    const std::optional<Centimes> montant = MontantLigne(tableau.Cells(1, row), tableau.Cells(2, row));
    return montant ? FormaterMontant(*montant) : std::string();
}
