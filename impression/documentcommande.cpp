/*
 * Lays an order out as pages and paints them one at a time. The constructor turns the page layout
 * into pixel positions for the margins and columns; paginer then measures rows, in as many calls
 * as the caller likes, and records the row that starts each page; peindrePage draws a page from
 * those starts. Measuring and painting both split cell text through lignesAffichees, so a painted
 * row has the height that was reserved for it. Pagination must be finished before painting, as the
 * page count and the total's lines are settled at its end.
 */
#include "documentcommande.h"

#include "modeletableau.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr qreal PointsParPouce = 72;
constexpr qreal MillimetresParPouce = 25.4;
constexpr qreal MargeMinimaleMm = 15;
// Shares of the table's width: the name, the quantity, the unit price, the amount.
constexpr std::array<qreal, DocumentCommande::Colonnes> PartsDesColonnes{0.46, 0.15, 0.17, 0.22};
// The quick measure of a short text adds its characters' advances, which is its width without shaping; the room left
// keeps rounding on the safe side.
constexpr qreal ReserveMesureRapide = 0.97;
constexpr qsizetype LongueurMesureRapide = 256;
constexpr QChar Ellipse(0x2026);

QFont policeDuDocument(qreal points, bool gras) {
    QFont police(QStringLiteral("Trebuchet MS"));
    police.setPointSizeF(points);
    police.setBold(gras);
    // No ligatures where the script does not need them: the PDF's text reads "film", not "ﬁlm", when it is searched
    // or copied; and a text's width is then the sum of its characters' advances.
    police.setStyleStrategy(QFont::PreferNoShaping);
    return police;
}

// Latin-1 without its two control ranges, 0x00 to 0x1f and 0x7f to 0x9f, whose characters have no
// usable width.
bool imprimable(char16_t c) {
    return c >= 0x20 && (c < 0x7f || c >= 0xa0) && c < 0x100;
}

// Beyond Latin-1, what French texts and amounts commonly hold.
constexpr std::array<char16_t, 11> Autres{0x0152, 0x0153, 0x2013, 0x2014, 0x2018, 0x2019,
                                          0x201C, 0x201D, 0x2026, 0x202F, 0x20AC};

} // namespace

// Measures each common character once, on the target device, so that short texts can later be
// sized by adding numbers. The entries of autres follow the order of Autres, which avance relies
// on to find them.
DocumentCommande::Police::Police(const QFont& f, const QPaintDevice& appareil)
    : police(f, &appareil), mesure(police, &appareil) {
    for (char16_t c = 0x20; c < 0x100; ++c) {
        if (imprimable(c)) {
            avances[c] = mesure.horizontalAdvance(QChar(c));
        }
    }
    for (std::size_t i = 0; i < Autres.size(); ++i) {
        autres[i] = mesure.horizontalAdvance(QChar(Autres[i]));
    }
    // The narrowest of a few thin characters serves to estimate how many can fit on a line. It is
    // held at 1 or more because the constructor divides by it.
    etroit = avances[u' '];
    for (const char16_t c : u".,'il|") {
        etroit = std::min(etroit, avances[c]);
    }
    etroit = std::max<qreal>(etroit, 1);
}

// Zero means that the character's width is not known here, not that it is empty: callers must then
// measure the text another way.
qreal DocumentCommande::Police::avance(char16_t c) const {
    if (c < 0x100) {
        return imprimable(c) ? avances[c] : 0;
    }
    const auto* trouve = std::find(Autres.begin(), Autres.end(), c);
    return trouve == Autres.end() ? 0 : autres[static_cast<std::size_t>(trouve - Autres.begin())];
}

// One character without a stored advance, such as a tab or a Greek letter, is enough to have the
// whole line measured by the font metrics.
qreal DocumentCommande::Police::largeur(const QString& ligne) const {
    qreal somme = 0;
    for (const QChar c : ligne) {
        const qreal a = avance(c.unicode());
        if (a <= 0) {
            return mesure.horizontalAdvance(ligne);
        }
        somme += a;
    }
    return somme;
}

