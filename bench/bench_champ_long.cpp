// A field holding ten million characters, in the entry window on the screen: the time from a key typed in it to the
// end of what it sets off (the field repainted), the caret at the end of the text and in its middle, in turn; then,
// printed for information with the same spread, entering the field by Tab (the whole text selected), repainting it,
// and INSERER with that name (to the home window's grid repainted). Each typed character must have arrived where the
// caret was, and each timed run must have painted the field, or the benchmark fails. Prints, last, "typing in a
// 10000000-character field (ms)", the median of the typed keys, bound FrappeLimiteMs: the field lays out only a window
// of its text around the caret.

#include "accueil.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "outilsfenetres.h"
#include "tapplication.h"
#include "tedit.h"
#include "tstringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double FrappeLimiteMs = 16.7; // one frame at 60 Hz
constexpr int Longueur = 10'000'000;
constexpr int Essais = 21;

// Runs the action and the event loop until it has nothing left to do; milliseconds, negative when `champ` did not
// paint meanwhile.
double chronometrer(QWidget* champ, const std::function<void()>& action) {
    outilsfenetres::Peinture peinture;
    champ->installEventFilter(&peinture);
    QElapsedTimer chrono;
    chrono.start();
    action();
    QApplication::processEvents();
    const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    champ->removeEventFilter(&peinture);
    return peinture.vue ? ms : -1;
}

void taper(QWidget* champ, Qt::Key touche, const QString& texte, Qt::KeyboardModifiers modificateurs = {}) {
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
    QApplication::sendEvent(champ, &relache);
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);

    Uaccueil->Show();
    Uinsertion->Show();
    auto* nom = Uinsertion->findChild<TEdit*>(QStringLiteral("zs_nom"));
    auto* quantite = Uinsertion->findChild<TEdit*>(QStringLiteral("zs_quantite"));
    nom->setText(QString(Longueur, QChar(u'm')));
    nom->setFocus();
    QApplication::processEvents();

    std::vector<double> frappes;
    bool arrivees = true;
    for (int i = 0; i < Essais; ++i) {
        const int position = i % 2 == 0 ? int(nom->text().size()) : Longueur / 2;
        nom->setCursorPosition(position);
        QApplication::processEvents();
        frappes.push_back(chronometrer(nom, [&] { taper(nom, Qt::Key_X, QStringLiteral("x")); }));
        const QString texte = nom->text();
        arrivees = arrivees && texte.size() == Longueur + i + 1 && texte.at(position) == u'x';
    }
    std::vector<double> entrees;
    std::vector<double> peintures;
    for (int i = 0; i < Essais; ++i) {
        quantite->setFocus();
        QApplication::processEvents();
        entrees.push_back(chronometrer(nom, [&] { taper(quantite, Qt::Key_Backtab, {}, Qt::ShiftModifier); }));
        arrivees = arrivees && QApplication::focusWidget() == nom && nom->selectedText().size() == nom->text().size();
        peintures.push_back(chronometrer(nom, [&] { nom->repaint(); }));
    }
    auto* inserer = Uinsertion->findChild<QAbstractButton*>(QStringLiteral("bt_inserer"));
    std::vector<double> insertions;
    for (int i = 0; i < 5; ++i) {
        const int lignes = Uaccueil->commande().tableau().RowCount();
        insertions.push_back(chronometrer(Uaccueil->montableau()->viewport(), [&] { inserer->click(); }));
        arrivees = arrivees && Uaccueil->commande().tableau().RowCount() == lignes + 1;
    }
    const auto peintes = [](const std::vector<double>& ms) {
        return std::all_of(ms.begin(), ms.end(), [](double m) { return m >= 0; });
    };
    if (!arrivees || !peintes(frappes) || !peintes(entrees) || !peintes(peintures) || !peintes(insertions)) {
        std::printf("a typed key, Tab, or INSERER did not do what it does, or a timed run did not paint\n");
        return 2;
    }
    bornes::etendue("entering the field by Shift+Tab (ms)", entrees, 2);
    bornes::etendue("repainting the field (ms)", peintures, 2);
    bornes::etendue("INSERER with that name, to the grid repainted (ms)", insertions, 2);
    bornes::etendue("typing in a 10000000-character field (ms)", frappes, 2);
    return bornes::auPlus("typing in a 10000000-character field (ms)", bornes::mediane(frappes), FrappeLimiteMs, 1) ? 0
                                                                                                                    : 1;
}
