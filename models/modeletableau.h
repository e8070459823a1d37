#pragma once

#include "tableaucommande.h"

#include <QAbstractTableModel>

// Shows an order table to Qt's item views and reports every change the table's operations make.
//
// An insertion opens row 1 and moves every line down; reporting it as a row inserted at row 1 would make the view
// move its current cell along with its line, while the current cell must stay on its row. So an insertion is
// reported as one row appended at the end plus a change of the texts of the rows that moved, and a removal as the
// last row removed plus a change of the texts below the removed row. The count changes first and the texts after,
// so that every row keeps its texts while the views learn of the new count.
class ModeleTableau : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleTableau(QObject* parent = nullptr);

    [[nodiscard]] const TTableauCommande& tableau() const { return m_tableau; }

    void EcrireEntete();
    void InsererLigne(const LigneCommande& ligne);
    void SupprimerLigne(int row);
    void SetCelluleCourante(int col, int row) { m_tableau.SetCelluleCourante(col, row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // What each column holds, for screen readers ("Nom du film", ...: the texts of the header row); rows have no
    // name, the header row being an ordinary row.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After an insertion or a removal has changed the table, its texts and its current cell.
    void compteChange();
    // Around the table's own change, for the views of its order lines (the removal list): an insertion, and the
    // removal of a row that holds a line (row 0 too, which takes the newest line out of the order lines).
    void ligneAInserer();
    void ligneInseree();
    void ligneASupprimer(int row);
    void ligneSupprimee();

private:
    void signalerTextes(int premiereRangee, int derniereRangee, int derniereColonne);

    TTableauCommande m_tableau;
    int m_compteAnnonce = 1; // the row count the views have been told of
};
