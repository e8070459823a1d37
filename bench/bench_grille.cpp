// Cost of one insertion into the order grid, shown on the screen, at 1,000 and at 100,000 lines. An insertion is
// timed from InsererLigne until the event loop has nothing left to do (the view's delayed layout and its repaint
// included); the line is then removed, untimed, so the order keeps its size all along. Each timed insertion must
// have repainted the grid. The grid paints only the cells on view, so the cost must not grow with the order. Prints,
// last, "grid insert cost ratio 100000/1000: R" and fails when R exceeds 1.5.

#include "tstringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr int Parties = 5; // the figure is the median of the parts' means
constexpr int InsertionsParPartie = 400;

// Counts the paints of the grid's cells.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++peintures;
        }
        return QObject::eventFilter(objet, event);
    }
};

struct Mesure {
    double microsecondes = 0;
    bool toujoursRepeinte = true;
};

Mesure coutParInsertion(int lignes) {
    TStringGrid grille;
    grille.resize(TStringGrid::TailleSurLAccueil);
    grille.EcrireEntete();
    for (int i = 0; i < lignes; ++i) {
        grille.InsererLigne({"Film numéro " + std::to_string(i), "1", "9,90"});
    }
    grille.show();
    grille.setCelluleCourante(1, 5);
    CompteurPeintures compteur;
    grille.viewport()->installEventFilter(&compteur);
    QApplication::processEvents();

    Mesure mesure;
    std::vector<double> parties;
    for (int partie = 0; partie < Parties + 1; ++partie) { // the first part only warms up
        qint64 total = 0;
        for (int i = 0; i < InsertionsParPartie; ++i) {
            const int avant = compteur.peintures;
            QElapsedTimer chrono;
            chrono.start();
            grille.InsererLigne({"Nouveau film", "2", "5"});
            QApplication::processEvents();
            total += chrono.nsecsElapsed();
            mesure.toujoursRepeinte = mesure.toujoursRepeinte && compteur.peintures > avant;
            grille.SupprimerLigne(1); // the line just inserted, back out untimed
            QApplication::processEvents();
        }
        if (partie > 0) {
            parties.push_back(static_cast<double>(total) / InsertionsParPartie / 1000);
        }
    }
    if (grille.tableau().RowCount() != lignes + 1) {
        std::printf("the grid does not hold %d lines\n", lignes);
        mesure.toujoursRepeinte = false;
    }
    std::sort(parties.begin(), parties.end());
    mesure.microsecondes = parties[parties.size() / 2];
    return mesure;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));

    const Mesure petit = coutParInsertion(1000);
    const Mesure grand = coutParInsertion(100000);
    for (const auto& [lignes, m] : {std::pair{1000, petit}, std::pair{100000, grand}}) {
        std::printf("grid insert, event loop and repaint at %d lines (held): %.1f us, grid repainted after every "
                    "insertion: %s\n",
                    lignes, m.microsecondes, m.toujoursRepeinte ? "yes" : "NO");
    }
    const double rapport = grand.microsecondes / petit.microsecondes;
    std::printf("grid insert cost ratio 100000/1000: %.2f\n", rapport);
    return rapport <= RapportMaximal && petit.toujoursRepeinte && grand.toujoursRepeinte ? 0 : 1;
}
