#include "tstringgrid.h"

#include "accessibilite.h"
#include "dessincellule.h"
#include "enteterangees.h"
#include "gestionnaire.h"
#include "menugrille.h"
#include "pressepapiers.h"

#include "copiecommande.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent), m_propre(std::make_unique<ModeleTableau>()), m_modele(m_propre.get()),
      m_menu(new MenuGrille(this)) {
    setVerticalHeader(new EnteteRangees(this));
    // Hidden before the model comes, the headers never measure their sections' texts.
    for (QHeaderView* entete : {horizontalHeader(), verticalHeader()}) {
        entete->hide();
        entete->setMinimumSectionSize(1);
        entete->setSectionResizeMode(QHeaderView::Fixed);
    }
    setItemDelegate(new DessinCellule(this));
    // A section holds its cell and the line after it.
    horizontalHeader()->setDefaultSectionSize(LargeurColonne + Trait);
    verticalHeader()->setDefaultSectionSize(HauteurRangee + Trait);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    setAutoScroll(false);
    setDragEnabled(false);
    // Dragging a scroll box moves the view once the box is released.
    horizontalScrollBar()->setTracking(false);
    verticalScrollBar()->setTracking(false);
    m_modele->SetCelluleCourante(0, 0);

    connect(m_menu->copier(), &QAction::triggered, this,
            [this] { gestionnaire::executer([this] { copierSelection(); }); });
    connect(m_menu->copierCommande(), &QAction::triggered, this,
            [this] { gestionnaire::executer([this] { copierCommande(); }); });
    connect(m_menu->coller(), &QAction::triggered, this, &TStringGrid::collageDemande);
    connect(m_menu->imprimer(), &QAction::triggered, this, &TStringGrid::impressionDemandee);
    connect(m_menu->apercu(), &QAction::triggered, this, &TStringGrid::apercuDemande);
}

void TStringGrid::relier() {
    if (m_relie) {
        return;
    }
    m_relie = true;
    QTableView::setModel(m_modele);
    connect(m_modele, &ModeleTableau::compteChange, this, &TStringGrid::apresChangementDuCompte);
    setCelluleCourante(Col(), Row(), true); // the anchor where it was left
}

bool TStringGrid::event(QEvent* e) {
    // Shown, or drawn out of sight as its window is prepared ahead: the grid paints itself before its cells.
    if (e->type() == QEvent::Show || e->type() == QEvent::Paint) {
        relier();
    }
    return QTableView::event(e);
}

void TStringGrid::setModele(ModeleTableau* modele) {
    ModeleTableau* ancien = std::exchange(m_modele, modele);
    // The grid's own table goes once another is shown; one given by its owner stays the owner's.
    const std::unique_ptr<ModeleTableau> propre = ancien == m_propre.get() ? std::move(m_propre) : nullptr;
    if (!m_relie) {
        m_ancre = {Col(), Row()}; // the selection as the new table's current cell, once the view shows it
        m_tout = false;
        return;
    }
    QItemSelectionModel* ancienneSelection = selectionModel();
    disconnect(ancien, nullptr, this, nullptr);
    QTableView::setModel(m_modele);
    ancienneSelection->deleteLater(); // the view made a new one for the new model and no longer uses it
    connect(m_modele, &ModeleTableau::compteChange, this, &TStringGrid::apresChangementDuCompte);
    setCelluleCourante(Col(), Row());
}

void TStringGrid::setCelluleCourante(int col, int row, bool etendre) {
    relier();
    m_modele->SetCelluleCourante(col, row);
    m_tout = false;
    const QModelIndex courant = m_modele->index(Row(), Col());
    if (!etendre) {
        m_ancre = {Col(), Row()};
    }
    selectionModel()->setCurrentIndex(courant, QItemSelectionModel::NoUpdate);
    appliquerSelection();
    scrollTo(courant);
}

QRect TStringGrid::selectionCellules() const {
    if (m_tout) {
        return QRect(0, 0, TTableauCommande::ColCount, m_modele->rowCount());
    }
    const QPoint courante(Col(), Row());
    return QRect(QPoint(std::min(courante.x(), m_ancre.x()), std::min(courante.y(), m_ancre.y())),
                 QPoint(std::max(courante.x(), m_ancre.x()), std::max(courante.y(), m_ancre.y())));
}

