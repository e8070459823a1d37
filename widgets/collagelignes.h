#pragma once

#include "lignecommande.h"

#include <functional>
#include <span>

class Commande;
class QProgressDialog;
class QWidget;

// Puts pasted lines into the order, all of them or none, a slice at a time so that the program keeps answering. A
// paste still running after half a second shows a progress dialog, modal over the program and belonging to the window
// that pasted, whose "Annuler" takes back the lines already in: the order is left as it was. Until that dialog shows,
// the user's input waits, so that nothing else changes the order meanwhile; once it closes, the window that pasted has
// the keyboard again, on the control that had it.
namespace collagelignes {

struct Reglages {
    int delaiDialogueMs = 500;
    int lignesParTranche = 2000;
};
// What a test may change (a short delay and small slices make a small paste show its dialog).
[[nodiscard]] Reglages& reglages();

using Action = std::function<void(QProgressDialog& dialogue)>;
// The next progress dialog, once shown, is given to this action (a test answers it this way), and the one after it
// to none: an action prepared for one dialog can never act on another. An empty action takes back a prepared one.
void auProchainDialogue(Action action);

// Inserts the lines as Commande::InsererLignes does; false when the user cancelled, nothing having gone in then.
bool inserer(Commande& commande, std::span<const LigneCommande> lignes, QWidget* fenetre);

} // namespace collagelignes
