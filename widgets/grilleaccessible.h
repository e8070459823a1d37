#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTableView;

// A table view as a screen reader reads it: a table of cells under their columns' headers, as Qt tells an item view,
// with the children Qt gives one and in the same order (a corner, the column headers, then each row's header and
// cells), which is the order the view numbers its current cell by when it tells a reader of it. What differs is the
// cells' states: Qt has the current cell focused wherever the keyboard is, and a cell showing as long as it touches
// the view's frame, scroll bars included, wherever the window is scrolled. Here a cell is focused only while the view
// has the keyboard, and shows only in the part of the view's viewport that is on the screen; its place is where it
// is, in view or not. The selection is the view's own: a reader reads it and does not change it.
class GrilleAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GrilleAccessible(QTableView* vue);
    ~GrilleAccessible() override;
    GrilleAccessible(const GrilleAccessible&) = delete;
    GrilleAccessible& operator=(const GrilleAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* enfant) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override;
    [[nodiscard]] int selectedCellCount() const override;
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override;
    [[nodiscard]] QString columnDescription(int column) const override;
    [[nodiscard]] QString rowDescription(int row) const override;
    [[nodiscard]] int selectedColumnCount() const override;
    [[nodiscard]] int selectedRowCount() const override;
    [[nodiscard]] int columnCount() const override;
    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] QList<int> selectedColumns() const override;
    [[nodiscard]] QList<int> selectedRows() const override;
    [[nodiscard]] bool isColumnSelected(int column) const override;
    [[nodiscard]] bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    [[nodiscard]] QTableView* vue() const;
    // The child number of a cell, of a column header (row -1), of a row header (column -1), of the corner (both -1).
    [[nodiscard]] int numero(int row, int column) const;

private:
    [[nodiscard]] QAccessibleInterface* creer(int numero) const;
    void oublier(QAccessible::Id id);

    // The children made so far, by child number; a reader may have let one go meanwhile, which is then made anew.
    mutable QHash<int, QAccessible::Id> m_enfants;
};
