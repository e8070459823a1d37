#include "bornes.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Fixed-point text whatever the process's locale (the benchmarks running Qt have set it from the environment).
std::string enTexte(double valeur, int decimales) {
    char texte[64];
    const auto fin = std::to_chars(std::begin(texte), std::end(texte), valeur, std::chars_format::fixed, decimales);
    return {texte, fin.ptr};
}

// "1.50" reads "1.5", "100.0" reads "100".
std::string sansZerosFinals(std::string texte) {
    if (texte.find('.') != std::string::npos) {
        texte.erase(texte.find_last_not_of('0') + 1);
        if (texte.back() == '.') {
            texte.pop_back();
        }
    }
    return texte;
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
    const std::string valeurLue = enTexte(valeur, decimales);
    const std::string borneLue = sansZerosFinals(enTexte(borne, decimales));
    afficher(figure, valeurLue, borneLue);
    return relu(valeurLue) <= relu(borneLue);
}

bool oui(std::string_view figure, bool tenu) {
    afficher(figure, tenu ? "yes" : "no", "yes");
    return tenu;
}

} // namespace bornes