// Row 0 of the table is the header, so the order has one line fewer than the table has rows, and
// its lines run from 1 to m_lignes.
DocumentCommande::DocumentCommande(const ModeleTableau& modele, const QPaintDevice& appareil,
                                   const QPageLayout& miseEnPage, int resolution, QDate date)
    : m_modele(modele), m_appareil(appareil), m_date(date), m_corps(policeDuDocument(10, false), appareil),
      m_gras(policeDuDocument(10, true), appareil), m_titre(policeDuDocument(18, true), appareil),
      m_pied(policeDuDocument(9, false), appareil), m_lignes(modele.tableau().RowCount() - 1) {
    const qreal point = resolution / PointsParPouce;
    const QRectF page = miseEnPage.fullRectPixels(resolution);
    const QRectF peignable = miseEnPage.paintRectPixels(resolution);
    const qreal marge = MargeMinimaleMm * resolution / MillimetresParPouce;
    // The margin is taken from the paper's edge, then limited to what the device can paint, then
    // shifted because the painter's origin is the paintable area's corner. At 254 dots per inch,
    // 15 mm is 150 pixels; if painting starts 50 pixels in, the zone's left is 100.
    m_zone = page.adjusted(marge, marge, -marge, -marge).intersected(peignable).translated(-peignable.topLeft());
    m_marge = 3 * point;
    m_trait = 0.5 * point;
    // Two footer lines are kept free at the bottom, so that rows and total stop above the page
    // number.
    m_basDesPages = m_zone.bottom() - 2 * m_pied.mesure.lineSpacing();
    m_bords[0] = m_zone.left();
    for (int c = 0; c < Colonnes; ++c) {
        m_bords[c + 1] = m_bords[c] + PartsDesColonnes[c] * m_zone.width();
        const qreal largeur = m_bords[c + 1] - m_bords[c] - 2 * m_marge;
        // An estimate of the characters a cell can show, plus one. A width of 400 with a narrowest
        // advance of 7 gives 57 + 1 = 58 a line; if LignesParCellule were 3, the result would be
        // 175.
        m_visibles[c] = LignesParCellule * (static_cast<qsizetype>(largeur / m_corps.etroit) + 1) + 1;
    }
}

// French gives the first of the month as an ordinal: "1er mai", but "2 mai", each followed by the
// year.
QString DocumentCommande::dateEnFrancais(QDate date) {
    const QLocale francais(QLocale::French);
    const QString jour = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return jour + QLatin1Char(' ') + francais.toString(date, QStringLiteral("MMMM yyyy"));
}

DocumentCommande::Cellule DocumentCommande::cellule(int colonne, int row) const {
    if (colonne == ModeleTableau::ColonneMontant) {
        return {m_modele.montant(row), false};
    }
    // Only the beginning of a long text is read: at most four bytes a character, one more than can show.
    const std::string& texte = m_modele.tableau().Cells(colonne, row);
    const qsizetype visibles = m_visibles[colonne];
    // With 175 visible characters, at most 704 bytes are read, however long the text. In valid
    // UTF-8 these hold at least 176 whole characters, so one split at the end of the read lies
    // past the limit and goes with the truncation below.
    const auto octets = std::min(texte.size(), static_cast<std::size_t>(4 * (visibles + 1)));
    Cellule lue{QString::fromUtf8(texte.data(), static_cast<qsizetype>(octets)), octets < texte.size()};
    if (lue.debut.size() > visibles) {
        lue.debut.truncate(visibles);
        lue.suite = true;
    }
    return lue;
}

