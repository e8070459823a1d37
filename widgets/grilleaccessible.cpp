/*
 * Presents a table view to assistive tools as a table whose children are its cells, its row and
 * column headers and the corner between them. Each child has a number computed from its row and
 * column; the table creates a child when it is first asked for, registers it with Qt and remembers
 * its id under that number. Children hold no number of their own: they work it out from their
 * model index or section through the table. That is what lets modelChange() file them again after
 * rows or columns move, and it must run after such a change, or child() would answer from outdated
 * numbers.
 */
#include "grilleaccessible.h"

#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

namespace {

// What the table's children share: the view they belong to, and their child number in the table.
class ElementGrille : public QAccessibleInterface {
public:
    // The view is kept in a guarded pointer, so a child that outlives it sees null and reports
    // itself invalid.
    explicit ElementGrille(QTableView* vue) : m_vue(vue) {}

    [[nodiscard]] QTableView* vue() const { return m_vue; }
    // The child number it now stands at, -1 once it stands for nothing any more.
    [[nodiscard]] virtual int numero() const = 0;

    // No QObject stands behind a child; it is reached by the id it was registered under.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_vue); }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // The cast is unchecked: the interface Qt gives for this view must be a GrilleAccessible.
    // Callers test isValid() first, which also rules out a view already destroyed.
    [[nodiscard]] GrilleAccessible* grille() const {
        return static_cast<GrilleAccessible*>(QAccessible::queryAccessibleInterface(m_vue));
    }

private:
    QPointer<QTableView> m_vue;
};

// One cell, which follows its model index.
class CelluleAccessible : public ElementGrille, public QAccessibleTableCellInterface {
public:
    CelluleAccessible(QTableView* vue, const QModelIndex& index) : ElementGrille(vue), m_index(index) {}

    [[nodiscard]] bool isValid() const override {
        // The last test matters when the view is given another model: the index may still be valid
        // in the old one, but it no longer names a cell of this view.
        return vue() && vue()->model() && m_index.isValid() && m_index.model() == vue()->model();
    }
    [[nodiscard]] int numero() const override {
        return isValid() ? grille()->numero(m_index.row(), m_index.column()) : -1;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as a bare void*, so it must already point at the table cell base,
        // which does not lie at the start of the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (!isValid()) {
            return {};
        }
        switch (type) {
        case QAccessible::Name: {
            // The model's accessible text wins; the displayed text serves when there is none or it
            // is empty.
            const QString lu = m_index.data(Qt::AccessibleTextRole).toString();
            return lu.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : lu;
        }
        case QAccessible::Description:
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

    // Where the cell is, in view or not.
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect ici = vue()->visualRect(m_index);
        // A hidden cell has a null rectangle, which is returned as such rather than moved to the
        // viewport's place on the screen. Otherwise viewport coordinates become global ones.
        return ici.isNull() ? QRect() : ici.translated(vue()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State etat;
        if (!isValid()) {
            return etat;
        }
        const QTableView* v = vue();
        if (m_index.flags() & Qt::ItemIsSelectable) {
            etat.selectable = true;
            etat.focusable = true;
        }
        etat.selected = v->selectionModel()->isSelected(m_index);
        // The keyboard is on the current cell only while the view has it.
        etat.focused = v->hasFocus() && v->currentIndex() == m_index;
        // The part of the viewport on the screen: cut by the view's frame and scroll bars, by the window's own
        // scrolling, empty when the view is not shown.
        etat.offscreen = !v->viewport()->visibleRegion().intersects(v->visualRect(m_index));
        return etat;
    }

    [[nodiscard]] bool isSelected() const override { return isValid() && vue()->selectionModel()->isSelected(m_index); }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override {
        return enfants(-1, m_index.column());
    }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return enfants(m_index.row(), -1); }
    [[nodiscard]] int columnIndex() const override { return isValid() ? m_index.column() : -1; }
    [[nodiscard]] int rowIndex() const override { return isValid() ? m_index.row() : -1; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    // The table's own header child: a reader that asks for it many times gets the same one.
    [[nodiscard]] QList<QAccessibleInterface*> enfants(int row, int column) const {
        // This test must come first: a dead index has row and column -1, and with the -1 the
        // callers pass for the other coordinate, that would name the corner, number 0, instead of
        // a header.
        if (!isValid()) {
            return {};
        }
        QAccessibleInterface* entete = grille()->child(grille()->numero(row, column));
        return entete ? QList<QAccessibleInterface*>{entete} : QList<QAccessibleInterface*>{};
    }

    // Persistent, so the model moves it as rows or columns come and go before it, and invalidates
    // it when its own row or column is removed. A plain index would keep its old position.
    QPersistentModelIndex m_index;
};

// A column's header, a row's header (a section of the view's header, shown or not), or the corner between them.
class EnteteAccessible : public ElementGrille {
public:
    // A section < 0 is the corner.
    EnteteAccessible(QTableView* vue, Qt::Orientation sens, int section)
        : ElementGrille(vue), m_sens(sens), m_section(section) {}

