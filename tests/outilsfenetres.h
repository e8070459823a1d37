#pragma once

// Helpers shared by the window tests: a test main that runs inside the program's own
// application object, and short ways to reach and activate windows and their controls.

#include "ensemblefenetres.h"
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
