/*
 * Joins a line's three texts, unchanged, with single blanks between them.
 */
#include "lignecommande.h"

std::string LibelleLigne(const LigneCommande& ligne) {
    std::string libelle;
    // The 2 counts the blanks.
    libelle.reserve(ligne.nom.size() + ligne.quantite.size() + ligne.pu.size() + 2);
    libelle.append(ligne.nom).append(" ").append(ligne.quantite).append(" ").append(ligne.pu);
    return libelle;
}