// Splits a text into at most `maximum` lines of the given width. `suite` says that the text goes
// on beyond what was passed, which forces an ellipsis even when everything passed fits.
QStringList DocumentCommande::decouper(const QString& texte, bool suite, const QFont& police,
                                       const QPaintDevice& appareil, qreal largeur, int maximum) {
    QString aPlacer = texte;
    // QTextLayout breaks lines at the line separator. The pair "\r\n" is replaced first, or it
    // would count as two breaks.
    aPlacer.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    aPlacer.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout miseEnPage(aPlacer, police, &appareil);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    miseEnPage.setTextOption(option);
    miseEnPage.beginLayout();
    QStringList lignes;
    std::vector<qsizetype> debuts;
    // One line more than allowed is laid out, as proof that the text overflows: with a maximum of
    // 2, a five-line text stops at three lines and is cut.
    while (lignes.size() <= maximum) {
        QTextLine ligne = miseEnPage.createLine();
        if (!ligne.isValid()) {
            break;
        }
        // The width must be set before the line's start and length are read, since it decides
        // where the line wraps.
        ligne.setLineWidth(largeur);
        debuts.push_back(ligne.textStart());
        lignes << aPlacer.mid(ligne.textStart(), ligne.textLength());
    }
    miseEnPage.endLayout();
    const bool coupe = suite || lignes.size() > maximum;
    if (coupe) {
        // The last line that shows takes what is left, cut where it no longer fits, and says it goes on.
        const auto derniere = static_cast<qsizetype>(std::min<std::size_t>(debuts.size(), maximum) - 1);
        // Taken from the start of the last visible line up to the next forced break, rather than
        // to its wrap point, so the cut can fall inside a word and fill the width.
        QString reste = aPlacer.mid(debuts[derniere]);
        if (const qsizetype fin = reste.indexOf(QChar::LineSeparator); fin >= 0) {
            reste.truncate(fin);
        }
        const QFontMetricsF mesure(police, &appareil);
        // Room for an ellipsis is set aside beforehand: elidedText adds none when the rest fits,
        // and the one appended below must still stay within the width.
        QString coupee = mesure.elidedText(reste, Qt::ElideRight, largeur - mesure.horizontalAdvance(Ellipse));
        if (!coupee.endsWith(Ellipse)) {
            coupee += Ellipse;
        }
        lignes = lignes.mid(0, derniere);
        lignes << coupee;
    }
    for (QString& ligne : lignes) {
        // A line that ended at a forced break may still carry its separator, which must be neither
        // measured nor drawn.
        while (ligne.endsWith(QChar::LineSeparator)) {
            ligne.chop(1);
        }
    }
    return lignes;
}

// A short, complete text of known characters whose summed width stays under 97% of the cell is
// returned as one line, without a text layout. In a width of 400 the limit is 388: a sum of 380
// passes, 395 goes to decouper. A line break has no stored advance, so it takes the full route
// too.
QStringList DocumentCommande::lignesAffichees(const Cellule& cellule, int colonne) const {
    const qreal largeur = m_bords[colonne + 1] - m_bords[colonne] - 2 * m_marge;
    if (!cellule.suite && cellule.debut.size() <= LongueurMesureRapide) {
        qreal avance = 0;
        bool mesurable = true;
        for (const QChar c : cellule.debut) {
            const qreal a = m_corps.avance(c.unicode());
            mesurable = a > 0;
            if (!mesurable) {
                break;
            }
            avance += a;
        }
        if (mesurable && avance <= largeur * ReserveMesureRapide) {
            return {cellule.debut};
        }
    }
    return decouper(cellule.debut, cellule.suite, m_corps.police, m_appareil, largeur, LignesParCellule);
}

int DocumentCommande::lignesDeCellule(const Cellule& cellule, int colonne) const {
    return static_cast<int>(lignesAffichees(cellule, colonne).size());
}

// An empty cell still counts as one line. With a line spacing of 50 and a margin of 12, two lines
// take 124.
qreal DocumentCommande::hauteurLignes(int lignes) const {
    return std::max(lignes, 1) * m_corps.mesure.lineSpacing() + 2 * m_marge;
}

