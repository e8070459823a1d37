#include "modeleliste.h"

#include "modeletableau.h"

#include <algorithm>
#include <string>

ModeleListe::ModeleListe(const ModeleTableau& tableau, QObject* parent)
    : QAbstractListModel(parent), m_tableau(tableau) {
    for (int entree = 0; entree < rowCount(); ++entree) {
        m_index.ajouter(entree);
    }
    connect(&m_tableau, &ModeleTableau::lignesAInserer, this, &ModeleListe::avantInsertion);
    connect(&m_tableau, &ModeleTableau::lignesInserees, this, &ModeleListe::apresInsertion);
    connect(&m_tableau, &ModeleTableau::ligneASupprimer, this, &ModeleListe::avantSuppression);
    connect(&m_tableau, &ModeleTableau::ligneSupprimee, this, &ModeleListe::apresSuppression);
    connect(&m_tableau, &ModeleTableau::lignesDuHautARetirer, this, &ModeleListe::avantRetraitDuHaut);
    connect(&m_tableau, &ModeleTableau::lignesDuHautRetirees, this, &ModeleListe::apresSuppression);
}

// By the table's own lines, which stay where they are while a change is being told to the list's views.
int ModeleListe::rangeeDEntree(int entree) const {
    const int lignes = m_tableau.tableau().RowCount() - 1;
    return entree >= 0 && entree < lignes ? lignes - entree : -1;
}

int ModeleListe::entreeDeRangee(int row) const {
    const int lignes = m_tableau.tableau().RowCount() - 1;
    return row >= 1 && row <= lignes ? lignes - row : -1;
}

LectureTexte ModeleListe::lireEntree(int entree) const {
    return {m_tableau.tableau(), rangeeDEntree(entree)};
}

int ModeleListe::premiereQuiCommencePar(const QString& debut, int depart) const {
    return m_index.chercher(debut, depart);
}

int ModeleListe::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_tableau.rowCount() - 1; // as many as the views have been told of
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (index.row() != m_entreeLue) {
            m_texteLu = QString::fromStdString(LibelleLigne(m_tableau.tableau().Ligne(rangeeDEntree(index.row()))));
            m_entreeLue = index.row();
        }
        return m_texteLu;
    }
    if (role == RoleDebutDessine) {
        return lireEntree(index.row()).debut(LongueurDessinee);
    }
    return {};
}

Qt::ItemFlags ModeleListe::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// The newest lines go at the end of the list; the entries before them keep their places.
void ModeleListe::avantInsertion(int nombre) {
    beginInsertRows({}, rowCount(), rowCount() + nombre - 1);
}

void ModeleListe::apresInsertion(int nombre) {
    if (nombre == 1) {
        m_index.ajouter(rowCount() - 1);
    } else {
        m_index.ajouterDernieres(nombre);
    }
    endInsertRows();
}

// Removing the header row moves every line up, so the newest line goes to row 0 and out of the list.
void ModeleListe::avantSuppression(int row) {
    // With 3 lines, rows 0 and 1 both give entry 2, the newest.
    const int entree = entreeDeRangee(std::max(row, 1));
    m_index.retirer(entree);
    oublierLeTexteLu();
    beginRemoveRows({}, entree, entree);
}

// The newest lines are the last entries.
void ModeleListe::avantRetraitDuHaut(int nombre) {
    const int entrees = rowCount();
    m_index.retirerDernieres(nombre);
    oublierLeTexteLu();
    beginRemoveRows({}, entrees - nombre, entrees - 1);
}

void ModeleListe::apresSuppression() {
    oublierLeTexteLu(); // read again meanwhile, perhaps, but the entries after the one removed have moved up since
    endRemoveRows();
}

void ModeleListe::oublierLeTexteLu() {
    m_entreeLue = -1;
    m_texteLu.clear();
}
