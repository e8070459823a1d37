#pragma once

// Helpers shared by the window tests: a test main that runs inside the program's own
// application object, and short ways to reach and activate windows and their controls.

#include "accueil.h"
#include "bienvenue.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tform.h"

#include <QApplication>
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

// A window by the name of its reference, with or without its leading U ("Uaccueil" or "accueil").
inline TForm* fenetreParNom(const QString& nom) {
    const QString court = nom.startsWith(QLatin1Char('U')) ? nom.mid(1) : nom;
    if (court == QLatin1String("bienvenue")) {
        return Ubienvenue;
    }
    if (court == QLatin1String("accueil")) {
        return Uaccueil;
    }
    if (court == QLatin1String("insertion")) {
        return Uinsertion;
    }
    return Usuppression;
}

// Shows and activates a window the way the program does, and waits until it is active.
inline bool activer(TForm* fenetre) {
    fenetre->Show();
    QApplication::setActiveWindow(fenetre);
    return QTest::qWaitForWindowActive(fenetre);
}

// The object name of the focused control of the active window, empty when none has it.
inline QString nomFocus() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A fresh window set for each test; destroying it ends with all windows gone.
struct Fenetres {
    Fenetres() : ensemble(std::make_unique<EnsembleFenetres>(*TApplication::instance())) {}
    std::unique_ptr<EnsembleFenetres> ensemble;
};

} // namespace outils
