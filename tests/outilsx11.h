#pragma once

// Helpers for the tests that run on a real X server with a window manager (scripts/bureau_x.sh starts both): real
// key presses and mouse clicks sent through the server as a keyboard and a mouse send them (xdotool, through the
// XTEST extension), and the window manager's view of a window (its frame, its EWMH properties), over the program's
// own X11 primitives (x11.h).

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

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

// The user moves a window, as a pager does: its outer frame's top-left corner to a point of the screen.
inline void deplacer(const QWidget* fenetre, QPoint coin) {
    enum : quint32 { NordOuest = 1, AvecX = 1 << 8, AvecY = 1 << 9, SourcePager = 2 << 12 };
    demander(fenetre, "_NET_MOVERESIZE_WINDOW",
             {NordOuest | AvecX | AvecY | SourcePager, quint32(coin.x()), quint32(coin.y()), 0, 0});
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

// The whole program minimised from its main window, its other windows gone from the manager's list, then the main
// window restored as a taskbar restores it.
inline bool reduirePuisRamenerLeProgramme(const QWidget* principale, const QList<const QWidget*>& autres) {
    minimiser(principale);
    const bool reduit = QTest::qWaitFor(
        [&] {
            return reduite(principale) &&
                   std::none_of(autres.cbegin(), autres.cend(), [](auto f) { return listee(f); });
        },
        5000);
    ramener(principale);
    return reduit && QTest::qWaitFor([principale] { return restauree(principale); }, 5000);
}

// Sends real key presses to a window, e.g. {"KP_Enter"} or {"alt+F4"}, once the X server sends it the keyboard.
inline bool touches(const QWidget* fenetre, const QStringList& noms) {
    if (!QTest::qWaitFor([fenetre] { return aLeClavier(fenetre); }, 5000)) {
        return false;
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + noms);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// A real click of a mouse button (1 left, 3 right) at a point of the screen.
inline bool clic(QPoint ecran, int bouton) {
    // xdotool's --sync waits until the pointer has moved: it would wait for ever if the pointer were there already.
    if (QCursor::pos() == ecran) {
        QCursor::setPos(ecran + QPoint(ecran.x() > 0 ? -1 : 1, 0));
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                   QString::number(ecran.y()), QStringLiteral("click"), QString::number(bouton)});
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Runs an action once a modal window (a question, an error box) is open and active: the code under test is then
// inside the modal window's own event loop.
inline void quandModale(std::function<void(QWidget*)> action) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(20);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale->isVisible() && QApplication::activeWindow() == modale) {
            minuterie->stop();
            minuterie->deleteLater();
            action(modale);
        }
    });
    minuterie->start();
}

// Runs an action once a popup menu is open (a context menu may run a loop of its own until it closes).
inline void quandMenu(std::function<void(QMenu*)> action) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(20);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            minuterie->stop();
            minuterie->deleteLater();
            action(menu);
        }
    });
    minuterie->start();
}

} // namespace x11