qreal DocumentCommande::hauteurRangee(int row) const {
    int lignes = 1;
    for (int c = 0; c < Colonnes; ++c) {
        lignes = std::max(lignes, lignesDeCellule(cellule(c, row), c));
    }
    return hauteurLignes(lignes);
}

// The first page leaves room for the title and one blank line of body text; later pages start at
// the top of the zone.
qreal DocumentCommande::hautDuTableau(int page) const {
    return page == 0 ? m_zone.top() + m_titre.mesure.height() + m_corps.mesure.lineSpacing() : m_zone.top();
}

// Places up to `rangees` more rows and returns true once all rows and the total have a page.
// m_prochaine and m_y carry the position from one call to the next, so a long order can be
// paginated in slices; calls made after the end change nothing.
bool DocumentCommande::paginer(int rangees) {
    if (m_paginee) {
        return true;
    }
    const qreal entete = hauteurLignes(1);
    if (m_prochaine == 1 && m_debuts.size() == 1) {
        m_y = hautDuTableau(0) + entete;
    }
    // Clamped to the rows left: with 10 lines and row 8 next, a request for 100 takes 3 and stops
    // at 11; a negative request takes none.
    const int fin = m_prochaine + std::clamp(rangees, 0, m_lignes + 1 - m_prochaine);
    for (; m_prochaine < fin; ++m_prochaine) {
        const qreal hauteur = hauteurRangee(m_prochaine);
        // A row too tall for any page stays where it is when it already starts one: moving it
        // again would only add an empty page.
        if (m_y + hauteur > m_basDesPages && m_prochaine != m_debuts.back()) {
            m_debuts.push_back(m_prochaine);
            m_y = hautDuTableau(pages() - 1) + entete;
        }
        m_y += hauteur;
    }
    if (m_prochaine == m_lignes + 1) {
        // The total follows the last line, on a page of its own when that one is full.
        m_total = lignesDuTotal();
        // The page added for the total alone starts at m_lignes + 1, past the last row. An order
        // without lines keeps its total on the first page.
        if (m_y + hauteurLignes(static_cast<int>(m_total.size())) > m_basDesPages && m_lignes > 0 &&
            m_prochaine != m_debuts.back()) {
            m_debuts.push_back(m_prochaine);
        }
        m_paginee = true;
    }
    return m_paginee;
}

// With starts 1 and 31 and 40 lines, page 0 holds 30 rows and page 1 holds 41 - 31 = 10. A page
// that carries only the total gets 0.
int DocumentCommande::lignesDeLaPage(int page) const {
    const int fin = page + 1 < pages() ? m_debuts[page + 1] : m_lignes + 1;
    return fin - m_debuts[page];
}

// drawText places text by its baseline, hence the ascent. `police` only measures: the caller must
// have set the same font on the painter.
void DocumentCommande::peindreTexte(QPainter& peintre, const QStringList& lignes, const QRectF& case_, bool aDroite,
                                    const Police& police) const {
    qreal ligneDeBase = case_.top() + m_marge + police.mesure.ascent();
    for (const QString& ligne : lignes) {
        const qreal x =
            aDroite ? case_.right() - m_marge - police.mesure.horizontalAdvance(ligne) : case_.left() + m_marge;
        peintre.drawText(QPointF(x, ligneDeBase), ligne);
        ligneDeBase += police.mesure.lineSpacing();
    }
}

void DocumentCommande::peindreEntete(QPainter& peintre, qreal y) const {
    const qreal hauteur = hauteurLignes(1);
    peintre.fillRect(QRectF(m_bords.front(), y, m_bords.back() - m_bords.front(), hauteur), QColor(Qt::lightGray));
    peintre.setFont(m_gras.police);
    for (int c = 0; c < Colonnes; ++c) {
        const QString texte = QString::fromUtf8(TTableauCommande::TexteEntete(c).data(),
                                                static_cast<qsizetype>(TTableauCommande::TexteEntete(c).size()));
        peindreTexte(peintre, {texte}, QRectF(m_bords[c], y, m_bords[c + 1] - m_bords[c], hauteur),
                     c == ModeleTableau::ColonneMontant, m_gras);
    }
    peintre.drawLine(QPointF(m_bords.front(), y), QPointF(m_bords.back(), y));
}

