/*
 * Provides the tests' shared X connection, opened on first use, and a round trip through the
 * window manager.
 */
#include "outilsx11.h"

#include <QGuiApplication>

namespace x11 {

Observateur& serveur() {
    static Observateur observateur;
    return observateur;
}

bool gestionnaireAJour() {
    QWindow temoin;
    // Gives the window an id without showing it; four margins there mean the manager has answered.
    temoin.create();
    const auto id = static_cast<xcb_window_t>(temoin.winId());
    demanderAuGestionnaire(id, "_NET_REQUEST_FRAME_EXTENTS", {});
    return QTest::qWaitFor([id] { return serveur().propriete(id, "_NET_FRAME_EXTENTS").size() == 4; }, 5000);
}

} // namespace x11

namespace outils {

void TestFenetresX::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

} // namespace outils
