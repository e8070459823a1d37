// The removal list at any size: with the removal window on screen, at 1,000 and at 100,000 lines, the time to open
// the list until its popup has painted (no entry chosen, the newest chosen, the oldest chosen; and the newest chosen
// just after a change of the order), and the time of one typed-search key press, in the closed list and in the open
// list, until the event loop has nothing left to do (repaints included). The letter typed begins only the list's
// last entry, the newest line, and each press begins a new search (the list's pause is waited, untimed) from no
// entry chosen: a search that walked the entries from the top would meet the worst case. Two orders of those sizes
// are held side by side and the window shows each in turn, part after part (the first run after each change untimed:
// the list lays its rows out again), so that a change in the machine's load falls on both; each keeps its size while
// it is timed. Each case's time is the median of its runs at that size, its ratio the median of its parts' ratios,
// whose spread is printed; every run must have painted the popup, or found the last entry, or the benchmark fails.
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
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr double UneImageMs = 16.7;
// Parts, each a pair, the two sizes in turn, and runs in each after one untimed run: more for the openings, which take
// well under a millisecond, than for the typed searches, each of which waits for the list's pause first.
constexpr int PartiesOuverture = 7;
constexpr int RunsOuverture = 5;
constexpr int PartiesRecherche = 5;
constexpr int RunsRecherche = 3;
const std::string NomDeLaDerniere = "Zorro, la dernière ligne";
constexpr char LettreDeLaDerniere = 'z';