// Splits the cells before drawing, because the tallest one fixes the height of all, and returns
// that height so that the caller can move down to the next row.
qreal DocumentCommande::peindreRangee(QPainter& peintre, qreal y, int row) const {
    std::array<QStringList, Colonnes> lignes;
    int nombre = 1;
    for (int c = 0; c < Colonnes; ++c) {
        lignes[c] = lignesAffichees(cellule(c, row), c);
        nombre = std::max(nombre, static_cast<int>(lignes[c].size()));
    }
    const qreal hauteur = hauteurLignes(nombre);
    for (int c = 0; c < Colonnes; ++c) {
        peindreTexte(peintre, lignes[c], QRectF(m_bords[c], y, m_bords[c + 1] - m_bords[c], hauteur),
                     c == ModeleTableau::ColonneMontant, m_corps);
    }
    return hauteur;
}

// The total's sentence, on two lines where one does not hold it (the largest amounts, with lines that have none).
QStringList DocumentCommande::lignesDuTotal() const {
    const QString phrase = QString::fromStdString(PhraseTotal(m_modele.total()));
    return decouper(phrase, false, m_gras.police, m_appareil, m_bords.back() - m_bords.front() - 2 * m_marge, 2);
}

void DocumentCommande::peindreTotal(QPainter& peintre, qreal y) const {
    const QRectF case_(m_bords.front(), y, m_bords.back() - m_bords.front(),
                       hauteurLignes(static_cast<int>(m_total.size())));
    peintre.setFont(m_gras.police);
    peindreTexte(peintre, m_total, case_, true, m_gras);
}

// `page` counts from 0 and must be below pages(). The painter's pen and font are changed on the
// way and given back as they were.
void DocumentCommande::peindrePage(QPainter& peintre, int page) const {
    peintre.save();
    peintre.setPen(QPen(Qt::black, m_trait));
    if (page == 0) {
        peintre.setFont(m_titre.police);
        const qreal ligneDeBase = m_zone.top() + m_titre.mesure.ascent();
        peintre.drawText(QPointF(m_zone.left(), ligneDeBase), QStringLiteral("Bon de commande"));
        const QString date = dateEnFrancais(m_date);
        peintre.setFont(m_corps.police);
        peintre.drawText(QPointF(m_zone.right() - m_corps.mesure.horizontalAdvance(date), ligneDeBase), date);
    }
    const qreal haut = hautDuTableau(page);
    peindreEntete(peintre, haut);
    qreal y = haut + hauteurLignes(1);
    peintre.setFont(m_corps.police);
    const int premiere = m_debuts[page];
    // The table's lines, drawn together once the rows are painted.
    QList<QLineF> traits;
    for (int row = premiere; row < premiere + lignesDeLaPage(page); ++row) {
        traits << QLineF(m_bords.front(), y, m_bords.back(), y);
        y += peindreRangee(peintre, y, row);
    }
    traits << QLineF(m_bords.front(), y, m_bords.back(), y);
    // The column edges can be drawn only now that y has reached the bottom of the last row.
    for (const qreal x : m_bords) {
        traits << QLineF(x, haut, x, y);
    }
    peintre.drawLines(traits);
    if (page == pages() - 1) {
        peindreTotal(peintre, y);
    }
    const QString pied = QStringLiteral("Page %1 sur %2").arg(page + 1).arg(pages());
    peintre.setFont(m_pied.police);
    peintre.drawText(QPointF(m_zone.center().x() - m_pied.mesure.horizontalAdvance(pied) / 2,
                             m_zone.bottom() - m_pied.mesure.descent()),
                     pied);
    peintre.restore();
}
