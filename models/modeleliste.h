#pragma once

#include <QAbstractListModel>

class ModeleTableau;

// The removal list as a view of the order table: one entry per order line, oldest first, so entry k is the line in
// row RowCount - 1 - k and reads as its LibelleLigne. It holds no text of its own: every entry is read from the
// table when asked for, and every change of the table's lines reaches it as the table makes it.
class ModeleListe : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeleListe(const ModeleTableau& tableau, QObject* parent = nullptr);

    // The pairing of entries and rows, both ways; -1 names no entry, or no order line.
    [[nodiscard]] int rangeeDEntree(int entree) const;
    [[nodiscard]] int entreeDeRangee(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void avantInsertion();
    void avantSuppression(int row);

    const ModeleTableau& m_tableau;
};
