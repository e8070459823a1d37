/*
 * Builds both forms of a copy in one pass: each entry point hands Copie a function giving the text
 * of column c, and every row goes into the tab-separated text and the HTML table together. Copie
 * is finished last, as an rvalue, since that moves its contents out.
 */
#include "copiecommande.h"

#include "affichage.h"
#include "tableauhtml.h"
#include "tabulation.h"

#include <algorithm>

namespace {

// Writes the same rows into both forms.
class Copie {
public:
    void rangee(const auto& cellules, std::int32_t nombre, bool entete = false) {
        m_html.debutRangee();
        for (std::int32_t c = 0; c < nombre; ++c) {
            const std::string_view texte = cellules(c);
            if (c > 0) {
                // The tab goes before each field but the first, so four cells give three tabs.
                m_copie.texte += '\t';
            }
            EcrireChampTabule(m_copie.texte, texte);
            m_html.cellule(texte, entete);
        }
        m_copie.texte += '\n';
        m_html.finRangee();
    }

    [[nodiscard]] CopieCommande terminer() && {
        m_copie.html = std::move(m_html).terminer();
        return std::move(m_copie);
    }

private:
    CopieCommande m_copie;
    TableauHtml m_html;
};

// Row 0 can hold an order line, since removing the header row moves the newest line up into it; so
// its texts decide, not its position.
[[nodiscard]] bool enteteEnPlace(const TTableauCommande& tableau) {
    for (std::int32_t c = 0; c < TTableauCommande::ColonnesEntete; ++c) {
        if (tableau.Cells(c, 0) != TTableauCommande::TexteEntete(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

CopieCommande CopierCellules(const TTableauCommande& tableau, std::int32_t gauche, std::int32_t haut,
                             std::int32_t droite, std::int32_t bas) {
    Copie copie;
    // Both edges count: columns 1 to 3 give 3. A right edge left of gauche gives 0, not a negative
    // count.
    const std::int32_t colonnes = std::max(0, droite - gauche + 1);
    const bool entete = haut == 0 && enteteEnPlace(tableau);
    for (std::int32_t row = std::max(0, haut); row <= bas; ++row) {
        // Each cell's text is written out before the next one is read.
        std::string texte;
        const auto cellule = [&](std::int32_t c) -> std::string_view {
            texte = TexteAffiche(tableau, gauche + c, row);
            return texte;
        };
        copie.rangee(cellule, colonnes, entete && row == 0);
    }
    return std::move(copie).terminer();
}

CopieCommande CopierCommande(const TTableauCommande& tableau, const TotalCommande& total) {
    Copie copie;
    copie.rangee(TTableauCommande::TexteEntete, ColonnesCopiees, true);
    std::string montant;
    for (std::int32_t row = 1; row < tableau.RowCount(); ++row) {
        // Only the amount is a newly built string; montant, declared outside, keeps it alive while
        // rangee reads the returned view.
        const auto cellule = [&](std::int32_t c) -> std::string_view {
            if (c < TTableauCommande::ColonnesMobiles) {
                return tableau.Cells(c, row);
            }
            montant = TexteAffiche(tableau, c, row);
            return montant;
        };
        copie.rangee(cellule, ColonnesCopiees);
    }
    const std::string note = NoteSansMontant(total);
    const std::string somme = total.texte();
    // The views need note and somme to outlive the row. The empty price beside a filled total is
    // how LignesCollees tells this row from an order line.
    const std::string_view ligneTotal[ColonnesCopiees] = {LibelleTotal, note, {}, somme};
    copie.rangee([&](std::int32_t c) { return ligneTotal[c]; }, ColonnesCopiees);
    return std::move(copie).terminer();
}
