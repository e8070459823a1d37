/*
 * Serves the cells of the table it owns to the views, and inserts or removes lines in a fixed
 * order: signal before, row count announced, table changed, signal after, moved texts reported,
 * compteChange last. The count told to the views is kept apart from the table's own, because the
 * two differ between the announcement and the change.
 */
#include "modeletableau.h"

ModeleTableau::ModeleTableau(QObject* parent) : QAbstractTableModel(parent) {}

int ModeleTableau::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_compteAnnonce;
}

int ModeleTableau::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TTableauCommande::ColCount;
}

QVariant ModeleTableau::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        // Cells takes the column first, then the row.
        return QString::fromStdString(m_tableau.Cells(index.column(), index.row()));
    }
    return {};
}

QVariant ModeleTableau::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return QString();
    }
    const std::string_view texte = TTableauCommande::TexteEntete(section);
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

Qt::ItemFlags ModeleTableau::flags(const QModelIndex& index) const {
    // Cells can be chosen but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeleTableau::signalerTextes(int premiereRangee, int derniereRangee, int derniereColonne) {
    // An empty range is not reported, as when the last row is removed or the first line inserted.
    if (premiereRangee <= derniereRangee) {
        emit dataChanged(index(premiereRangee, 0), index(derniereRangee, derniereColonne), {Qt::DisplayRole});
    }
}

void ModeleTableau::EcrireEntete() {
    m_tableau.EcrireEntete();
    signalerTextes(0, 0, TTableauCommande::ColonnesEntete - 1);
}

void ModeleTableau::InsererLigne(const LigneCommande& ligne) {
    // With a RowCount of 4, row 4 is announced as new, then rows 1 to 3 as changed.
    const int nouvelle = m_tableau.RowCount();
    emit ligneAInserer();
    beginInsertRows({}, nouvelle, nouvelle);
    m_compteAnnonce = nouvelle + 1;
    endInsertRows();
    m_tableau.InsererLigne(ligne);
    emit ligneInseree();
    signalerTextes(1, nouvelle - 1, TTableauCommande::ColonnesMobiles - 1);
    emit compteChange();
}

void ModeleTableau::SupprimerLigne(int row) {
    const int compte = m_tableau.RowCount();
    // The table ignores the same rows; testing them here keeps the signals from announcing a
    // removal that will not happen.
    if (row < 0 || row >= compte || compte == 1) {
        return;
    }
    emit ligneASupprimer(row);
    beginRemoveRows({}, compte - 1, compte - 1);
    m_compteAnnonce = compte - 1;
    endRemoveRows();
    m_tableau.SupprimerLigne(row);
    emit ligneSupprimee();
    // From a count of 4, removing row 1 reports rows 1 and 2, and removing row 0 reports rows 0 to
    // 2.
    signalerTextes(row, compte - 2, TTableauCommande::ColonnesMobiles - 1);
    emit compteChange();
}
