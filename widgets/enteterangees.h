#pragma once

#include <QHeaderView>

// The grid's row header (never shown). When rows go, Qt's own header walks every section to carry the hidden ones
// over, a cost that grows with the order although no row of the grid is ever hidden. The grid's model removes rows
// at the end only, so while no section is hidden a removal is a truncation, whatever the number of rows; any other
// removal goes through Qt's own handling.
//
// Qt offers no public way to replace its header's handling of removed rows: its handler is a private slot, taken
// over here by its name. The grid's tests check that it was (retraitRepris()), so the day a Qt connects it otherwise
// they fail, rather than the removals growing slow unseen.
class EnteteRangees : public QHeaderView {
    Q_OBJECT
public:
    explicit EnteteRangees(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Whether removals from the model in place now go through this header's own handling.
    [[nodiscard]] bool retraitRepris() const { return m_retraitRepris; }

private:
    void apresRetrait(const QModelIndex& parent, int premiere, int derniere);

    bool m_retraitRepris = false;
};
