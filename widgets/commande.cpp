/*
 * Passes each line insertion and removal on to tableau_, arguments unchanged.
 */
#include "commande.h"

Commande::Commande(QObject* parent) : QObject(parent) {}

void Commande::InsererLigne(const LigneCommande& ligne) {
    tableau_.InsererLigne(ligne);
}

void Commande::SupprimerLigne(int row) {
    tableau_.SupprimerLigne(row);
}
