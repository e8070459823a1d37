/*
 * Feeds the lines to the order slice by slice, letting events run between slices, and undoes the
 * whole paste if it is cancelled. The running count of lines already in drives it all: it picks
 * the next slice, moves the progress bar and says how many lines to take back. The settings and
 * the prepared action are function-local statics, so successive calls share them.
 */
#include "collagelignes.h"

#include "commande.h"
#include "gardeclavier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <memory>
#include <utility>

namespace collagelignes {

namespace {

Action& actionPreparee() {
    static Action action;
    return action;
}

std::unique_ptr<QProgressDialog> ouvrirDialogue(int lignes, QWidget* fenetre) {
    auto dialogue = std::make_unique<QProgressDialog>(QStringLiteral("Collage des lignes dans la commande…"),
                                                      QStringLiteral("Annuler"), 0, lignes, fenetre);
    dialogue->setObjectName(QStringLiteral("dialogueCollage"));
    dialogue->setWindowTitle(QStringLiteral("Coller des lignes"));
    dialogue->setWindowModality(Qt::ApplicationModal);
    // At its maximum the dialog would otherwise reset and hide itself, and annuleePar() would read
    // the finished paste as a cancelled one.
    dialogue->setAutoClose(false);
    dialogue->setAutoReset(false);
    dialogue->setMinimumDuration(0);
    dialogue->show();
    return dialogue;
}

// Annuler, Esc or the close box: Esc only rejects the dialog, which hides.
bool annuleePar(const QProgressDialog& dialogue) {
    return dialogue.wasCanceled() || !dialogue.isVisible();
}

} // namespace

Reglages& reglages() {
    static Reglages valeurs;
    return valeurs;
}

void auProchainDialogue(Action action) {
    actionPreparee() = std::move(action);
}

bool inserer(Commande& commande, std::span<const LigneCommande> lignes, QWidget* fenetre) {
    QElapsedTimer chrono;
    chrono.start();
    // At least 1: a slice of 0 lines would never advance the loop. With 2000, 5000 lines go in as
    // 2000, 2000, then 1000.
    const std::size_t tranche = static_cast<std::size_t>(std::max(1, reglages().lignesParTranche));
    std::unique_ptr<QProgressDialog> dialogue;
    std::size_t faites = 0;
    bool annule = false;
    while (faites < lignes.size() && !annule) {
        const std::size_t nombre = std::min(tranche, lignes.size() - faites);
        commande.InsererLignes(lignes.subspan(faites, nombre));
        faites += nombre;
        if (!dialogue && faites < lignes.size() && chrono.elapsed() >= reglages().delaiDialogueMs) {
            dialogue = ouvrirDialogue(static_cast<int>(lignes.size()), fenetre);
            if (Action action = std::exchange(actionPreparee(), {})) {
                action(*dialogue);
                annule = annuleePar(*dialogue);
            }
        }
        if (dialogue && !annule) {
            dialogue->setValue(static_cast<int>(faites));
            QCoreApplication::processEvents(); // the dialog is modal: only it takes the user's input
            annule = annuleePar(*dialogue);
        } else if (!dialogue) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    // A cancel seen after the last slice still counts, and every line is then taken back.
    if (annule) {
        commande.RetirerLignesDuHaut(static_cast<int>(faites));
    }
    if (dialogue) {
        // Hidden first, since a modal dialog still on the screen would block the window about to
        // get the keyboard.
        dialogue->hide();
        if (fenetre && fenetre->isVisible()) {
            GardeClavier::donnerA(fenetre->window());
        }
    }
    return !annule;
}

} // namespace collagelignes
