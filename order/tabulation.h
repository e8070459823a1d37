#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables as spreadsheets put them on the clipboard as text: a line per row, cells separated by tabs. A cell holding a
// tab, a line break or a double quote stands in double quotes, its own quotes doubled, so that it reads back whole.

// Appends the cell's text to `texte`, quoted when it must be.
void EcrireChampTabule(std::string& texte, std::string_view champ);

// The rows of such a text, each as its fields, the quoting read back. Rows end with "\n" or "\r\n"; a field in quotes
// may hold tabs and line breaks, and ends at the quote followed by a tab, a line end or the end of the text. A field
// that only begins with a quote, without such an end, is read as it stands. A line with no character at all (the
// line end after the last row, say) is no row.
[[nodiscard]] std::vector<std::vector<std::string>> LireTexteTabule(std::string_view texte);
