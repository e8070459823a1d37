#pragma once

#include "tableaucommande.h"

#include <cstdint>
#include <string>

// The column where each order line shows its amount, under the header "Total".
inline constexpr std::int32_t ColonneMontant = 3;

// The text the grid shows in a cell: the cell's own text, but for an order line's "Total" column, where it shows the
// line's amount (empty when the line has none). The amount is derived from the line's texts, never written into the
// table.
[[nodiscard]] std::string TexteAffiche(const TTableauCommande& tableau, std::int32_t col, std::int32_t row);
