// The removal list at any size: with the removal window on screen, at 1,000 and at 100,000 lines, the time to open
// the list until its popup has painted (no entry chosen, the newest chosen, the oldest chosen; and the newest chosen
// just after a change of the order), and the time of one typed-search key press, in the closed list and in the open
// list, until the event loop has nothing left to do (repaints included). The letter typed begins only the list's
// last entry, the newest line, and each press begins a new search (the list's pause is waited, untimed) from no
// entry chosen: a search that walked the entries from the top would meet the worst case. The order keeps its size
// while it is timed. Each figure is the median of several runs.
//
// Prints, each with its bound: the worst opening at 100,000 lines and the worst typed search at 100,000 lines, each
// bound to one frame at 60 Hz (UneImageMs); "list open cost ratio 100000/1000" (the three openings with no change
// before them) and "typed search cost ratio 100000/1000", the worst of their cases, each bound to RapportMaximal.
// Fails when a figure is over its bound.

#include "accueil.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "outilsfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr double UneImageMs = 16.7;
constexpr int Essais = 11; // after one untimed run
const std::string NomDeLaDerniere = "Zorro, la dernière ligne";
constexpr char LettreDeLaDerniere = 'z';

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

double ms(const QElapsedTimer& chrono) {
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

TComboBox* liste() {
    return Usuppression->ComboBox1();
}

// Fills the order up to `lignes` lines, the last entry of the list being the one line named NomDeLaDerniere.
void remplirJusqua(int lignes) {
    Commande& commande = Uaccueil->commande();
    if (commande.tableau().RowCount() > 1) {
        commande.SupprimerLigne(1); // the newest line, put back last
    }
    while (commande.tableau().RowCount() - 1 < lignes - 1) {
        const int n = commande.tableau().RowCount();
        commande.InsererLigne({"Film n°" + std::to_string(n) + " éé", std::to_string(n % 12 + 1), "9,90"});
        if (n % 1000 == 0) {
            QCoreApplication::processEvents();
        }
    }
    commande.InsererLigne({NomDeLaDerniere, "1", "1"});
    QCoreApplication::processEvents();
}

// Opens the list with `choisie` chosen; milliseconds until its popup has painted. After a change of the order (a
// line inserted and taken back, untimed), when the list has to be laid out again.
double ouvrir(int choisie, bool apresUnChangement = false) {
    if (apresUnChangement) {
        Commande& commande = Uaccueil->commande();
        commande.InsererLigne({"Une ligne de plus", "1", "1"});
        QCoreApplication::processEvents();
        commande.SupprimerLigne(1);
    }
    liste()->setCurrentIndex(choisie);
    QCoreApplication::processEvents();
    return outilsfenetres::ouvrirListe(liste());
}

// Lets the list's pause go by, so that the next letter begins a new search.
void attendrePause() {
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < TComboBox::PauseRecherche + 20) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// One key press of the letter that begins the last entry, sent where the keyboard sends it: to the closed list, or
// to the open list's view. Milliseconds; negative when the search did not find the last entry.
double taper(bool ouverte) {
    TComboBox* l = liste();
    l->setCurrentIndex(-1);
    if (ouverte) {
        l->showPopup();
    }
    QCoreApplication::processEvents();
    attendrePause();
    QWidget* cible = ouverte ? static_cast<QWidget*>(l->view()) : l;
    const QString texte(QChar::fromLatin1(LettreDeLaDerniere));
    QElapsedTimer chrono;
    chrono.start();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent touche(type, Qt::Key_Z, Qt::NoModifier, texte);
        QCoreApplication::sendEvent(cible, &touche);
    }
    QCoreApplication::processEvents();
    const double duree = ms(chrono);
    const int derniere = l->count() - 1;
    const int trouvee = ouverte ? l->view()->currentIndex().row() : l->currentIndex();
    if (ouverte) {
        l->hidePopup();
        QCoreApplication::processEvents();
    }
    return trouvee == derniere ? duree : -1;
}

