#pragma once

#include "affichage.h"
#include "montant.h"
#include "tableaucommande.h"

#include <QAbstractTableModel>

#include <span>

// Shows an order table to Qt's item views and reports every change the table's operations make, with each order
// line's amount in the "Total" column and the order's total kept as lines come and go.
//
// An insertion opens row 1 and moves every line down; reporting it as a row inserted at row 1 would make the view
// move its current cell along with its line, while the current cell must stay on its row. So an insertion is
// reported as a change of the texts of every row that moved, then as rows appended at the end, and a removal as a
// change of the texts that moved up, then as the last rows removed: each notification once the change it tells of
// is made, so that a view that keeps what it is told holds the table's texts after each one.
class ModeleTableau : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column that shows each order line's amount.
    static constexpr int ColonneMontant = ::ColonneMontant;

    explicit ModeleTableau(QObject* parent = nullptr);

    [[nodiscard]] const TTableauCommande& tableau() const { return m_tableau; }
    // The total of the order lines, rows 1 to RowCount - 1: the lines of the removal list.
    [[nodiscard]] const TotalCommande& total() const { return m_total; }
    // The amount shown for a row: empty on row 0 and on a line that has none.
    [[nodiscard]] QString montant(int row) const;

    void EcrireEntete();
    void InsererLigne(const LigneCommande& ligne) { InsererLignes({&ligne, 1}); }
    // Each line goes in as InsererLigne puts it, in the order given: the last one ends in row 1.
    void InsererLignes(std::span<const LigneCommande> lignes);
    void SupprimerLigne(int row);
    // Takes out the `nombre` newest lines, rows 1 to `nombre`, as as many removals of row 1 would.
    void RetirerLignesDuHaut(int nombre);
    void SetCelluleCourante(int col, int row) { m_tableau.SetCelluleCourante(col, row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // What each column holds, for screen readers ("Nom du film", ...: the texts of the header row, and "Colonne 5"
    // for the fifth, which has none); rows have no name, the header row being an ordinary row.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After an insertion or a removal has changed the table, its texts and its current cell.
    void compteChange();
    // After the order's total has changed.
    void totalChange();
    // For the views of its order lines (the removal list), whose row count is the one told to the views: the lines
    // appear at the end (both after the table's change, as the count grows); the removal of a row that holds a line
    // (row 0 too, which takes the newest line out of the order lines) and of the newest lines (before the table's
    // change, and after the count has dropped).
    void lignesAInserer(int nombre);
    void lignesInserees(int nombre);
    void ligneASupprimer(int row);
    void ligneSupprimee();
    void lignesDuHautARetirer(int nombre);
    void lignesDuHautRetirees();

private:
    void signalerTextes(int premiereRangee, int derniereRangee, int derniereColonne);

    TTableauCommande m_tableau;
    TotalCommande m_total;
    int m_compteAnnonce = 1; // the row count the views have been told of
};
