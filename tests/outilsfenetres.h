#pragma once

// Helpers shared by the window tests: a test main that runs inside the program's own application object, the base
// class that gives each test a fresh window set, one way to reach a window as the user does, and lookups of controls
// that fail the test when the name is unknown.

#include "fenetresduprogramme.h"
#include "outilsdialogues.h"

#include "ensemblefenetres.h"
#include "tapplication.h"
#include "tbitbtn.h"
#include "tform.h"

#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QTest>
#include <memory>

#define COMMANDE_TEST_MAIN(Classe)                                                                                     \
    int main(int argc, char** argv) {                                                                                  \
        TApplication application(argc, argv);                                                                          \
        Classe test;                                                                                                   \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

namespace outils {

template <class T = QWidget> T* controle(const QWidget* fenetre, const QString& nom) {
    T* trouve = fenetre->findChild<T*>(nom);
    if (!trouve) {
        qFatal("no control %s in %s", qPrintable(nom), qPrintable(fenetre->objectName()));
    }
    return trouve;
}

// A click of the mouse on a button of a window, e.g. cliquer(Uaccueil, "bt_inserer").
inline void cliquer(TForm* fenetre, const char* bouton) {
    QTest::mouseClick(controle<TBitBtn>(fenetre, QString::fromLatin1(bouton)), Qt::LeftButton);
}

// Shows and activates a window as the program's Show does, and waits until the window system has made it the active
// window (on a desktop, the window manager, which the showing asks). For tests of showing itself; a test that only
// needs a window on screen reaches it with atteindre().
inline bool activer(TForm* fenetre) {
    fenetre->Show();
    return QTest::qWaitForWindowActive(fenetre);
}

// The way from the welcome window to a window, as the user takes it: SUIVANT for the home window, then REMPLIR or
// SUPPRIMER there for the entry or the removal window. ouvrir(sur, bouton, attendue) presses the button of a window
// and says whether the window it opens became the active one; the welcome window is to be active already.
template <class Ouvrir> bool cheminDepuisBienvenue(TForm* fenetre, Ouvrir ouvrir) {
    if (fenetre == Ubienvenue) {
        return true;
    }
    if (!ouvrir(Ubienvenue, "bt_suivant", Uaccueil)) {
        return false;
    }
    if (fenetre == Uinsertion) {
        return ouvrir(Uaccueil, "bt_inserer", Uinsertion);
    }
    if (fenetre == Usuppression) {
        return ouvrir(Uaccueil, "bt_supprimer", Usuppression);
    }
    return true;
}

// Reaches a window as the user does, from the welcome window as the program opens it. True once the window system
// has made that window the active one.
inline bool atteindre(TForm* fenetre) {
    return activer(Ubienvenue) && cheminDepuisBienvenue(fenetre, [](TForm* sur, const char* bouton, TForm* attendue) {
               cliquer(sur, bouton);
               return QTest::qWaitForWindowActive(attendue);
           });
}

// The object name of the focused control of the active window, empty when none has it.
inline QString nomFocus() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// SUIVANT clicked on the welcome window, then the home window closed: true once the welcome window is active again
// with the focus on SUIVANT, which the click gave it.
inline bool retourSurSuivantClique() {
    if (!activer(Ubienvenue)) {
        return false;
    }
    cliquer(Ubienvenue, "bt_suivant");
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Uaccueil; })) {
        return false;
    }
    Uaccueil->close();
    return QTest::qWaitFor([] { return QApplication::activeWindow() == Ubienvenue; }) &&
           nomFocus() == QLatin1String("bt_suivant");
}

// Makes the window small enough for both scroll bars and puts them half-way, so that a key reaching its scroll area
// would move one of them; false when the bars do not come.
bool defilementAMiChemin(TForm* fenetre);
// Where the window's scroll bars stand, (horizontal, vertical).
QPoint positionDefilement(const TForm* fenetre);

// The base of every test of the program's windows: each test function starts with the program's window set freshly
// built, hidden as the program creates it (init()), and ends with it destroyed, every window gone (cleanup()), so
// that no test meets what another left. A test that must see the set end says so with detruireFenetres(); a test
// class that needs no window set at all derives from QObject instead. A class with an init() or cleanup() of its own
// calls these too.
class TestFenetres : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    // This test's window set.
    [[nodiscard]] EnsembleFenetres& ensemble() const;
    // Ends this test's window set now, its windows destroyed and their references cleared.
    void detruireFenetres();

private:
    std::unique_ptr<EnsembleFenetres> m_ensemble;
};

} // namespace outils