void TStringGrid::toutSelectionner() {
    relier();
    m_tout = true;
    appliquerSelection();
}

void TStringGrid::copierSelection() const {
    const QRect r = selectionCellules();
    pressepapiers::placer(CopierCellules(tableau(), r.left(), r.top(), r.right(), r.bottom()));
}

void TStringGrid::copierCommande() const {
    pressepapiers::placer(CopierCommande(tableau(), m_modele->total()));
}

void TStringGrid::appliquerSelection() {
    const QRect r = selectionCellules();
    const QItemSelection selection(m_modele->index(r.top(), r.left()), m_modele->index(r.bottom(), r.right()));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::apresChangementDuCompte() {
    // A change of the row count shrinks the selection to the current cell, which the table kept on a shown row.
    setCelluleCourante(Col(), Row());
}

// At the end of its range the view aligns the last row (or column) with its far edge, so the first one on view
// may be partly hidden: "wholly visible" counts from the first one that starts inside the view.
int TStringGrid::premiereRangeeVisible() const {
    int r = std::max(0, rowAt(0));
    return rowViewportPosition(r) < 0 && r + 1 < m_modele->rowCount() ? r + 1 : r;
}

int TStringGrid::rangeesEntieres() const {
    const int hauteur = viewport()->height();
    int n = 0;
    for (int r = premiereRangeeVisible(); r < m_modele->rowCount(); ++r) {
        if (rowViewportPosition(r) + HauteurRangee > hauteur) {
            break;
        }
        ++n;
    }
    return n;
}

int TStringGrid::colonnesEntieres() const {
    const int largeur = viewport()->width();
    int n = 0;
    for (int c = std::max(0, columnAt(0)); c < m_modele->columnCount(); ++c) {
        const int x = columnViewportPosition(c);
        if (x + LargeurColonne > largeur) {
            break;
        }
        n += x >= 0 ? 1 : 0;
    }
    return n;
}

void TStringGrid::defilerDe(int colonnes, int rangees) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + colonnes);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + rangees);
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::SelectAll)) {
        toutSelectionner();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        ouvrirMenuAuClavier();
        e->accept();
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const int derniere = m_modele->rowCount() - 1;
    const int page = std::max(1, rangeesEntieres() - 1);
    const int pageColonnes = std::max(1, colonnesEntieres() - 1);
    int col = Col();
    int row = Row();
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ctrl) {
            defilerDe(0, e->key() == Qt::Key_Up ? -1 : 1); // the view only; the current cell stays
            e->accept();
            return;
        }
        row += e->key() == Qt::Key_Up ? -1 : 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int sens = e->key() == Qt::Key_Left ? -1 : 1;
        if (ctrl) {
            col += sens * pageColonnes;
            defilerDe(sens * pageColonnes, 0);
        } else {
            col += sens;
        }
        break;
    }
    case Qt::Key_Home:
        col = 0;
        row = ctrl ? 0 : row;
        break;
    case Qt::Key_End:
        col = TTableauCommande::ColCount - 1;
        row = ctrl ? derniere : row;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int sens = e->key() == Qt::Key_PageUp ? -1 : 1;
        if (ctrl) {
            row = sens < 0 ? premiereRangeeVisible() : premiereRangeeVisible() + std::max(1, rangeesEntieres()) - 1;
        } else {
            row += sens * page;
            defilerDe(0, sens * page);
        }
        break;
    }
    default:
        e->ignore(); // typing, Enter and F2 edit nothing
        return;
    }
    setCelluleCourante(col, std::clamp(row, 0, derniere), shift);
    e->accept();
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    // Focus comes with the press whatever the button; only the left button on a cell moves anything.
    e->accept();
    if (e->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex cellule = indexAt(e->position().toPoint());
    if (!cellule.isValid()) {
        return;
    }
    if (e->modifiers() & Qt::ShiftModifier) {
        m_ancre = {cellule.column(), cellule.row()};
        m_tout = false;
        appliquerSelection();
        scrollTo(cellule);
    } else {
        setCelluleCourante(cellule.column(), cellule.row());
    }
    m_glisse = true;
    m_pointeur = e->position().toPoint();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e); // a double click does nothing beyond its first press
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (!m_glisse || !(e->buttons() & Qt::LeftButton)) {
        return;
    }
    m_pointeur = e->position().toPoint();
    etendreVers(m_pointeur);
    if (viewport()->rect().contains(m_pointeur)) {
        m_defilement.stop();
    } else if (!m_defilement.isActive()) {
        m_defilement.start(IntervalleDefilement,
                           this); // keeps growing the selection while the pointer stays past an edge
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    m_glisse = false;
    m_defilement.stop();
}

