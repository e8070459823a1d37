#include "indexentrees.h"

#include <algorithm>
#include <numeric>

void IndexEntrees::ajouter(int entree) {
    LectureTexte nouvelle = m_lire(entree);
    // Every entry already held has an earlier place: the new one goes after those of the same text.
    const auto place = std::partition_point(m_entrees.begin(), m_entrees.end(), [&](std::int32_t autre) {
        LectureTexte lue = m_lire(autre);
        return comparerReplies(lue, nouvelle) <= 0;
    });
    m_entrees.insert(place, entree);
}

void IndexEntrees::ajouterDernieres(int nombre) {
    const auto premiere = static_cast<std::int32_t>(m_entrees.size());
    // Each new text read once and kept as far as it was read, for all the comparisons of the sort.
    std::vector<LectureTexte> textes;
    textes.reserve(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        textes.push_back(m_lire(premiere + i));
    }
    std::vector<std::int32_t> nouvelles(static_cast<std::size_t>(nombre));
    std::iota(nouvelles.begin(), nouvelles.end(), premiere);
    // Stable: of the same text, the earlier place first, as one by one would have put them.
    std::stable_sort(nouvelles.begin(), nouvelles.end(), [&](std::int32_t a, std::int32_t b) {
        return comparerReplies(textes[std::size_t(a - premiere)], textes[std::size_t(b - premiere)]) < 0;
    });
    // Every entry held has an earlier place than the new ones: a new one goes after the old ones of its text.
    std::vector<std::int32_t> fusion;
    fusion.reserve(m_entrees.size() + nouvelles.size());
    auto nouvelle = nouvelles.begin();
    for (const std::int32_t ancienne : m_entrees) {
        LectureTexte lue = m_lire(ancienne);
        while (nouvelle != nouvelles.end() && comparerReplies(textes[std::size_t(*nouvelle - premiere)], lue) < 0) {
            fusion.push_back(*nouvelle++);
        }
        fusion.push_back(ancienne);
    }
    fusion.insert(fusion.end(), nouvelle, nouvelles.end());
    m_entrees = std::move(fusion);
}

void IndexEntrees::retirerDernieres(int nombre) {
    const auto restantes = static_cast<std::int32_t>(m_entrees.size()) - nombre;
    std::erase_if(m_entrees, [restantes](std::int32_t entree) { return entree >= restantes; });
}

void IndexEntrees::retirer(int entree) {
    // Found where it was put: after the entries of a lesser text, and of the same text with an earlier place.
    LectureTexte retiree = m_lire(entree);
    const auto place = std::partition_point(m_entrees.begin(), m_entrees.end(), [&](std::int32_t autre) {
        LectureTexte lue = m_lire(autre);
        const int ordre = comparerReplies(lue, retiree);
        return ordre < 0 || (ordre == 0 && autre < entree);
    });
    Q_ASSERT(place != m_entrees.end() && *place == entree);
    m_entrees.erase(place);
    // The places after it all go down by one, which keeps their order.
    for (std::int32_t& autre : m_entrees) {
        autre -= autre > entree ? 1 : 0;
    }
}

int IndexEntrees::chercher(const QString& debut, int depart) const {
    LectureTexte cherche(debut);
    const qsizetype longueur = debut.size();
    auto comparer = [&](std::int32_t entree) {
        LectureTexte lue = m_lire(entree);
        return comparerReplies(lue, cherche, longueur);
    };
    const auto premiere =
        std::partition_point(m_entrees.begin(), m_entrees.end(), [&](std::int32_t e) { return comparer(e) < 0; });
    const auto finales =
        std::partition_point(premiere, m_entrees.end(), [&](std::int32_t e) { return comparer(e) == 0; });
    // Among the entries that begin so, the first from `depart` on, or else the first of all.
    int suivante = -1;
    int premiereDeToutes = -1;
    for (auto it = premiere; it != finales; ++it) {
        if (*it >= depart && (suivante < 0 || *it < suivante)) {
            suivante = *it;
        }
        if (premiereDeToutes < 0 || *it < premiereDeToutes) {
            premiereDeToutes = *it;
        }
    }
    return suivante >= 0 ? suivante : premiereDeToutes;
}
