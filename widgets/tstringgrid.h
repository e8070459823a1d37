#pragma once

#include "modeletableau.h"

#include <QBasicTimer>
#include <QPoint>
#include <QSize>
#include <QTableView>

#include <memory>

class MenuGrille;

// The order grid: a table view over an order table (its own until it is given another) that behaves as a classic string
// grid rather than as Qt's item views do. Cells are 135 x 24 px with 1-px lines, nothing is editable, and the selection
// is always the rectangle between the current cell and a second corner (the anchor). Keys move the current cell, with
// Shift the anchor stays; Shift+click and dragging move the anchor and keep the current cell.
//
// The view takes up its order table only when it is first needed: as the grid is shown or drawn (out of sight too, as
// its window is prepared ahead) or used through its own functions below. A grid built hidden and given another table
// at once, as the home window's is, does not hook its view up to its own table for nothing, nor to the other before
// the first window has painted.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int LargeurColonne = 135;
    static constexpr int HauteurRangee = 24;
    static constexpr int Trait = 1;
    // While a drag holds the pointer past an edge, the selection grows and the view scrolls at this pace.
    static constexpr int IntervalleDefilement = 60; // ms
    // The grid's size on the home window, for a grid built alone.
    static constexpr QSize TailleSurLAccueil{545, 249};

    explicit TStringGrid(QWidget* parent = nullptr);

    [[nodiscard]] const TTableauCommande& tableau() const { return m_modele->tableau(); }
    [[nodiscard]] ModeleTableau* modele() const { return m_modele; }
    // Shows another order table in place of the grid's own (the program's order, which the window set owns).
    void setModele(ModeleTableau* modele);

    // Writes the header row of the table shown. Its lines change through the order that holds it (Commande), or through
    // modele() for a grid that shows its own.
    void EcrireEntete() {
        relier();
        m_modele->EcrireEntete();
    }

    [[nodiscard]] int Col() const { return tableau().Col(); }
    [[nodiscard]] int Row() const { return tableau().Row(); }
    // Moves the current cell, kept within the shown cells, and scrolls it into view. Unless `etendre` is set the
    // selection shrinks to it.
    void setCelluleCourante(int col, int row, bool etendre = false);
    // The selected rectangle in cells: x is the column, y the row.
    [[nodiscard]] QRect selectionCellules() const;
    // Every cell, the current cell staying where it is.
    void toutSelectionner();

    // The selection, or the whole order with its total, onto the clipboard as text and as an HTML table.
    void copierSelection() const;
    void copierCommande() const;

    [[nodiscard]] MenuGrille* menu() const { return m_menu; }

signals:
    // "Coller des lignes" (Ctrl+V, Shift+Insert), "Imprimer…" and "Aperçu avant impression…".
    void collageDemande();
    void impressionDemandee();
    void apercuDemande();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void relier();
    void ouvrirMenuAuClavier();
    void appliquerSelection();
    void apresChangementDuCompte();
    void etendreVers(QPoint pointeur);
    void defilerDe(int colonnes, int rangees);
    [[nodiscard]] int premiereRangeeVisible() const;
    [[nodiscard]] int rangeesEntieres() const;
    [[nodiscard]] int colonnesEntieres() const;

    std::unique_ptr<ModeleTableau> m_propre; // the grid's own table, until it is given another
    ModeleTableau* m_modele;
    MenuGrille* m_menu;
    QPoint m_ancre;
    bool m_tout = false; // every cell selected, whatever the anchor
    QPoint m_pointeur;
    QBasicTimer m_defilement;
    bool m_glisse = false;
    int m_roulette = 0;
    bool m_annonceAttendue = false;
    bool m_relie = false; // the view shows m_modele
};
