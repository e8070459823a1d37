#pragma once

// Helpers shared by the window tests: a test main that runs inside the program's own application object, a fresh
// window set per test, one way to reach a window as the user does, and lookups of windows and controls that fail
// the test when the name is unknown.

#include "outilsdialogues.h"

#include "accueil.h"
#include "bienvenue.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tbitbtn.h"
#include "tform.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <utility>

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

// A window by the name of its reference, with or without its leading U ("Uaccueil" or "accueil"); an unknown name
// stops the test.
inline TForm* fenetreParNom(const QString& nom) {
    const QString court = nom.startsWith(QLatin1Char('U')) ? nom.mid(1) : nom;
    const std::pair<const char*, TForm*> fenetres[] = {
        {"bienvenue", Ubienvenue}, {"accueil", Uaccueil}, {"insertion", Uinsertion}, {"suppression", Usuppression}};
    for (const auto& [nomFenetre, fenetre] : fenetres) {
        if (court == QLatin1String(nomFenetre)) {
            return fenetre;
        }
    }
    qFatal("no window named %s", qPrintable(nom));
}

// Shows and activates a window as the program's Show does, and waits until it is active. For tests of showing
// itself; a test that only needs a window on screen reaches it with atteindre().
inline bool activer(TForm* fenetre) {
    fenetre->Show();
    QApplication::setActiveWindow(fenetre);
    return QTest::qWaitForWindowActive(fenetre);
}

// Reaches a window as the user does: the welcome window as the program opens it, SUIVANT for the home window, then
// REMPLIR or SUPPRIMER there for the entry or the removal window. True once that window is the active one.
inline bool atteindre(TForm* fenetre) {
    if (!activer(Ubienvenue)) {
        return false;
    }
    const auto cliquer = [](TForm* sur, const char* bouton, TForm* attendue) {
        QTest::mouseClick(controle<TBitBtn>(sur, QString::fromLatin1(bouton)), Qt::LeftButton);
        QApplication::setActiveWindow(attendue); // what the window manager does for the window just raised
        return QTest::qWaitForWindowActive(attendue);
    };
    if (fenetre == Ubienvenue) {
        return true;
    }
    if (!cliquer(Ubienvenue, "bt_suivant", Uaccueil)) {
        return false;
    }
    if (fenetre == Uinsertion) {
        return cliquer(Uaccueil, "bt_inserer", Uinsertion);
    }
    if (fenetre == Usuppression) {
        return cliquer(Uaccueil, "bt_supprimer", Usuppression);
    }
    return true;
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
    QTest::mouseClick(controle<TBitBtn>(Ubienvenue, QStringLiteral("bt_suivant")), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Uaccueil; })) {
        return false;
    }
    Uaccueil->close();
    return QTest::qWaitFor([] { return QApplication::activeWindow() == Ubienvenue; }) &&
           nomFocus() == QLatin1String("bt_suivant");
}

// A fresh window set for each test; destroying it ends with all windows gone.
struct Fenetres {
    Fenetres() : ensemble(std::make_unique<EnsembleFenetres>(*TApplication::instance())) {}
    std::unique_ptr<EnsembleFenetres> ensemble;
};

} // namespace outils
