#include "indexentrees.h"

#include <algorithm>

void IndexEntrees::ajouter(int entree) {
    LectureTexte nouvelle = m_lire(entree);
    // Every entry already held has an earlier place: the new one goes after those of the same text.
    const auto place = std::partition_point(m_entrees.begin(), m_entrees.end(), [&](std::int32_t autre) {
        LectureTexte lue = m_lire(autre);
        return comparerReplies(lue, nouvelle) <= 0;
    });
    m_entrees.insert(place, entree);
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
