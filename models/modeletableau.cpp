#include "modeletableau.h"

#include <limits>
#include <stdexcept>

namespace {
// The columns whose texts move with their line: name, quantity, unit price and the amount shown from them.
constexpr int DerniereColonneMobile = ModeleTableau::ColonneMontant;
} // namespace

ModeleTableau::ModeleTableau(QObject* parent) : QAbstractTableModel(parent) {}

int ModeleTableau::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_compteAnnonce;
}

int ModeleTableau::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TTableauCommande::ColCount;
}

QString ModeleTableau::montant(int row) const {
    return row >= 1 ? QString::fromStdString(TexteAffiche(m_tableau, ColonneMontant, row)) : QString();
}

QVariant ModeleTableau::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        // An order line's amount is derived from its texts, never written into the table (TexteAffiche, which the
        // copy of the order reads too).
        if (index.column() == ColonneMontant && index.row() >= 1) {
            return montant(index.row());
        }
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
    // The fifth column has no header text; a screen reader still names it, so that a move into it is heard.
    if (section == TTableauCommande::ColCount - 1) {
        return QStringLiteral("Colonne 5");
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

// Each notification tells the views of the change made since the one before, after it is made: first the texts of
// the rows that were there and moved, then the rows that appear at the end, which hold their final texts by then.
void ModeleTableau::InsererLignes(std::span<const LigneCommande> lignes) {
    if (lignes.empty()) {
        return;
    }
    const int avant = m_tableau.RowCount();
    if (lignes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - avant)) {
        throw std::length_error("Impossible d'insérer une ligne");
    }
    const int nombre = static_cast<int>(lignes.size());
    for (const LigneCommande& ligne : lignes) {
        m_tableau.InsererLigne(ligne);
        m_total.ajouter(ligne);
    }
    signalerTextes(1, avant - 1, DerniereColonneMobile);
    emit lignesAInserer(nombre);
    beginInsertRows({}, avant, avant + nombre - 1);
    m_compteAnnonce = m_tableau.RowCount();
    endInsertRows();
    emit lignesInserees(nombre);
    emit compteChange();
    emit totalChange();
}

// The removed line's entry leaves the list around the table's change; the table's views then learn of the rows
// whose texts moved up, and last of the rows that go, whose texts the removal left as they were.
void ModeleTableau::SupprimerLigne(int row) {
    const int compte = m_tableau.RowCount();
    if (row < 0 || row >= compte || compte == 1) {
        return;
    }
    // Removing the header row moves the newest line up into it, out of the order lines.
    const LigneCommande sortante = m_tableau.Ligne(std::max(row, 1));
    emit ligneASupprimer(row);
    m_tableau.SupprimerLigne(row);
    m_total.retirer(sortante);
    signalerTextes(row, compte - 2, DerniereColonneMobile);
    beginRemoveRows({}, compte - 1, compte - 1);
    m_compteAnnonce = compte - 1;
    endRemoveRows();
    emit ligneSupprimee();
    emit compteChange();
    emit totalChange();
}

void ModeleTableau::RetirerLignesDuHaut(int nombre) {
    const int compte = m_tableau.RowCount();
    nombre = std::min(nombre, compte - 1);
    if (nombre <= 0) {
        return;
    }
    emit lignesDuHautARetirer(nombre);
    for (int i = 0; i < nombre; ++i) {
        m_total.retirer(m_tableau.Ligne(1));
        m_tableau.SupprimerLigne(1);
    }
    // The rows that go hold copies of the oldest line by now: they changed too before they go.
    signalerTextes(1, compte - 1, DerniereColonneMobile);
    beginRemoveRows({}, compte - nombre, compte - 1);
    m_compteAnnonce = compte - nombre;
    endRemoveRows();
    emit lignesDuHautRetirees();
    emit compteChange();
    emit totalChange();
}