double ms(const QElapsedTimer& chrono) {
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

TComboBox* liste() {
    return Usuppression->ComboBox1();
}

// Fills the order up to `lignes` lines, the last entry of the list being the one line named NomDeLaDerniere.
void remplir(Commande& commande, int lignes) {
    while (commande.tableau().RowCount() - 1 < lignes - 1) {
        const int n = commande.tableau().RowCount();
        commande.InsererLigne({"Film n°" + std::to_string(n) + " éé", std::to_string(n % 12 + 1), "9,90"});
    }
    commande.InsererLigne({NomDeLaDerniere, "1", "1"});
}

// The windows show this order from now on.
void montrer(Commande& commande) {
    if (&Uaccueil->commande() != &commande) {
        Uaccueil->setCommande(commande);
        liste()->setModel(commande.modeleListe());
        QCoreApplication::processEvents();
    }
}

// Opens the list with `choisie` chosen (negative from the end: -1 none, -2 the last entry); milliseconds until its
// popup has painted, negative when it did not. After a change of the order (a line inserted and taken back,
// untimed), when the list has to be laid out again.
double ouvrir(int choisie, bool apresUnChangement = false) {
    if (apresUnChangement) {
        Commande& commande = Uaccueil->commande();
        commande.InsererLigne({"Une ligne de plus", "1", "1"});
        QCoreApplication::processEvents();
        commande.SupprimerLigne(1);
    }
    liste()->setCurrentIndex(choisie == -2 ? liste()->count() - 1 : choisie);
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

// One case at both sizes: the median of its runs at each, and the median of its parts' ratios.
struct Cas {
    double petit = 0;
    double grand = 0;
    double rapport = 0;
};

// Runs the case in `parties` parts at each size in turn, `runs` runs each after one untimed run; empty when a run
// failed.
std::optional<Cas> mesurer(const std::string& nom, Commande& petite, Commande& grande, int parties, int runs,
                           const std::function<double()>& essai) {
    std::vector<double> petits;
    std::vector<double> grands;
    std::vector<double> rapports;
    for (int p = -1; p < parties; ++p) { // part -1 only warms up
        double medianes[2] = {};
        for (const int taille : {p % 2 == 0 ? 0 : 1, p % 2 == 0 ? 1 : 0}) {
            montrer(taille == 0 ? petite : grande);
            std::vector<double> durees;
            for (int i = -1; i < runs; ++i) {
                const double duree = essai();
                if (duree < 0) {
                    return std::nullopt;
                }
                if (i >= 0) {
                    durees.push_back(duree);
                }
            }
            medianes[taille] = bornes::mediane(durees);
            if (p >= 0) {
                (taille == 0 ? petits : grands)
                    .insert((taille == 0 ? petits : grands).end(), durees.begin(), durees.end());
            }
        }
        if (p >= 0) {
            rapports.push_back(medianes[1] / medianes[0]);
        }
    }
    bornes::etendue(nom + ", ratio 100000/1000 of a part", rapports, 2);
    return Cas{bornes::mediane(petits), bornes::mediane(grands), bornes::mediane(rapports)};
}

// Prints each case at both sizes; the worst case at 100,000 lines and the worst ratio 100000/1000.
std::pair<double, double> comparer(const char* mesure, const std::vector<const char*>& noms,
                                   const std::vector<Cas>& cas) {
    double pire = 0;
    double rapport = 0;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        std::printf("%s, %s: %.2f ms at 1000 lines, %.2f ms at 100000 lines, ratio %.2f\n", mesure, noms[i],
                    cas[i].petit, cas[i].grand, cas[i].rapport);
        pire = std::max(pire, cas[i].grand);
        rapport = std::max(rapport, cas[i].rapport);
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

    Commande petite;
    Commande grande;
    remplir(petite, 1000);
    remplir(grande, 100000);
    const std::vector<std::pair<const char*, std::function<double()>>> ouvertures = {
        {"no entry chosen",
         [] {
             return ouvrir(-1);
         }},
        {"the newest chosen",
         [] {
             return ouvrir(-2);
         }},
        {"the oldest chosen",
         [] {
             return ouvrir(0);
         }},
        {"the newest chosen, after a line inserted and taken back",
         [] {
             return ouvrir(-2, true);
         }},
    };
    const std::vector<std::pair<const char*, std::function<double()>>> recherches = {
        {"closed list",
         [] {
             return taper(false);
         }},
        {"open list",
         [] {
             return taper(true);
         }},
    };
    std::vector<Cas> casOuvertures;
    std::vector<Cas> casRecherches;
    for (const auto& [noms, resultats, quoi, parties, runs] :
         {std::tuple{&ouvertures, &casOuvertures, "list opening", PartiesOuverture, RunsOuverture},
          std::tuple{&recherches, &casRecherches, "typed search", PartiesRecherche, RunsRecherche}}) {
        for (const auto& [nom, essai] : *noms) {
            const auto c = mesurer(std::string(quoi) + ", " + nom, petite, grande, parties, runs, essai);
            if (!c) {
                std::printf("the list did not paint, or a typed search did not find the last entry\n");
                return 2;
            }
            resultats->push_back(*c);
        }
    }
    for (Commande* commande : {&petite, &grande}) {
        montrer(*commande);
        if (liste()->count() != (commande == &petite ? 1000 : 100000)) {
            std::printf("an order changed its size\n");
            return 2;
        }
    }

    const auto [pireOuverture, rapportOuverture] =
        comparer("list opening", {"no entry chosen", "the newest chosen", "the oldest chosen"},
                 {casOuvertures.begin(), casOuvertures.begin() + 3});
    // Not bound by the ratio: after any change of its rows, Qt's list view lays every row out again, once, at its
    // next showing (its only cost that grows with the list). One frame still bounds it.
    const auto [apresUnChangement, rapportApresUnChangement] =
        comparer("list opening", {"the newest chosen, after a line inserted and taken back"}, {casOuvertures[3]});
    std::printf("list opening after a change: ratio 100000/1000 %.2f (one layout of every row)\n",
                rapportApresUnChangement);
    const auto [pireRecherche, rapportRecherche] =
        comparer("typed search key press", {"closed list", "open list"}, casRecherches);
    bool tenu = bornes::auPlus("list open at 100000 lines, worst case (ms)", std::max(pireOuverture, apresUnChangement),
                               UneImageMs, 1);
    tenu = bornes::auPlus("list open cost ratio 100000/1000", rapportOuverture, RapportMaximal, 2) && tenu;
    tenu = bornes::auPlus("typed search at 100000 lines, worst case (ms)", pireRecherche, UneImageMs, 1) && tenu;
    tenu = bornes::auPlus("typed search cost ratio 100000/1000", rapportRecherche, RapportMaximal, 2) && tenu;
    return tenu ? 0 : 1;
}
