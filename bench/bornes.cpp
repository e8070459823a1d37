#include "bornes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Fixed-point text whatever the process's locale (the benchmarks running Qt have set it from the environment); the
// shortest text that reads back as the same number when no precision is given.
std::string enTexte(double valeur, int decimales = -1) {
    char texte[64];
    const auto fin =
        decimales < 0 ? std::to_chars(std::begin(texte), std::end(texte), valeur, std::chars_format::fixed)
                      : std::to_chars(std::begin(texte), std::end(texte), valeur, std::chars_format::fixed, decimales);
    return {texte, fin.ptr};
}

// Not a number when the text is none (a figure gone infinite or undefined), which then holds no bound.
double relu(const std::string& texte) {
    double valeur = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return valeur;
}

void afficher(std::string_view figure, const std::string& valeur, const std::string& borne) {
    std::printf("%.*s: %s (bound %s)\n", static_cast<int>(figure.size()), figure.data(), valeur.c_str(), borne.c_str());
    std::fflush(stdout); // a figure already judged stays in the output should the benchmark crash later
}

} // namespace

namespace bornes {

bool auPlus(std::string_view figure, double valeur, double borne, int decimales) {
    const bool tenu = valeur <= borne; // false for a value that is not a number
    const std::string borneLue = enTexte(borne);
    std::string valeurLue = enTexte(valeur, decimales);
    // More digits where the rounding would cross the bound: 16.74 over 16.7 is not printed 16.7.
    for (int d = decimales + 1; d <= 12 && std::isfinite(valeur) && (relu(valeurLue) <= relu(borneLue)) != tenu; ++d) {
        valeurLue = enTexte(valeur, d);
    }
    if (std::isfinite(valeur) && (relu(valeurLue) <= relu(borneLue)) != tenu) {
        valeurLue = enTexte(valeur); // every digit it has
    }
    afficher(figure, valeurLue, borneLue);
    return tenu;
}

bool oui(std::string_view figure, bool tenu) {
    afficher(figure, tenu ? "yes" : "no", "yes");
    return tenu;
}

double mediane(std::vector<double> valeurs) {
    if (valeurs.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t m = valeurs.size() / 2;
    return valeurs.size() % 2 ? valeurs[m] : (valeurs[m - 1] + valeurs[m]) / 2;
}

double centile(std::vector<double> valeurs, double centieme) {
    if (valeurs.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(valeurs.begin(), valeurs.end());
    const auto rang = static_cast<std::size_t>(std::ceil(centieme / 100 * static_cast<double>(valeurs.size())));
    return valeurs[std::clamp<std::size_t>(rang, 1, valeurs.size()) - 1];
}

void etendue(std::string_view figure, std::vector<double> valeurs, int decimales) {
    if (valeurs.empty()) {
        return;
    }
    std::sort(valeurs.begin(), valeurs.end());
    std::printf("  %.*s over %zu repeats: lowest %.*f, quartiles %.*f and %.*f, median %.*f, highest %.*f\n",
                static_cast<int>(figure.size()), figure.data(), valeurs.size(), decimales, valeurs.front(), decimales,
                centile(valeurs, 25), decimales, centile(valeurs, 75), decimales, mediane(valeurs), decimales,
                valeurs.back());
    std::fflush(stdout);
}

} // namespace bornes
