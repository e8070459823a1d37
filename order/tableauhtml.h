#pragma once

#include <string>
#include <string_view>

// An HTML table, as mail programs and spreadsheets take it from the clipboard: a whole document declared UTF-8, one
// <tr> per row, header cells in <th>, every text escaped, so that a cell's text arrives as text whatever it holds.
class TableauHtml {
public:
    TableauHtml();

    void debutRangee();
    void cellule(std::string_view texte, bool entete = false);
    void finRangee();

    // The document, the table closed.
    [[nodiscard]] std::string terminer() &&;

private:
    std::string m_html;
};

// Appends the text to `html` with its markup characters as entities and each line break as <br>.
void EchapperHtml(std::string& html, std::string_view texte);
