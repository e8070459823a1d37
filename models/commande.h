#pragma once

#include "modeleliste.h"
#include "modeletableau.h"

#include <QObject>

#include <span>

// The order, held once: the order table, shown by the home window's grid, and the removal list, a view of the
// same lines. The windows put lines in and take them out only through here (the grid writes no more than the
// header row of the table it shows), so the list and the table cannot part.
class Commande : public QObject {
    Q_OBJECT
public:
    explicit Commande(QObject* parent = nullptr);

    [[nodiscard]] ModeleTableau* modeleTableau() { return &m_tableau; }
    [[nodiscard]] ModeleListe* modeleListe() { return &m_liste; }
    [[nodiscard]] const TTableauCommande& tableau() const { return m_tableau.tableau(); }

    // Opens row 1 for the line, which also becomes the removal list's last entry.
    void InsererLigne(const LigneCommande& ligne);
    // Each line as InsererLigne puts it, in the order given, told to the views once for them all.
    void InsererLignes(std::span<const LigneCommande> lignes);
    // Takes the `nombre` newest lines out again, from the table and the list at once.
    void RetirerLignesDuHaut(int nombre);
    [[nodiscard]] const TotalCommande& total() const { return m_tableau.total(); }
    // Removes the line of that row, from the table and the list at once.
    void SupprimerLigne(int row);

    // Entry k of the removal list (oldest first) and row RowCount - 1 - k are the same line; -1 names none.
    [[nodiscard]] int rangeeDEntree(int entree) const { return m_liste.rangeeDEntree(entree); }
    [[nodiscard]] int entreeDeRangee(int row) const { return m_liste.entreeDeRangee(row); }

private:
    ModeleTableau m_tableau;
    ModeleListe m_liste{m_tableau};
};
