#include "collage.h"

#include "copiecommande.h"
#include "tableaucommande.h"
#include "tabulation.h"

#include <algorithm>
#include <string>

namespace {

using Rangee = std::vector<std::string>;

[[nodiscard]] std::string_view champ(const Rangee& rangee, std::size_t i) {
    return i < rangee.size() ? std::string_view(rangee[i]) : std::string_view();
}

// The header texts, "Total" included or not, and nothing after them but empty fields.
[[nodiscard]] bool estEntete(const Rangee& rangee) {
    for (std::size_t i = 0; i < rangee.size(); ++i) {
        const bool attendu =
            i < TTableauCommande::ColonnesMobiles || (i < TTableauCommande::ColonnesEntete && !rangee[i].empty());
        if (rangee[i] != (attendu ? TTableauCommande::TexteEntete(static_cast<std::int32_t>(i)) : "")) {
            return false;
        }
    }
    return rangee.size() >= TTableauCommande::ColonnesMobiles;
}

// As CopierCommande writes it: an order line with no unit price has no amount, so a "Total" cell beside an empty
// price is the order's total.
[[nodiscard]] bool estTotal(const Rangee& rangee) {
    return champ(rangee, 0) == LibelleTotal && champ(rangee, 2).empty() && !champ(rangee, 3).empty();
}

} // namespace

std::vector<LigneCommande> LignesCollees(std::string_view texte) {
    std::vector<Rangee> rangees = LireTexteTabule(texte);
    auto debut = rangees.begin();
    auto fin = rangees.end();
    if (debut != fin && estEntete(*debut)) {
        ++debut;
    }
    if (debut != fin && estTotal(*(fin - 1))) {
        --fin;
    }
    std::vector<LigneCommande> lignes;
    lignes.reserve(static_cast<std::size_t>(fin - debut));
    for (auto rangee = std::make_reverse_iterator(fin); rangee != std::make_reverse_iterator(debut); ++rangee) {
        rangee->resize(std::max<std::size_t>(rangee->size(), TTableauCommande::ColonnesMobiles));
        lignes.push_back({std::move((*rangee)[0]), std::move((*rangee)[1]), std::move((*rangee)[2])});
    }
    return lignes;
}
