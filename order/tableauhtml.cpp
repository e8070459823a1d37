/*
 * Builds the document in one string that the calls extend: the constructor opens the table,
 * terminer closes it. Tags go in as the calls come, so a row must be opened, filled and closed in
 * that order.
 */
#include "tableauhtml.h"

TableauHtml::TableauHtml() {
    m_html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n";
}

void TableauHtml::debutRangee() {
    m_html += "<tr>";
}

void TableauHtml::cellule(std::string_view texte, bool entete) {
    m_html += entete ? "<th>" : "<td>";
    EchapperHtml(m_html, texte);
    m_html += entete ? "</th>" : "</td>";
}

void TableauHtml::finRangee() {
    m_html += "</tr>\n";
}

// Callable only on an rvalue, since it moves the string out and leaves the object spent.
std::string TableauHtml::terminer() && {
    m_html += "</table>\n</body></html>\n";
    return std::move(m_html);
}

void EchapperHtml(std::string& html, std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t special = texte.find_first_of("&<>\"'\r\n", i);
        if (special == std::string_view::npos) {
            html.append(texte.substr(i));
            return;
        }
        html.append(texte.substr(i, special - i));
        // Already past the special character, so the '\r' case can look at the next one: "a\r\nb"
        // gives a single break between a and b.
        i = special + 1;
        switch (texte[special]) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        case '\r':
            if (i < texte.size() && texte[i] == '\n') {
                ++i; // "\r\n" is one break
            }
            [[fallthrough]];
        // Only "\r" and "\n" get here.
        default:
            html += "<br>";
            break;
        }
    }
}
