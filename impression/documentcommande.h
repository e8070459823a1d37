#pragma once

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class ModeleTableau;
class QPageLayout;
class QPainter;
class QPaintDevice;

// The order as it is printed: "Bon de commande" and the date on the first page, then the order as a table whose
// header row heads every page, every line in the grid's order (the newest first) with its amount, the order's total
// after the last line, and "Page 1 sur 3" at the foot of every page.
//
// The lines are laid out first (paginer(), a few at a time, so that a long order never holds up the event loop), which
// gives the number of pages before any is painted; each page is then painted on its own (peindrePage()). A cell's text
// takes at most three lines and is cut with "…" past them; only as much of it as can show is ever laid out, so a name
// of a million characters costs no more than a short one.
class DocumentCommande {
public:
    static constexpr int LignesParCellule = 3;
    static constexpr int Colonnes = 4; // name, quantity, unit price, amount

    // The order as `modele` holds it now, for pages of `miseEnPage` on `appareil` (a PDF writer, a printer), whose
    // pixels are those of `resolution` dots per inch; `date` is the day printed under the title.
    DocumentCommande(const ModeleTableau& modele, const QPaintDevice& appareil, const QPageLayout& miseEnPage,
                     int resolution, QDate date);

    // Places up to `rangees` more lines on their pages; true once every line and the total are placed.
    bool paginer(int rangees);
    [[nodiscard]] bool paginee() const { return m_paginee; }
    // The order lines, rows 1 to RowCount - 1 of the table, and how many are placed so far.
    [[nodiscard]] int lignes() const { return m_lignes; }
    [[nodiscard]] int lignesPlacees() const { return m_prochaine - 1; }
    // Once paginated: how many pages, and the order lines each page holds.
    [[nodiscard]] int pages() const { return static_cast<int>(m_debuts.size()); }
    [[nodiscard]] int lignesDeLaPage(int page) const;

    // Paints page `page` (from 0) with the painter's origin at the top left of the page's paintable area.
    void peindrePage(QPainter& peintre, int page) const;

    // The lines a cell's text takes in `largeur` pixels in the font of `mesure`: at most `maximum`, the last one cut
    // with "…" when the text goes on past them. Line breaks in the text break the line.
    [[nodiscard]] static QStringList decouper(const QString& texte, bool suite, const QFont& police,
                                              const QPaintDevice& appareil, qreal largeur, int maximum);

    // The date as it is printed: "2 janvier 2027", "1er mai 2027".
    [[nodiscard]] static QString dateEnFrancais(QDate date);

private:
    struct Police {
        Police(const QFont& f, const QPaintDevice& appareil);
        QFont police;
        QFontMetricsF mesure;
        // The advance of each Latin-1 character and of the few others French texts and amounts use (œ, €, the narrow
        // no-break space, typographic quotes and dashes), for the quick measure of short texts; 0 for the others.
        std::array<qreal, 256> avances{};
        std::array<qreal, 16> autres{};
        [[nodiscard]] qreal avance(char16_t c) const;
        // A line's width: the sum of its characters' advances when the table has them all.
        [[nodiscard]] qreal largeur(const QString& ligne) const;
        qreal etroit = 1; // the narrowest of the usual characters
    };
    struct Cellule {
        QString debut; // as much of the text as can show
        bool suite;    // the text goes on past it
    };

    [[nodiscard]] Cellule cellule(int colonne, int row) const;
    [[nodiscard]] int lignesDeCellule(const Cellule& cellule, int colonne) const;
    [[nodiscard]] QStringList lignesAffichees(const Cellule& cellule, int colonne) const;
    [[nodiscard]] qreal hauteurRangee(int row) const;
    [[nodiscard]] qreal hautDuTableau(int page) const;
    [[nodiscard]] qreal hauteurLignes(int lignes) const;
    void peindreEntete(QPainter& peintre, qreal y) const;
    // Paints the row from `y` down; its height.
    qreal peindreRangee(QPainter& peintre, qreal y, int row) const;
    [[nodiscard]] QStringList lignesDuTotal() const;
    void peindreTotal(QPainter& peintre, qreal y) const;
    void peindreTexte(QPainter& peintre, const QStringList& lignes, const QRectF& case_, bool aDroite,
                      const Police& police) const;

    const ModeleTableau& m_modele;
    const QPaintDevice& m_appareil;
    QDate m_date;
    Police m_corps;
    Police m_gras;
    Police m_titre;
    Police m_pied;
    QRectF m_zone;                                // where the page is printed, in the painter's coordinates
    std::array<qreal, Colonnes + 1> m_bords{};    // the columns' edges, left to right
    qreal m_marge;                                // between a cell's edge and its text
    qreal m_trait;                                // the width of the table's lines
    qreal m_basDesPages;                          // where the table stops, above the page's foot
    std::array<qsizetype, Colonnes> m_visibles{}; // the most characters of a cell that can show, per column

    int m_lignes;
    int m_prochaine = 1;          // the next row to place
    qreal m_y = 0;                // where it would go on the last page
    std::vector<int> m_debuts{1}; // each page's first row
    QStringList m_total;          // the total's lines, once every line is placed
    bool m_paginee = false;
};
