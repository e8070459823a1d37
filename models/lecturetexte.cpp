#include "lecturetexte.h"

#include "tableaucommande.h"

#include <algorithm>
#include <utility>

namespace {

// What is read of an entry at first: enough for most comparisons, which end within the first few characters.
constexpr qsizetype PremiereLecture = 32;

} // namespace

LectureTexte::LectureTexte(const TTableauCommande& tableau, int row) : m_tableau(&tableau), m_row(row) {}

LectureTexte::LectureTexte(QString texte) : m_texte(std::move(texte)), m_sures(m_texte.size()), m_entier(true) {}

// Converts the entry's first bytes, enough for `unites` exact units, and twice as many on each new reading so that
// a long common beginning costs a few readings only. Only a sequence cut by the end of the bytes read (four bytes at
// most) converts otherwise than in the whole text; a unit comes from four bytes at most and a leading byte-order
// mark gives none: of 4 × n + 8 bytes, the first n units are exact.
void LectureTexte::lire(qsizetype unites) {
    if (m_entier || unites <= m_sures) {
        return;
    }
    const qsizetype voulues = std::max({unites, 2 * m_sures, PremiereLecture});
    const auto octets = static_cast<std::size_t>(4 * voulues + 8);
    const std::string lus = DebutLibelle(*m_tableau, m_row, octets);
    m_texte = QString::fromStdString(lus);
    m_entier = lus.size() < octets;
    m_sures = m_entier ? m_texte.size() : std::min(m_texte.size(), voulues);
}

QString LectureTexte::debut(qsizetype unites) {
    lire(unites);
    return m_texte.left(std::min(unites, m_sures));
}

int LectureTexte::repliee(qsizetype i) {
    if (i >= m_sures) {
        lire(i + 1);
        if (i >= m_sures) {
            return Fin;
        }
    }
    char32_t unite = m_texte.at(i).unicode();
    if (QChar::isLowSurrogate(unite) && i > 0 && m_texte.at(i - 1).isHighSurrogate()) {
        unite = QChar::surrogateToUcs4(m_texte.at(i - 1), m_texte.at(i));
    }
    return static_cast<int>(QChar::toCaseFolded(unite));
}

int comparerReplies(LectureTexte& a, LectureTexte& b, qsizetype limite) {
    for (qsizetype i = 0; limite < 0 || i < limite; ++i) {
        const int ua = a.repliee(i);
        const int ub = b.repliee(i);
        if (ua != ub) {
            return ua < ub ? -1 : 1;
        }
        if (ua == LectureTexte::Fin) {
            break;
        }
    }
    return 0;
}
