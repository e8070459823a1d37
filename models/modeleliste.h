#pragma once

#include "indexentrees.h"
#include "lecturetexte.h"

#include <QAbstractListModel>

class ModeleTableau;

// The removal list as a view of the order table: one entry per order line, oldest first, so entry k is the line in
// row RowCount - 1 - k and reads as its LibelleLigne. It holds no text of its own: every entry is read from the
// table when asked for, and every change of the table's lines reaches it as the table makes it. An index of the
// entries by their texts finds those that begin with given letters without reading the others.
class ModeleListe : public QAbstractListModel {
    Q_OBJECT
public:
    // An entry's first LongueurDessinee characters, all that the views draw of it: reading them costs the same
    // whatever the entry's length.
    static constexpr int RoleDebutDessine = Qt::UserRole + 1;

    explicit ModeleListe(const ModeleTableau& tableau, QObject* parent = nullptr);

    // The pairing of entries and rows, both ways; -1 names no entry, or no order line.
    [[nodiscard]] int rangeeDEntree(int entree) const;
    [[nodiscard]] int entreeDeRangee(int row) const;

    // The entry's text, read from the table from its beginning as far as asked.
    [[nodiscard]] LectureTexte lireEntree(int entree) const;
    // The first entry, from `depart` on and wrapping round to the first one, whose text begins with `debut`, case
    // ignored; -1 when none does.
    [[nodiscard]] int premiereQuiCommencePar(const QString& debut, int depart) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void avantInsertion(int nombre);
    void apresInsertion(int nombre);
    void avantSuppression(int row);
    void avantRetraitDuHaut(int nombre);
    void apresSuppression();
    void oublierLeTexteLu();

    const ModeleTableau& m_tableau;
    IndexEntrees m_index{[this](int entree) {
        return lireEntree(entree);
    }};
    // The last entry read whole. The list control asks for its chosen entry's text at every paint and every
    // opening: a long entry is converted once, not each time.
    mutable int m_entreeLue = -1;
    mutable QString m_texteLu;
};
