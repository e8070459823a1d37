/*
 * Questions the window manager through short-lived windows of the test's own and reads its
 * answers, written as window properties, over one connection to the X server shared by all
 * callers.
 */
#include "outilsx11.h"

#include <QGuiApplication>
#include <QWindow>

namespace x11 {

// Built on the first call, then kept until the process exits.
Observateur& serveur() {
    static Observateur observateur;
    return observateur;
}

// A new window for each call, so an answer left from an earlier request cannot pass for this one.
bool gestionnaireAJour() {
    QWindow temoin;
    temoin.create();
    const auto id = static_cast<xcb_window_t>(temoin.winId());
    demanderAuGestionnaire(id, "_NET_REQUEST_FRAME_EXTENTS", {});
    return QTest::qWaitFor([id] { return serveur().propriete(id, "_NET_FRAME_EXTENTS").size() == 4; }, 5000);
}

bool minimisableHorsBarre() {
    static const bool minimisable = [] {
        QWindow temoin;
        temoin.setGeometry(0, 0, 64, 64);
        temoin.create();
        const auto id = static_cast<xcb_window_t>(temoin.winId());
        // Written before the window is shown, because once it is mapped the state is the manager's
        // to write.
        ecrirePropriete(id, atome("_NET_WM_STATE"), XCB_ATOM_ATOM, {atome("_NET_WM_STATE_SKIP_TASKBAR")});
        temoin.show();
        QList<quint32> actions;
        if (!QTest::qWaitFor(
                [&] {
                    actions = serveur().propriete(id, "_NET_WM_ALLOWED_ACTIONS");
                    return !actions.isEmpty();
                },
                5000)) {
            qFatal("the window manager lists no allowed actions");
        }
        // The manager may write them more than once as it takes the window in: its last word.
        if (!gestionnaireAJour()) {
            qFatal("the window manager does not answer");
        }
        actions = serveur().propriete(id, "_NET_WM_ALLOWED_ACTIONS");
        // Without this state the actions read would be those of an ordinary window.
        if (!serveur().propriete(id, "_NET_WM_STATE").contains(atome("_NET_WM_STATE_SKIP_TASKBAR"))) {
            qFatal("the window manager did not keep the window out of the taskbar");
        }
        temoin.destroy();
        return actions.contains(atome("_NET_WM_ACTION_MINIMIZE"));
    }();
    return minimisable;
}

} // namespace x11

namespace outils {

// A failure here makes Qt Test skip the class's test functions.
void TestFenetresX::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

} // namespace outils
