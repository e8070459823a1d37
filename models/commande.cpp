/*
 * Passes each change of the order to the table alone; the removal list, built on that table, is
 * not written here.
 */
#include "commande.h"

Commande::Commande(QObject* parent) : QObject(parent) {}

void Commande::InsererLigne(const LigneCommande& ligne) {
    m_tableau.InsererLigne(ligne);
}

void Commande::SupprimerLigne(int row) {
    m_tableau.SupprimerLigne(row);
}

void Commande::InsererLignes(std::span<const LigneCommande> lignes) {
    m_tableau.InsererLignes(lignes);
}

void Commande::RetirerLignesDuHaut(int nombre) {
    m_tableau.RetirerLignesDuHaut(nombre);
}
