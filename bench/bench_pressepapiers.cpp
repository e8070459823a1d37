// Copy and paste of a 100,000-line order on the home window, its windows built as the program builds them and shown.
// The copy is "Copier toute la commande", timed from the menu entry's action until the event loop has nothing left to
// do; the clipboard must then hold the header, every line and the total, else the benchmark fails. The paste is
// "Coller des lignes" of that copy into an empty order, timed from the menu entry's action to the end of what it
// started (its progress dialog, if it shows, included); the grid and the removal list must then hold every line,
// else the benchmark fails; the lines are then taken out again, untimed. Each figure is the median of its runs, whose
// spread is printed. Prints, last, "copy, 100000 lines (ms)", bound CopieLimiteMs, and "paste, 100000 lines (ms)",
// bound CollageLimiteMs; fails when one is over its bound.

#include "accueil.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "menugrille.h"
#include "outilsfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double CopieLimiteMs = 200;
constexpr double CollageLimiteMs = 2000;
constexpr int Lignes = 100'000;
constexpr int EssaisCopie = 7;
constexpr int EssaisCollage = 5;

double ms(const QElapsedTimer& chrono) {
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

// Runs the action, then the event loop until it has nothing left to do: milliseconds.
template <class Action> double chronometrer(Action action) {
    QElapsedTimer chrono;
    chrono.start();
    action();
    QCoreApplication::processEvents();
    return ms(chrono);
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    Commande& commande = Uaccueil->commande();
    TStringGrid* grille = Uaccueil->montableau();
    TComboBox* liste = Usuppression->ComboBox1();

    std::vector<LigneCommande> lignes;
    lignes.reserve(Lignes);
    for (int i = 0; i < Lignes; ++i) {
        lignes.push_back({"Film numéro " + std::to_string(i), std::to_string(i % 7), "12,50 €"});
    }
    commande.InsererLignes(lignes);
    Uaccueil->Show();
    grille->setFocus();
    QCoreApplication::processEvents();

    std::vector<double> copies;
    bool copieComplete = true;
    for (int i = 0; i < EssaisCopie; ++i) {
        QGuiApplication::clipboard()->clear();
        copies.push_back(chronometrer([&] { grille->menu()->copierCommande()->trigger(); }));
        // The header, every line and the total.
        copieComplete = copieComplete && QGuiApplication::clipboard()->text().count(u'\n') == Lignes + 2;
    }
    bornes::etendue("copy, 100000 lines (ms)", copies, 1);
    if (!copieComplete) {
        std::printf("the clipboard did not hold the whole order after a copy\n");
        return 2;
    }

    // Pasted into an empty order: the copy stays on the clipboard.
    commande.RetirerLignesDuHaut(Lignes);
    QCoreApplication::processEvents();
    std::vector<double> collages;
    bool collageComplet = true;
    for (int i = 0; i < EssaisCollage; ++i) {
        collages.push_back(chronometrer([&] { grille->menu()->coller()->trigger(); }));
        collageComplet = collageComplet && grille->tableau().RowCount() == Lignes + 1 &&
                         grille->model()->rowCount() == Lignes + 1 && liste->count() == Lignes &&
                         grille->tableau().Cells(0, 1) == "Film numéro 99999";
        commande.RetirerLignesDuHaut(Lignes);
        QCoreApplication::processEvents();
    }
    bornes::etendue("paste, 100000 lines (ms)", collages, 1);
    if (!collageComplet) {
        std::printf("a paste did not put every line into the grid and the removal list\n");
        return 2;
    }
    const bool copieTenue = bornes::auPlus("copy, 100000 lines (ms)", bornes::mediane(copies), CopieLimiteMs, 1);
    const bool collageTenu = bornes::auPlus("paste, 100000 lines (ms)", bornes::mediane(collages), CollageLimiteMs, 1);
    return copieTenue && collageTenu ? 0 : 1;
}