// Median of the timed runs, after one untimed run; negative when a run failed.
double mesurer(const std::function<double()>& essai) {
    std::vector<double> durees;
    for (int i = -1; i < Essais; ++i) {
        const double duree = essai();
        if (duree < 0) {
            return -1;
        }
        if (i >= 0) {
            durees.push_back(duree);
        }
    }
    return mediane(durees);
}

struct Figures {
    std::array<double, 3> ouvertures{};    // no entry chosen, the newest, the oldest
    double ouvertureApresUnChangement = 0; // the newest
    std::array<double, 2> recherches{};    // closed list, open list
};

Figures mesurerA(int lignes) {
    remplirJusqua(lignes);
    Figures f;
    const int derniere = liste()->count() - 1;
    f.ouvertures = {mesurer([] { return ouvrir(-1); }), mesurer([&] { return ouvrir(derniere); }),
                    mesurer([] { return ouvrir(0); })};
    f.ouvertureApresUnChangement = mesurer([&] { return ouvrir(derniere, true); });
    f.recherches = {mesurer([] { return taper(false); }), mesurer([] { return taper(true); })};
    return f;
}

// Prints each case at both sizes; the worst case at 100,000 lines and the worst ratio 100000/1000.
std::pair<double, double> comparer(const char* mesure, const std::vector<const char*>& cas,
                                   const std::vector<double>& petit, const std::vector<double>& grand) {
    double pire = 0;
    double rapport = 0;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        std::printf("%s, %s: %.2f ms at 1000 lines, %.2f ms at 100000 lines\n", mesure, cas[i], petit[i], grand[i]);
        pire = std::max(pire, grand[i]);
        rapport = std::max(rapport, grand[i] / petit[i]);
    }
    return {pire, rapport};
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    Uaccueil->Show();
    Usuppression->Show();
    QCoreApplication::processEvents();

    const Figures petit = mesurerA(1000);
    const Figures grand = mesurerA(100000);
    if (liste()->count() != 100000) {
        std::printf("the removal list does not hold 100000 entries\n");
        return 2;
    }
    for (const Figures& f : {petit, grand}) {
        for (const double d : {f.ouvertures[0], f.ouvertures[1], f.ouvertures[2], f.ouvertureApresUnChangement,
                               f.recherches[0], f.recherches[1]}) {
            if (d < 0) {
                std::printf("the list did not paint, or a typed search did not find the last entry\n");
                return 2;
            }
        }
    }

    const auto [pireOuverture, rapportOuverture] = comparer(
        "list opening", {"no entry chosen", "the newest chosen", "the oldest chosen"},
        {petit.ouvertures.begin(), petit.ouvertures.end()}, {grand.ouvertures.begin(), grand.ouvertures.end()});
    // Not bound by the ratio: after any change of its rows, Qt's list view lays every row out again, once, at its
    // next showing (its only cost that grows with the list). One frame still bounds it.
    const auto [apresUnChangement, rapportApresUnChangement] =
        comparer("list opening", {"the newest chosen, after a line inserted and taken back"},
                 {petit.ouvertureApresUnChangement}, {grand.ouvertureApresUnChangement});
    std::printf("list opening after a change: ratio 100000/1000 %.2f (one layout of every row)\n",
                rapportApresUnChangement);
    const auto [pireRecherche, rapportRecherche] = comparer("typed search key press", {"closed list", "open list"},
                                                            {petit.recherches.begin(), petit.recherches.end()},
                                                            {grand.recherches.begin(), grand.recherches.end()});
    bool tenu = bornes::auPlus("list open at 100000 lines, worst case (ms)", std::max(pireOuverture, apresUnChangement),
                               UneImageMs, 1);
    tenu = bornes::auPlus("list open cost ratio 100000/1000", rapportOuverture, RapportMaximal, 2) && tenu;
    tenu = bornes::auPlus("typed search at 100000 lines, worst case (ms)", pireRecherche, UneImageMs, 1) && tenu;
    tenu = bornes::auPlus("typed search cost ratio 100000/1000", rapportRecherche, RapportMaximal, 2) && tenu;
    return tenu ? 0 : 1;
}
