#pragma once

#include <QHeaderView>

// The grid's row header (never shown). When rows go, Qt's own header walks every section to carry the hidden ones
// over, a cost that grows with the order although no row of the grid is ever hidden. The grid's model removes rows
// at the end only, so while no section is hidden a removal is a truncation, whatever the number of rows; any other
// removal goes through Qt's own handling.
class EnteteRangees : public QHeaderView {
    Q_OBJECT
public:
    explicit EnteteRangees(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

private:
    void apresRetrait(const QModelIndex& parent, int premiere, int derniere);
};
