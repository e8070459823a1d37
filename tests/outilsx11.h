#pragma once

// Helpers for the tests that run on a real X server with a window manager (scripts/bureau_x.sh starts both): their
// base class, real key presses and mouse clicks sent through the server as a keyboard and a mouse send them (xdotool,
// through the XTEST extension), and the window manager's view of a window (its frame, its EWMH properties), over the
// program's own X11 primitives (x11.h).

#include "outilsfenetres.h"

#include <QCursor>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "x11.h"

namespace x11 {

// Whether the X server sends the keyboard to this window: the program may take a window for active before the window
// manager has given it the input focus, and keys sent meanwhile go elsewhere.
inline bool aLeClavier(const QWidget* fenetre) {
    const xcb_window_t id = identifiant(fenetre);
    const bool oui = fenetreDuClavier() == id;
    // The manager's own idea of the active window, which its key bindings (Alt+F4) act on, must agree.
    return oui && propriete(racine(), "_NET_ACTIVE_WINDOW").value(0, id) == id;
}

// The window's frame as the window manager draws it: its client rectangle widened by the _NET_FRAME_EXTENTS the
// manager announced (left, right, top, bottom); an empty rectangle while it has announced none.
inline QRect cadreAnnonce(const QWidget* fenetre) {
    const QList<quint32> marges = propriete(identifiant(fenetre), "_NET_FRAME_EXTENTS");
    if (marges.size() != 4) {
        return {};
    }
    const QRect client = fenetre->geometry();
    return client.adjusted(-int(marges[0]), -int(marges[2]), int(marges[1]), int(marges[3]));
}

// The frame once the window manager has drawn it and the window has settled in place (a window may still move once
// when its frame becomes known), and Qt's window knows it: the same for 200 ms; empty when it does not settle within
// 5 s. (QWidget::frameGeometry() follows only moves and resizes and may hold an older frame.)
inline QRect cadreStable(const QWidget* fenetre) {
    QRect dernier;
    int stable = 0;
    for (int essai = 0; essai < 100; ++essai) {
        const QRect cadre = cadreAnnonce(fenetre);
        stable = (!cadre.isEmpty() && cadre == dernier && cadre == fenetre->windowHandle()->frameGeometry())
                     ? stable + 1
                     : 0;
        if (stable >= 4) {
            return cadre;
        }
        dernier = cadre;
        QTest::qWait(50);
    }
    return {};
}

// Asks the window manager for a change about one of the program's windows as a taskbar or a pager does.
inline void demander(const QWidget* fenetre, const char* message, const QList<quint32>& donnees) {
    demanderAuGestionnaire(identifiant(fenetre), message, donnees);
}

// The user's actions on a window through the window manager: maximise or restore from the title bar, minimise,
// restore from a taskbar, close from a taskbar's menu.
inline void maximiser(const QWidget* fenetre, bool oui) {
    demander(fenetre, "_NET_WM_STATE",
             {oui ? 1u : 0u, atome("_NET_WM_STATE_MAXIMIZED_HORZ"), atome("_NET_WM_STATE_MAXIMIZED_VERT"), 2});
}
inline void minimiser(const QWidget* fenetre) {
    demander(fenetre, "WM_CHANGE_STATE", {3}); // IconicState
}
inline void ramener(const QWidget* fenetre) {
    demander(fenetre, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
}
inline void fermer(const QWidget* fenetre) {
    demander(fenetre, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

// The window manager's own account of a window's state (_NET_WM_STATE), e.g. "_NET_WM_STATE_HIDDEN".
inline bool etatAnnonce(const QWidget* fenetre, const char* etat) {
    return propriete(identifiant(fenetre), "_NET_WM_STATE").contains(atome(etat));
}

// The window manager's own account of whether the window is on the screen (1) or minimised (3) (WM_STATE).
inline quint32 etatGestionnaire(const QWidget* fenetre) {
    return propriete(identifiant(fenetre), "WM_STATE").value(0, 0);
}

// Restored, in Qt's account and in the manager's.
inline bool restauree(const QWidget* fenetre) {
    return fenetre->isVisible() && !fenetre->isMinimized() && etatGestionnaire(fenetre) == 1 &&
           !etatAnnonce(fenetre, "_NET_WM_STATE_HIDDEN");
}

inline bool reduite(const QWidget* fenetre) {
    return fenetre->isVisible() && fenetre->isMinimized() && etatGestionnaire(fenetre) == 3;
}

// Whether the manager lists the window among those it manages.
inline bool listee(const QWidget* fenetre) {
    return propriete(racine(), "_NET_CLIENT_LIST").contains(quint32(fenetre->winId()));
}

// The program's entries as a taskbar counts them: its windows that the manager lists and that do not ask to be left
// out of the taskbar.
inline QList<QWidget*> entreesDeLaBarre() {
    QList<QWidget*> entrees;
    const quint32 horsBarre = atome("_NET_WM_STATE_SKIP_TASKBAR");
    for (const quint32 id : propriete(racine(), "_NET_CLIENT_LIST")) {
        if (QWidget* fenetre = QWidget::find(id); fenetre && !propriete(id, "_NET_WM_STATE").contains(horsBarre)) {
            entrees << fenetre;
        }
    }
    return entrees;
}

// The whole program minimised from the welcome window, its other windows gone from the manager's list, then the
// welcome window restored as a taskbar restores it.
inline bool reduirePuisRamenerLeProgramme() {
    minimiser(Ubienvenue);
    const bool reduit = QTest::qWaitFor(
        [] { return reduite(Ubienvenue) && !listee(Uaccueil) && !listee(Uinsertion) && !listee(Usuppression); }, 5000);
    ramener(Ubienvenue);
    return reduit && QTest::qWaitFor([] { return restauree(Ubienvenue); }, 5000);
}

// Runs xdotool with these arguments: real key presses, clicks and window requests, sent through the X server as a
// keyboard, a mouse or a pager sends them. True once it has done all it was asked, within 10 s.
inline bool xdotool(const QStringList& arguments) {
    QProcess commande;
    commande.start(QStringLiteral("xdotool"), arguments);
    return commande.waitForFinished(10000) && commande.exitStatus() == QProcess::NormalExit && commande.exitCode() == 0;
}

// Real key presses to a window, e.g. {"KP_Enter"} or {"alt+F4"}, once the X server sends it the keyboard.
inline bool touches(const QWidget* fenetre, const QStringList& noms) {
    return QTest::qWaitFor([fenetre] { return aLeClavier(fenetre); }, 5000) &&
           xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + noms);
}

// For a test run once per Enter key: a column "touche" holding the key's name for xdotool, Enter then the keypad's.
inline void uneLigneParToucheEntree() {
    QTest::addColumn<QString>("touche");
    QTest::newRow("Entree") << "Return";
    QTest::newRow("Entree du pave") << "KP_Enter";
}

// A real click of a mouse button (1 left, 2 middle, 3 right) at a point of the screen.
inline bool clic(QPoint ecran, int bouton) {
    // xdotool's --sync waits until the pointer has moved: it would wait for ever if the pointer were there already.
    if (QCursor::pos() == ecran) {
        QCursor::setPos(ecran + QPoint(ecran.x() > 0 ? -1 : 1, 0));
    }
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                    QString::number(ecran.y()), QStringLiteral("click"), QString::number(bouton)});
}

// A real click at a point of a widget, once its window has settled where the server has it: the window manager may
// still send the size the window had before its frame was known after the program corrected it, and Qt, which takes
// the window for that size until the server's own account arrives, would place the point there. A click computed then
// lands outside the window (a right-click on the desktop opens the manager's menu, which keeps the pointer and the
// keyboard from every later test on that desktop).
inline bool clic(const QWidget* widget, QPoint point, int bouton) {
    return !cadreStable(widget->window()).isEmpty() && clic(widget->mapToGlobal(point), bouton);
}

} // namespace x11

namespace outils {

// The base of every desktop test: the window set of TestFenetres, on the xcb platform only.
class TestFenetresX : public TestFenetres {
    Q_OBJECT

protected slots:
    void initTestCase();
};

} // namespace outils
