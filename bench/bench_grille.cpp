// Cost of one insertion into the order grid, shown on the screen, at 1,000 and at 100,000 lines. An insertion is
// timed from InsererLigne until the event loop has nothing left to do (the view's delayed layout and its repaint
// included); the line is then removed, untimed, so the order keeps its size all along. Each timed insertion must
// have added a row and repainted the grid. The two grids are timed in alternate parts; the figure is the median of
// the parts' paired ratios, whose spread is printed. The grid paints only the cells on view, so the cost must not grow
// with the order. Prints, last, whether every timed insertion added its row and repainted the grid and the ratio
// "grid insert cost ratio 100000/1000", each with its bound; fails when the grid missed a row or a repaint or the
// ratio is over RapportMaximal.

#include "bornes.h"
#include "tstringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr int Parties = 9; // the figure is the median of the parts' paired ratios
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

// A grid on the screen holding `lignes` lines, and what one timed insertion costs it.
class Banc {
public:
    explicit Banc(int lignes) : m_lignes(lignes) {
        m_grille.resize(TStringGrid::TailleSurLAccueil);
        m_grille.EcrireEntete();
        for (int i = 0; i < lignes; ++i) {
            m_grille.modele()->InsererLigne({"Film numéro " + std::to_string(i), "1", "9,90"});
        }
        m_grille.show();
        m_grille.setCelluleCourante(1, 5);
        m_grille.viewport()->installEventFilter(&m_compteur);
        QApplication::processEvents();
    }

    // Mean microseconds of one insertion over a part.
    double partie() {
        qint64 total = 0;
        for (int i = 0; i < InsertionsParPartie; ++i) {
            const int avant = m_compteur.peintures;
            const int rangees = m_grille.tableau().RowCount();
            QElapsedTimer chrono;
            chrono.start();
            m_grille.modele()->InsererLigne({"Nouveau film", "2", "5"});
            QApplication::processEvents();
            total += chrono.nsecsElapsed();
            m_toujoursRepeinte = m_toujoursRepeinte && m_compteur.peintures > avant &&
                                 m_grille.tableau().RowCount() == rangees + 1 &&
                                 m_grille.model()->rowCount() == rangees + 1;
            m_grille.modele()->SupprimerLigne(1); // the line just inserted, back out untimed
            QApplication::processEvents();
        }
        return static_cast<double>(total) / InsertionsParPartie / 1000;
    }

    [[nodiscard]] bool toujoursRepeinte() const {
        return m_toujoursRepeinte && m_grille.tableau().RowCount() == m_lignes + 1;
    }

private:
    int m_lignes;
    TStringGrid m_grille;
    CompteurPeintures m_compteur;
    bool m_toujoursRepeinte = true;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? COMMANDE_HORS_ECRAN : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));

    // Both grids live side by side and their parts alternate, so that a change in the machine's load falls on both.
    Banc petit(1000);
    Banc grand(100000);
    std::vector<double> partiesPetit;
    std::vector<double> partiesGrand;
    std::vector<double> rapports;
    for (int partie = 0; partie < Parties + 1; ++partie) { // the first part only warms up
        const double p = partie % 2 ? petit.partie() : grand.partie();
        const double g = partie % 2 ? grand.partie() : petit.partie();
        if (partie > 0) {
            partiesPetit.push_back(partie % 2 ? p : g);
            partiesGrand.push_back(partie % 2 ? g : p);
            rapports.push_back(partiesGrand.back() / partiesPetit.back());
        }
    }
    const double usPetit = bornes::mediane(partiesPetit);
    const double usGrand = bornes::mediane(partiesGrand);
    bornes::etendue("grid insert, ratio 100000/1000 of a part", rapports, 2);
    for (const auto& [lignes, us, repeinte] :
         {std::tuple{1000, usPetit, petit.toujoursRepeinte()}, std::tuple{100000, usGrand, grand.toujoursRepeinte()}}) {
        std::printf("grid insert, event loop and repaint at %d lines (held): %.1f us, a row added and the grid "
                    "repainted at every insertion: %s\n",
                    lignes, us, repeinte ? "yes" : "NO");
    }
    const bool repeinte =
        bornes::oui("grid repainted after every timed insertion", petit.toujoursRepeinte() && grand.toujoursRepeinte());
    const bool rapportTenu =
        bornes::auPlus("grid insert cost ratio 100000/1000", bornes::mediane(rapports), RapportMaximal, 2);
    return repeinte && rapportTenu ? 0 : 1;
}