void TStringGrid::timerEvent(QTimerEvent* e) {
    if (e->timerId() != m_defilement.timerId()) {
        QTableView::timerEvent(e);
        return;
    }
    if (!m_glisse) {
        m_defilement.stop();
        return;
    }
    etendreVers(m_pointeur);
}

void TStringGrid::etendreVers(QPoint pointeur) {
    const QRect vue = viewport()->rect();
    const int derniereRangee = m_modele->rowCount() - 1;
    const int derniereColonne = TTableauCommande::ColCount - 1;
    const QPoint dedans(std::clamp(pointeur.x(), 0, vue.width() - 1), std::clamp(pointeur.y(), 0, vue.height() - 1));

    int row = rowAt(dedans.y());
    int col = columnAt(dedans.x());
    row = row < 0 ? derniereRangee : row;
    col = col < 0 ? derniereColonne : col;
    // Past an edge the selection grows one cell further in that direction, and the view follows.
    if (pointeur.y() < 0) {
        row = std::max(0, std::min(row, m_ancre.y()) - 1);
    } else if (pointeur.y() >= vue.height()) {
        row = std::min(derniereRangee, std::max(row, m_ancre.y()) + 1);
    }
    if (pointeur.x() < 0) {
        col = std::max(0, std::min(col, m_ancre.x()) - 1);
    } else if (pointeur.x() >= vue.width()) {
        col = std::min(derniereColonne, std::max(col, m_ancre.x()) + 1);
    }
    m_ancre = {col, row};
    m_tout = false;
    appliquerSelection();
    scrollTo(m_modele->index(row, col));
}

void TStringGrid::wheelEvent(QWheelEvent* e) {
    e->accept();
    if (window()->focusWidget() != this) {
        return;
    }
    // Towards the user (negative delta) moves the current row down, one row per notch.
    m_roulette += e->angleDelta().y();
    int row = Row();
    for (; m_roulette <= -120; m_roulette += 120) {
        ++row;
    }
    for (; m_roulette >= 120; m_roulette -= 120) {
        --row;
    }
    if (row != Row()) {
        setCelluleCourante(Col(), std::clamp(row, 0, m_modele->rowCount() - 1));
    }
}

// The right button opens the menu where it was pressed, after the press gave the grid the focus and moved nothing.
void TStringGrid::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (e->reason() == QContextMenuEvent::Mouse) {
        m_menu->ouvrir(e->globalPos());
    } else {
        ouvrirMenuAuClavier();
    }
}

// From the keyboard, the menu opens under the current cell, or at the grid's top left when that cell is out of view.
void TStringGrid::ouvrirMenuAuClavier() {
    relier();
    const QRect cellule = visualRect(m_modele->index(Row(), Col())).intersected(viewport()->rect());
    m_menu->ouvrir(viewport()->mapToGlobal(cellule.isEmpty() ? QPoint(0, 0) : cellule.bottomLeft()));
}

void TStringGrid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    viewport()->update(); // the current cell changes colours with the focus
    // After the grid itself, a screen reader hears of the cell the keyboard is on, once.
    if (!m_annonceAttendue) {
        m_annonceAttendue = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_annonceAttendue = false;
                if (hasFocus()) {
                    accessibilite::annoncerElement(this, currentIndex());
                }
            },
            Qt::QueuedConnection);
    }
}

void TStringGrid::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    viewport()->update();
}

// A screen reader hears of the new current cell, and of its column's header, only while the grid has the keyboard:
// a cell that moves with a change of the order made from another window is not the focus. Qt's table view adds
// nothing to its base class here but that announcement; the accessibility test checks it still does not.
void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTableView::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}
