// Cost of one insertion through the grid's model with the view shown and repainted, at 1,000 and 100,000 lines.
// The grid paints only the cells on view, so the cost must not grow with the order. Prints, last,
// "grid insert cost ratio 100000/1000: R".

#include "tstringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int mesures = 2000;

// Median of several runs of `mesures` insertions, each followed by a synchronous repaint; nanoseconds per line.
double coutParInsertion(int lignes) {
    TStringGrid grille;
    grille.resize(545, 249);
    grille.EcrireEntete();
    for (int i = 0; i < lignes; ++i) {
        grille.InsererLigne({"Film numéro " + std::to_string(i), "1", "9,90"});
    }
    grille.show();
    grille.setCelluleCourante(1, 5);
    QApplication::processEvents();

    std::vector<double> essais;
    for (int essai = 0; essai < 5; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        for (int i = 0; i < mesures; ++i) {
            grille.InsererLigne({"Nouveau film", "2", "5"});
            grille.viewport()->repaint();
        }
        essais.push_back(static_cast<double>(chrono.nsecsElapsed()) / mesures);
        QApplication::processEvents();
    }
    std::sort(essais.begin(), essais.end());
    return essais[essais.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));

    const double petit = coutParInsertion(1000);
    const double grand = coutParInsertion(100000);
    std::printf("grid insert + repaint at 1000 lines: %.1f us\n", petit / 1000.0);
    std::printf("grid insert + repaint at 100000 lines: %.1f us\n", grand / 1000.0);
    std::printf("grid insert cost ratio 100000/1000: %.2f\n", grand / petit);
    return grand / petit <= 1.5 ? 0 : 1;
}