    [[nodiscard]] bool isValid() const override {
        if (!vue() || !vue()->model()) {
            return false;
        }
        const int sections = m_sens == Qt::Horizontal ? vue()->model()->columnCount() : vue()->model()->rowCount();
        // The corner's -1 is below any count, so it stays valid as long as there is a model. A
        // header is tied to its section number, not to the data beneath: when 10 rows become 8,
        // sections 8 and 9 die and section 7 lives on.
        return m_section < sections;
    }
    [[nodiscard]] int numero() const override {
        if (!isValid()) {
            return -1;
        }
        // Row -1 and column -1 give number 0, whatever the size of the table.
        if (coin()) {
            return 0;
        }
        return m_sens == Qt::Horizontal ? grille()->numero(-1, m_section) : grille()->numero(m_section, -1);
    }
    [[nodiscard]] QAccessible::Role role() const override {
        if (coin()) {
            return QAccessible::Pane;
        }
        return m_sens == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (!isValid() || coin()) {
            return {};
        }
        const QAbstractItemModel* modele = vue()->model();
        switch (type) {
        case QAccessible::Name: {
            const QString lu = modele->headerData(m_section, m_sens, Qt::AccessibleTextRole).toString();
            return lu.isEmpty() ? modele->headerData(m_section, m_sens, Qt::DisplayRole).toString() : lu;
        }
        case QAccessible::Description:
            return modele->headerData(m_section, m_sens, Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

    // On the screen only where the view shows its header; the corner only between two shown headers.
    [[nodiscard]] QRect rect() const override {
        // The order counts: montre() goes through the view, which only isValid() has checked.
        if (!isValid() || !montre()) {
            return {};
        }
        const QHeaderView* h = entete();
        if (coin()) {
            // The headers lie left of and above the viewport, so the corner is found by stepping
            // back from it. With a viewport at (500, 300) on the screen and headers 40 wide and 20
            // high, the corner is at (460, 280) and measures 40 x 20.
            const QPoint origine = vue()->mapToGlobal(vue()->viewport()->geometry().topLeft());
            return QRect(origine - QPoint(vue()->verticalHeader()->width(), vue()->horizontalHeader()->height()),
                         QSize(vue()->verticalHeader()->width(), vue()->horizontalHeader()->height()));
        }
        const QPoint origine = h->mapToGlobal(QPoint(0, 0));
        // Counted from the header's visible start, so it already includes scrolling and is
        // negative for a section that begins before that edge.
        const int position = h->sectionViewportPosition(m_section);
        const int taille = h->sectionSize(m_section);
        return m_sens == Qt::Horizontal ? QRect(origine.x() + position, origine.y(), taille, h->height())
                                        : QRect(origine.x(), origine.y() + position, h->width(), taille);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State etat;
        etat.invisible = !isValid() || !montre();
        return etat;
    }

private:
    [[nodiscard]] bool coin() const { return m_section < 0; }
    [[nodiscard]] QHeaderView* entete() const {
        return m_sens == Qt::Horizontal ? vue()->horizontalHeader() : vue()->verticalHeader();
    }
    [[nodiscard]] bool montre() const {
        if (coin()) {
            return vue()->isCornerButtonEnabled() && vue()->horizontalHeader()->isVisible() &&
                   vue()->verticalHeader()->isVisible();
        }
        return entete()->isVisible();
    }

    Qt::Orientation m_sens;
    int m_section;
};

} // namespace

GrilleAccessible::GrilleAccessible(QTableView* vue) : QAccessibleWidget(vue, QAccessible::Table) {}

// The children are registered with Qt, which would keep them after the table is gone; they are
// deleted here through their ids.
GrilleAccessible::~GrilleAccessible() {
    for (const QAccessible::Id id : std::as_const(m_enfants)) {
        oublier(id);
    }
}

QTableView* GrilleAccessible::vue() const {
    // The constructor takes nothing but a QTableView, which is what makes this cast hold.
    return static_cast<QTableView*>(widget());
}

void* GrilleAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// Row -1 is the column headers' row, column -1 the row headers' column.
int GrilleAccessible::numero(int row, int column) const {
    // Numbers run row by row, each row opening with its header. With 3 columns a row takes 4
    // numbers, so the cell at row 1, column 2 is 2 * 4 + 2 + 1 = 11, and row 1's header is 8.
    // creer() does the reverse; the two must change together.
    return (row + 1) * (columnCount() + 1) + column + 1;
}

int GrilleAccessible::childCount() const {
    // A model with 3 columns and no rows still has 4 children, the corner and the column headers.
    // Without a model the product would be 1, a corner of nothing, hence the separate case.
    return vue()->model() ? (rowCount() + 1) * (columnCount() + 1) : 0;
}

QAccessibleInterface* GrilleAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // The same number gives the same object for as long as it is registered, so a reader can
    // compare children. An id whose interface has since been deleted finds nothing, and the child
    // is made anew.
    if (const auto fait = m_enfants.constFind(index); fait != m_enfants.cend()) {
        if (QAccessibleInterface* enfant = QAccessible::accessibleInterface(fait.value())) {
            return enfant;
        }
    }
    QAccessibleInterface* enfant = creer(index);
    // Registering hands the object over to Qt's cache; from here on it is deleted by its id, as
    // oublier() does, not directly. Inserting also replaces an outdated id under this number.
    m_enfants.insert(index, QAccessible::registerAccessibleInterface(enfant));
    return enfant;
}

QAccessibleInterface* GrilleAccessible::creer(int numero) const {
    const int colonnes = columnCount() + 1;
    // Undoes numero(): with 3 columns, 11 gives row 11 / 4 - 1 = 1 and column 11 % 4 - 1 = 2.
    const int row = numero / colonnes - 1;
    const int column = numero % colonnes - 1;
    // Tested before the column, so number 0, where both are -1, becomes a horizontal header with
    // section -1, which is the corner.
    if (row < 0) {
        return new EnteteAccessible(vue(), Qt::Horizontal, column);
    }
    if (column < 0) {
        return new EnteteAccessible(vue(), Qt::Vertical, row);
    }
    return new CelluleAccessible(vue(), vue()->model()->index(row, column, vue()->rootIndex()));
}

void GrilleAccessible::oublier(QAccessible::Id id) {
    // The interface may already have been deleted, in which case there is nothing left to do for
    // this id.
    if (QAccessible::accessibleInterface(id)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int GrilleAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    const auto* element = dynamic_cast<const ElementGrille*>(enfant);
    // A child of another grid gives -1, as does one whose cell or section is gone. The number is
    // worked out from the present table, not from the one in which the child was made.
    return element && element->vue() == vue() ? element->numero() : -1;
}

QAccessibleInterface* GrilleAccessible::childAt(int x, int y) const {
    const QPoint dansLaVue = vue()->viewport()->mapFromGlobal(QPoint(x, y));
    // Only the viewport is searched: a point on a header, a scroll bar or the frame gives null, as
    // does the empty area past the last cell.
    if (!vue()->viewport()->rect().contains(dansLaVue)) {
        return nullptr;
    }
    const QModelIndex index = vue()->indexAt(dansLaVue);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* GrilleAccessible::focusChild() const {
    const QModelIndex courant = vue()->currentIndex();
    // Null unless the view itself has the keyboard, in agreement with the focused state a cell
    // reports.
    return vue()->hasFocus() && courant.isValid() ? cellAt(courant.row(), courant.column()) : nullptr;
}

QAccessibleInterface* GrilleAccessible::cellAt(int row, int column) const {
    // Without these bounds a wrong position would still yield a number, but another child's: with
    // 3 columns, row 0, column 3 gives 1 * 4 + 3 + 1 = 8, the header of row 1.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    return child(numero(row, column));
}

int GrilleAccessible::selectedCellCount() const {
    return vue()->selectionModel() ? int(vue()->selectionModel()->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> GrilleAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cellules;
    if (!vue()->selectionModel()) {
        return cellules;
    }
    const QModelIndexList choisies = vue()->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : choisies) {
        // An index outside the table's present bounds gives null and is left out, so the list can
        // be shorter than selectedCellCount().
        if (QAccessibleInterface* cellule = cellAt(index.row(), index.column())) {
            cellules << cellule;
        }
    }
    return cellules;
}

QString GrilleAccessible::columnDescription(int column) const {
    return vue()->model() ? vue()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString GrilleAccessible::rowDescription(int row) const {
    return vue()->model() ? vue()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int GrilleAccessible::columnCount() const {
    return vue()->model() ? vue()->model()->columnCount(vue()->rootIndex()) : 0;
}

int GrilleAccessible::rowCount() const {
    return vue()->model() ? vue()->model()->rowCount(vue()->rootIndex()) : 0;
}

namespace {
// The rows or the columns of model indexes, as `numero` reads each.
template <class Numero> QList<int> numeros(const QModelIndexList& index, Numero numero) {
    QList<int> resultat;
    resultat.reserve(index.size());
    for (const QModelIndex& i : index) {
        resultat << numero(i);
    }
    return resultat;
}
} // namespace

QList<int> GrilleAccessible::selectedColumns() const {
    const QItemSelectionModel* selection = vue()->selectionModel();
    // Qt lists here the columns selected over their whole height; a column with just some cells
    // selected is not among them. The same goes for rows in selectedRows().
    return selection ? numeros(selection->selectedColumns(), [](const QModelIndex& i) { return i.column(); })
                     : QList<int>();
}

QList<int> GrilleAccessible::selectedRows() const {
    const QItemSelectionModel* selection = vue()->selectionModel();
    return selection ? numeros(selection->selectedRows(), [](const QModelIndex& i) { return i.row(); }) : QList<int>();
}

int GrilleAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int GrilleAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

bool GrilleAccessible::isColumnSelected(int column) const {
    return vue()->selectionModel() && vue()->selectionModel()->isColumnSelected(column, vue()->rootIndex());
}

bool GrilleAccessible::isRowSelected(int row) const {
    return vue()->selectionModel() && vue()->selectionModel()->isRowSelected(row, vue()->rootIndex());
}

// After a change of rows or columns each child made so far goes to the number it now stands at: a cell follows its
// model index, a header its section; one that stands for nothing any more is let go. A new model lets all go.
void GrilleAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Changed data moves no child, and cells read their text from the model at each request, so
    // the numbering stands.
    if (m_enfants.isEmpty() || event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) {
        return;
    }
    // The table is emptied before filing again, since a child's new number may be another's old
    // one: with 3 columns, a row inserted at the top sends the first cell from 5 to 9, where the
    // cell below it stood.
    const QHash<int, QAccessible::Id> anciens = std::exchange(m_enfants, {});
    for (const QAccessible::Id id : anciens) {
        const auto* element = dynamic_cast<const ElementGrille*>(QAccessible::accessibleInterface(id));
        // numero() uses the new column count, so a change of columns renumbers nearly everything:
        // going from 3 to 4 columns, the cell at row 1, column 2 passes from 11 to 2 * 5 + 3 = 13.
        // An id with no interface left gives -1.
        const int ici = element && event->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset
                            ? element->numero()
                            : -1;
        // One child per number: should two claim the same one, the first met keeps it and the
        // other is deleted.
        if (ici >= 0 && !m_enfants.contains(ici)) {
            m_enfants.insert(ici, id);
        } else {
            oublier(id);
        }
    }
}
