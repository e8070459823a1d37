#include "enteterangees.h"

#include "modeletableau.h"

EnteteRangees::EnteteRangees(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

void EnteteRangees::setModel(QAbstractItemModel* modele) {
    QAbstractItemModel* ancien = model();
    if (modele == ancien) {
        return;
    }
    if (ancien) {
        disconnect(ancien, &QAbstractItemModel::rowsRemoved, this, &EnteteRangees::apresRetrait);
    }
    QHeaderView::setModel(modele);
    m_retraitRepris = false;
    // Only the order's rows are removed at the end alone; any other model (the empty one a view starts with) keeps
    // Qt's handling.
    if (!qobject_cast<ModeleTableau*>(modele)) {
        return;
    }
    // Qt's header connects its removal handler by name; it is taken over only if it could be let go, so a Qt that
    // connects it otherwise keeps its own handling, and says so.
    m_retraitRepris = disconnect(modele, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                                 SLOT(_q_sectionsRemoved(QModelIndex, int, int)));
    if (m_retraitRepris) {
        connect(modele, &QAbstractItemModel::rowsRemoved, this, &EnteteRangees::apresRetrait);
    } else {
        qWarning("EnteteRangees: Qt's header handles removed rows otherwise; each removal walks every row");
    }
}

void EnteteRangees::apresRetrait(const QModelIndex& parent, int premiere, int derniere) {
    const int restantes = model()->rowCount(rootIndex());
    const bool enFin = parent == rootIndex() && premiere == restantes && derniere == count() - 1;
    if (enFin && restantes > 0 && hiddenSectionCount() == 0) {
        initializeSections(0, restantes - 1);
        return;
    }
    QMetaObject::invokeMethod(this, "_q_sectionsRemoved", Qt::DirectConnection, Q_ARG(QModelIndex, parent),
                              Q_ARG(int, premiere), Q_ARG(int, derniere));
}
