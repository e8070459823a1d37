/*
 * Models the table as a sparse map keyed by column and row, where a missing cell reads as empty.
 * Shifts copy through cellule and ecrire, so blanks move too.
 */
#pragma once

#include "lignecommande.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

// A plain, slow order table written straight from the row-by-row steps: a map of cells and literal loops.
// The tests compare the real table against it.
class TableauReference {
public:
    [[nodiscard]] std::string cellule(std::int32_t col, std::int32_t row) const {
        const auto it = cellules.find({col, row});
        return it == cellules.end() ? std::string{} : it->second;
    }
    void ecrire(std::int32_t col, std::int32_t row, const std::string& texte) {
        if (texte.empty()) {
            cellules.erase({col, row});
        } else {
            cellules[{col, row}] = texte;
        }
    }
    // Keeps at least one row and pulls the current row back to the last; cells beyond the count
    // stay in the map.
    void ecrireCompte(std::int32_t n) {
        if (n == rowCount) {
            return;
        }
        n = std::max(n, std::int32_t{1});
        rowCount = n;
        if (row >= n) {
            row = n - 1;
        }
    }
    void entete() {
        ecrire(0, 0, "Nom du film");
        ecrire(1, 0, "Quantité");
        ecrire(2, 0, "Prix unitaire");
        ecrire(3, 0, "Total");
    }
    void inserer(const LigneCommande& ligne) {
        ecrireCompte(rowCount + 1);
        const std::int32_t n = rowCount;
        // Bottom up, so a row is read before it is overwritten: with n = 2, row 1 goes to 2, then
        // row 0 to 1.
        for (std::int32_t i = n - 1; i >= 0; --i) {
            for (std::int32_t c = 0; c <= 2; ++c) {
                ecrire(c, i + 1, cellule(c, i));
            }
        }
        ecrire(0, 1, ligne.nom);
        ecrire(1, 1, ligne.quantite);
        ecrire(2, 1, ligne.pu);
    }
    void supprimer(std::int32_t a) {
        // Top down: with 4 rows and a = 1, row 2 goes to 1 and 3 to 2; row 3 keeps its cells.
        for (std::int32_t i = a; i <= rowCount - 2; ++i) {
            for (std::int32_t c = 0; c <= 2; ++c) {
                ecrire(c, i, cellule(c, i + 1));
            }
        }
        ecrireCompte(rowCount - 1);
    }

    std::map<std::pair<std::int32_t, std::int32_t>, std::string> cellules;
    std::int32_t rowCount = 1;
    std::int32_t col = 0;
    std::int32_t row = 0;
};
