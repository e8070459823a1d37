#pragma once

#include <string>

// One order line: three texts exactly as the user typed them, never trimmed, checked or converted.
struct LigneCommande {
    std::string nom;
    std::string quantite;
    std::string pu;

    friend bool operator==(const LigneCommande&, const LigneCommande&) = default;
};

// The removal list's text for a line: name, blank, quantity, blank, unit price.
[[nodiscard]] std::string LibelleLigne(const LigneCommande& ligne);
