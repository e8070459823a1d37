#pragma once

#include "montant.h"
#include "tableaucommande.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the clipboard receives of the order: the same cells twice, as tab-separated text (tabulation.h) and as
// an HTML table, each cell as the grid shows it (the "Total" column with each line's amount).
struct CopieCommande {
    std::string texte;
    std::string html;
};

// The first cell of the last row of a whole order's copy, whose "Total" column holds the order's total.
inline constexpr std::string_view LibelleTotal = "Montant total à payer";
// The columns of a whole order's copy: the four that have a header; the fifth never holds anything.
inline constexpr std::int32_t ColonnesCopiees = TTableauCommande::ColonnesEntete;

// The cells of the rectangle from (gauche, haut) to (droite, bas), both corners included, row by row from the top. Row
// 0 goes in as a header row, in <th>, while it holds the header texts.
[[nodiscard]] CopieCommande CopierCellules(const TTableauCommande& tableau, std::int32_t gauche, std::int32_t haut,
                                           std::int32_t droite, std::int32_t bas);

// The whole order, whatever row 0 holds now: the header row, every order line (rows 1 to RowCount - 1, the newest
// first, as the grid shows them) with its amount, and last the order's total: LibelleTotal, how many lines have no
// amount when some have none ("(1 ligne sans montant)"), and the total under "Total".
[[nodiscard]] CopieCommande CopierCommande(const TTableauCommande& tableau, const TotalCommande& total);
