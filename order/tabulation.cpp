#include "tabulation.h"

#include <optional>

namespace {

constexpr char Tab = '\t';
constexpr char Guillemet = '"';

[[nodiscard]] bool aCiter(std::string_view champ) {
    return champ.find_first_of("\t\n\r\"") != std::string_view::npos;
}

// Whether a field ends at `i`: a tab, a line end ("\n" or "\r\n") or the end of the text.
[[nodiscard]] bool finDeChamp(std::string_view texte, std::size_t i) {
    return i >= texte.size() || texte[i] == Tab || texte[i] == '\n' ||
           (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n');
}

// The field in quotes that begins at `debut` (on its opening quote), and the place just after its closing quote;
// nothing when the quotes do not close before a field's end.
[[nodiscard]] std::optional<std::string> lireCite(std::string_view texte, std::size_t debut, std::size_t& suite) {
    std::string champ;
    std::size_t i = debut + 1;
    while (true) {
        const std::size_t guillemet = texte.find(Guillemet, i);
        if (guillemet == std::string_view::npos) {
            return std::nullopt;
        }
        champ.append(texte.substr(i, guillemet - i));
        if (guillemet + 1 < texte.size() && texte[guillemet + 1] == Guillemet) {
            champ += Guillemet;
            i = guillemet + 2;
        } else if (finDeChamp(texte, guillemet + 1)) {
            suite = guillemet + 1;
            return champ;
        } else {
            return std::nullopt;
        }
    }
}

} // namespace

void EcrireChampTabule(std::string& texte, std::string_view champ) {
    if (!aCiter(champ)) {
        texte.append(champ);
        return;
    }
    texte += Guillemet;
    for (const char c : champ) {
        if (c == Guillemet) {
            texte += Guillemet;
        }
        texte += c;
    }
    texte += Guillemet;
}

std::vector<std::vector<std::string>> LireTexteTabule(std::string_view texte) {
    std::vector<std::vector<std::string>> rangees;
    std::vector<std::string> rangee;
    bool ligneVide = true; // no character on the line so far
    std::size_t i = 0;
    while (i < texte.size()) {
        std::size_t suite = 0;
        std::optional<std::string> cite = texte[i] == Guillemet ? lireCite(texte, i, suite) : std::nullopt;
        if (cite) {
            ligneVide = false;
            rangee.push_back(std::move(*cite));
            i = suite;
        } else {
            std::size_t fin = texte.find_first_of("\t\n", i);
            fin = fin == std::string_view::npos ? texte.size() : fin;
            // "\r\n" ends the line; a lone "\r" is part of the field.
            if (fin < texte.size() && texte[fin] == '\n' && fin > i && texte[fin - 1] == '\r') {
                --fin;
            }
            ligneVide = ligneVide && fin == i;
            rangee.emplace_back(texte.substr(i, fin - i));
            i = fin;
        }
        if (i < texte.size() && texte[i] == Tab) {
            ligneVide = false;
            if (++i == texte.size()) {
                rangee.emplace_back(); // a tab at the very end opens a last, empty field
            }
            continue;
        }
        // A line end ("\n" or "\r\n"), or the end of the text.
        if (i < texte.size()) {
            i += texte[i] == '\r' ? 2 : 1;
        }
        if (!ligneVide) {
            rangees.push_back(std::move(rangee));
        }
        rangee.clear();
        ligneVide = true;
    }
    if (!rangee.empty()) {
        rangees.push_back(std::move(rangee)); // the text ended on a tab
    }
    return rangees;
}
