#pragma once

#include <QString>

class TTableauCommande;

// The views of the order draw no more than this many characters of a text: beyond, a text runs far past any cell
// or list.
inline constexpr qsizetype LongueurDessinee = 2000;

// One text read from its beginning, only as far as asked: a removal list entry, read from the order table's cells
// and converted exactly as the whole entry would begin, or a text already converted (the letters the user typed).
// Its units are also given case-folded, as Qt folds them to compare texts case ignored, so that searching the list
// this way finds what QString::startsWith(…, Qt::CaseInsensitive) would, while a long entry costs only what is read.
class LectureTexte {
public:
    // Past the end of the text, below every folded unit.
    static constexpr int Fin = -1;

    LectureTexte(const TTableauCommande& tableau, int row);
    explicit LectureTexte(QString texte);

    // The first `unites` UTF-16 units, or the whole text when it is shorter.
    [[nodiscard]] QString debut(qsizetype unites);
    // The unit at `i` case-folded, as a code point (a low surrogate after a high one stands for the pair); Fin past
    // the end.
    [[nodiscard]] int repliee(qsizetype i);

private:
    void lire(qsizetype unites);

    const TTableauCommande* m_tableau = nullptr;
    int m_row = 0;
    QString m_texte; // the units read so far, the first m_sures of them exactly as in the whole text
    qsizetype m_sures = 0;
    bool m_entier = false;
};

// Compares two texts on their first `limite` units at most, case ignored: negative, zero or positive. Texts that
// begin alike stand together in this order, the shorter first.
[[nodiscard]] int comparerReplies(LectureTexte& a, LectureTexte& b, qsizetype limite = -1);
