#include "modeleliste.h"

#include "modeletableau.h"

#include <algorithm>

ModeleListe::ModeleListe(const ModeleTableau& tableau, QObject* parent)
    : QAbstractListModel(parent), m_tableau(tableau) {
    connect(&m_tableau, &ModeleTableau::ligneAInserer, this, &ModeleListe::avantInsertion);
    connect(&m_tableau, &ModeleTableau::ligneInseree, this, &ModeleListe::endInsertRows);
    connect(&m_tableau, &ModeleTableau::ligneASupprimer, this, &ModeleListe::avantSuppression);
    connect(&m_tableau, &ModeleTableau::ligneSupprimee, this, &ModeleListe::endRemoveRows);
}

int ModeleListe::rangeeDEntree(int entree) const {
    const int lignes = rowCount();
    return entree >= 0 && entree < lignes ? lignes - entree : -1;
}

int ModeleListe::entreeDeRangee(int row) const {
    const int lignes = rowCount();
    return row >= 1 && row <= lignes ? lignes - row : -1;
}

int ModeleListe::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_tableau.tableau().RowCount() - 1;
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const TTableauCommande& tableau = m_tableau.tableau();
        return QString::fromStdString(LibelleLigne(tableau.Ligne(rangeeDEntree(index.row()))));
    }
    return {};
}

Qt::ItemFlags ModeleListe::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// The newest line goes at the end of the list; the entries before it keep their places.
void ModeleListe::avantInsertion() {
    beginInsertRows({}, rowCount(), rowCount());
}

// Removing the header row moves every line up, so the newest line goes to row 0 and out of the list.
void ModeleListe::avantSuppression(int row) {
    const int entree = entreeDeRangee(std::max(row, 1));
    beginRemoveRows({}, entree, entree);
}
