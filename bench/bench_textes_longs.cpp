// Long texts: with a 1,000,000-character film name among 1,000 lines, the time to repaint the home window's grid
// with that line on view, and to open the removal list until its popup has painted (with no entry chosen, and with
// the long entry chosen so that it shows; that entry is also timed in the closed list). Each figure is the median of
// several runs. Prints, last, "long texts: grid repaint (ms)", bound GrilleLimiteMs, and "long texts: removal list
// opening (ms)" (the worst of the list's cases), bound ListeLimiteMs: the list reads and draws no more of an entry
// than its first characters, whatever its length. Fails when either is over its bound.

#include "accueil.h"
#include "bornes.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "outilsfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double GrilleLimiteMs = 100;
constexpr double ListeLimiteMs = 5;
constexpr int Essais = 7;
constexpr int LongueurNom = 1'000'000;

void inserer(const QString& nom) {
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_nom"))->setText(nom);
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_quantite"))->setText(QStringLiteral("3"));
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_pu"))->setText(QStringLiteral("12,50"));
    Uinsertion->bt_insererClick();
}

struct Mesure {
    double mediane;
    double pire;
};

Mesure mesurer(const std::function<double()>& essai) {
    std::vector<double> ms;
    for (int i = 0; i < Essais; ++i) {
        ms.push_back(essai());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);

    // The long line goes in after 500 others, so it ends in the middle of the order.
    for (int i = 0; i < 1000; ++i) {
        inserer(i == 500 ? QString(LongueurNom, QChar(u'é')) : QStringLiteral("Film numéro %1").arg(i));
    }
    TStringGrid* grille = Uaccueil->montableau();
    TComboBox* liste = Usuppression->ComboBox1();
    const int rangeeLongue = grille->tableau().RowCount() - 1 - 500;

    Uaccueil->Show();
    grille->setCelluleCourante(0, rangeeLongue);
    QCoreApplication::processEvents();
    if (!grille->isVisible() || grille->rowViewportPosition(rangeeLongue) < 0 ||
        grille->rowViewportPosition(rangeeLongue) >= grille->viewport()->height()) {
        std::printf("the long line is not on view\n");
        return 2;
    }
    outilsfenetres::Peinture cellules;
    grille->viewport()->installEventFilter(&cellules);
    const Mesure grilleMs = mesurer([&] {
        QElapsedTimer chrono;
        chrono.start();
        grille->viewport()->repaint();
        return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    });
    if (!cellules.vue) {
        std::printf("the grid's cells were not repainted\n");
        return 2;
    }

    Usuppression->Show();
    QCoreApplication::processEvents();
    liste->setCurrentIndex(-1);
    const Mesure sansChoix = mesurer([&] { return outilsfenetres::ouvrirListe(liste); });
    liste->setCurrentIndex(500);
    QCoreApplication::processEvents();
    const Mesure longueChoisie = mesurer([&] { return outilsfenetres::ouvrirListe(liste); });
    const Mesure listeFermee = mesurer([&] {
        QElapsedTimer chrono;
        chrono.start();
        liste->repaint();
        return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    });

    std::printf("grid repaint, the long line on view: median %.1f ms, worst %.1f ms\n", grilleMs.mediane,
                grilleMs.pire);
    std::printf("removal list opening, no entry chosen: median %.1f ms, worst %.1f ms\n", sansChoix.mediane,
                sansChoix.pire);
    std::printf("removal list opening, the long entry chosen: median %.1f ms, worst %.1f ms\n", longueChoisie.mediane,
                longueChoisie.pire);
    std::printf("closed removal list repaint, the long entry chosen: median %.1f ms, worst %.1f ms\n",
                listeFermee.mediane, listeFermee.pire);
    const double listeMs = std::max({sansChoix.mediane, longueChoisie.mediane, listeFermee.mediane});
    const bool grilleTenue = bornes::auPlus("long texts: grid repaint (ms)", grilleMs.mediane, GrilleLimiteMs, 1);
    const bool listeTenue = bornes::auPlus("long texts: removal list opening (ms)", listeMs, ListeLimiteMs, 1);
    return grilleTenue && listeTenue ? 0 : 1;
}
