#pragma once

#include "lignecommande.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts in whole cents, as 128-bit integers: exact (3 x 0,10 is 0,30, never a binary fraction), and wide enough
// for the largest line the readers accept (15-digit quantity times a 15-digit price in cents, under 10^32).
__extension__ typedef __int128 Centimes;

// The most digits a quantity, or a unit price before its decimal separator, may have.
inline constexpr int ChiffresAuPlus = 15;

// A quantity as a French user writes one: a whole number, blanks around it, its thousands parted by a blank (a space,
// a no-break or narrow no-break space) in groups of three ("1 000"). Anything else, a sign too, reads as nothing.
[[nodiscard]] std::optional<Centimes> LireQuantite(std::string_view texte);

// A unit price in cents: a decimal number with a comma or a point and at most two decimals, thousands parted as in a
// quantity, a minus sign for a discount, "€" or "EUR" before or after it. Anything else reads as nothing.
[[nodiscard]] std::optional<Centimes> LirePrixUnitaire(std::string_view texte);

// The line's amount, quantity times unit price, when both read; nothing is ever guessed.
[[nodiscard]] std::optional<Centimes> MontantLigne(std::string_view quantite, std::string_view pu);
[[nodiscard]] inline std::optional<Centimes> MontantLigne(const LigneCommande& ligne) {
    return MontantLigne(ligne.quantite, ligne.pu);
}

// An amount the French way, in UTF-8: "1 234,50 €", a narrow no-break space between thousands, a decimal comma, two
// decimals and a no-break space before the euro sign; "-" before a negative amount.
[[nodiscard]] std::string FormaterMontant(Centimes centimes);

// The order's total, kept as lines come and go: every change costs the same whatever the order's size. It never
// overflows: past 10^32 cents the excess is carried into a count of its own.
class TotalCommande {
public:
    void ajouter(const LigneCommande& ligne) { changer(ligne, +1); }
    void retirer(const LigneCommande& ligne) { changer(ligne, -1); }
    void vider() { *this = {}; }

    [[nodiscard]] std::int64_t lignesSansMontant() const { return m_sansMontant; }
    // The total in French, as FormaterMontant writes it.
    [[nodiscard]] std::string texte() const;
    // The total when it fits a Centimes value, as it does for any order the readers can make short of 10^6 lines of
    // the largest values.
    [[nodiscard]] std::optional<Centimes> centimes() const;

    friend bool operator==(const TotalCommande&, const TotalCommande&) = default;

private:
    void changer(const LigneCommande& ligne, int sens);

    Centimes m_unites = 0;      // within (-Report, Report)
    std::int64_t m_reports = 0; // how many times Report
    std::int64_t m_sansMontant = 0;
};

// How many lines have no amount, "(1 ligne sans montant)", "(2 lignes sans montant)"; empty when every line has one.
[[nodiscard]] std::string NoteSansMontant(const TotalCommande& total);

// The sentence under the grid: "Montant total à payer : 166,48 €", and how many lines have no amount when some
// have none: "(1 ligne sans montant)".
[[nodiscard]] std::string PhraseTotal(const TotalCommande& total);
