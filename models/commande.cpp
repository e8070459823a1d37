/*
 * Changes the order through the table model alone, on which the list model is built.
 */
#include "commande.h"

Commande::Commande(QObject* parent) : QObject(parent) {}

void Commande::InsererLigne(const LigneCommande& ligne) {
    m_tableau.InsererLigne(ligne);
}

void Commande::SupprimerLigne(int row) {
    m_tableau.SupprimerLigne(row);
}
