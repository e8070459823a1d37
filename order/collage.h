#pragma once

#include "lignecommande.h"

#include <string_view>
#include <vector>

// The order lines a pasted text holds: tab-separated rows, as a spreadsheet or the program's own copy puts them on
// the clipboard (the quoting of tabulation.h read back). Each row is a line: its first three fields are the name, the
// quantity and the unit price, exactly as they are; further fields (the amount) are left out, missing ones are empty,
// so a line of text without a tab is a line named by it. The header row and the total row of the program's own copy
// of a whole order, first and last, are no lines.
//
// The lines come in the order InsererLignes takes them, the last row first: a copy lists the newest line first, as
// the grid does, so the first row ends in row 1 and the order looks as it looked where it was copied from.
[[nodiscard]] std::vector<LigneCommande> LignesCollees(std::string_view texte);
