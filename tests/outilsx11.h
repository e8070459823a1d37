#pragma once

// Helpers for the tests that run on a real X server with a window manager (scripts/bureau_x.sh starts both): their
// base class, real key presses and mouse clicks sent through the server as a keyboard and a mouse send them (xdotool,
// through the XTEST extension), and the window manager's view of a window (its frame, its EWMH properties) as the
// server gives it to a connection of the test's own, over the program's own X11 primitives (x11.h).

#include "outilsfenetres.h"

#include <QApplication>
#include <QCursor>
#include <QMargins>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "x11.h"

namespace x11 {

// The test's own connection to the X server: what it reads there is what any other client (a taskbar, a pager) sees,
// not the program's account of its windows.
Observateur& serveur();

// Whether the X server sends the keyboard to this window: the program may take a window for active before the window
// manager has given it the input focus, and keys sent meanwhile go elsewhere.
inline bool aLeClavier(const QWidget* fenetre) {
    const xcb_window_t id = identifiant(fenetre);
    const bool oui = fenetreDuClavier() == id;
    // The manager's own idea of the active window, which its key bindings (Alt+F4) act on, must agree.
    return oui && propriete(racine(), "_NET_ACTIVE_WINDOW").value(0, id) == id;
}

// The margins of the frame the window manager announces around the window (_NET_FRAME_EXTENTS: left, right, top,
// bottom); empty while it has announced none.
inline QMargins margesAnnoncees(const QWidget* fenetre) {
    const QList<quint32> marges = serveur().propriete(identifiant(fenetre), "_NET_FRAME_EXTENTS");
    if (marges.size() != 4) {
        return {};
    }
    return {int(marges[0]), int(marges[2]), int(marges[1]), int(marges[3])};
}

// The window's frame as the X server has it: where its client area lies on the screen, widened by the frame's margins
// that the manager announced; an empty rectangle while it is not on the screen or the manager has announced none.
inline QRect cadreAnnonce(const QWidget* fenetre) {
    const QMargins marges = margesAnnoncees(fenetre);
    const QRect client = serveur().placeALEcran(identifiant(fenetre));
    return marges.isNull() || client.isEmpty() ? QRect() : client.marginsAdded(marges);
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

// The window manager's own account of a window's state (_NET_WM_STATE), e.g. "_NET_WM_STATE_HIDDEN". Once the
// window is mapped only the manager writes it, the program asking.
inline bool etatAnnonce(const QWidget* fenetre, const char* etat) {
    return serveur().propriete(identifiant(fenetre), "_NET_WM_STATE").contains(atome(etat));
}

// The window manager's own account of whether the window is on the screen (1) or minimised (3) (WM_STATE).
inline quint32 etatGestionnaire(const QWidget* fenetre) {
    return serveur().propriete(identifiant(fenetre), "WM_STATE").value(0, 0);
}

// True once the window manager has handled every request the program sent it before, and the program's windows that
// it let go: the manager takes its events one after the other, in the order the server sends them, and this request
// goes out on the program's own connection after the others; the manager answers it by writing a property of a window
// of the test's own, a window never shown, which asks the frame it would have (_NET_REQUEST_FRAME_EXTENTS). False
// when the manager does not answer within 5 s.
bool gestionnaireAJour();

// Restored, in Qt's account and in the manager's.
inline bool restauree(const QWidget* fenetre) {
    return fenetre->isVisible() && !fenetre->isMinimized() && etatGestionnaire(fenetre) == 1 &&
           !etatAnnonce(fenetre, "_NET_WM_STATE_HIDDEN");
}

// Minimised, in the manager's account and in Qt's: the program's and the one Qt has read from the window system (the
// program may have put a window it shows back in the state it was hidden in before the manager has minimised it).
inline bool reduite(const QWidget* fenetre) {
    return fenetre->isVisible() && fenetre->isMinimized() &&
           fenetre->windowHandle()->windowStates().testFlag(Qt::WindowMinimized) && etatGestionnaire(fenetre) == 3;
}

// Whether the manager lists the window among those it manages.
inline bool listee(const QWidget* fenetre) {
    return serveur().propriete(serveur().racine(), "_NET_CLIENT_LIST").contains(quint32(fenetre->winId()));
}

// Hidden by the program and let go by the window manager: no longer listed, and all the manager does as it lets a
// window go done (it drops the window's states), as it is before a user could show the window again. False when that
// does not come within 5 s.
inline bool retiree(const QWidget* fenetre) {
    return QTest::qWaitFor([fenetre] { return fenetre->isHidden() && !listee(fenetre); }, 5000) && gestionnaireAJour();
}

// The program's entries as a taskbar counts them: its windows that the manager lists and that the manager does not
// leave out of the taskbar.
inline QList<QWidget*> entreesDeLaBarre() {
    QList<QWidget*> entrees;
    const quint32 horsBarre = atome("_NET_WM_STATE_SKIP_TASKBAR");
    for (const quint32 id : serveur().propriete(serveur().racine(), "_NET_CLIENT_LIST")) {
        if (QWidget* fenetre = QWidget::find(id);
            fenetre && !serveur().propriete(id, "_NET_WM_STATE").contains(horsBarre)) {
            entrees << fenetre;
        }
    }
    return entrees;
}

// Whether the window manager lets the user minimise a window kept out of the taskbar (EWMH leaves it to the manager
// which actions it allows a window): asked once, of a window of the test's own mapped out of the taskbar. Where it does
// not, the program lists each of its windows in the taskbar, so that each can be minimised and reached.
bool minimisableHorsBarre();

// The taskbar entries the program is to have with these windows of it on the screen, among them these minimised on
// their own: the welcome window's and the minimised windows', or each window's where the manager would let no window
// out of the taskbar be minimised.
inline QSet<QWidget*> entreesPrevues(const QList<QWidget*>& aLEcran, const QList<QWidget*>& reduites) {
    QSet<QWidget*> prevues{Ubienvenue};
    for (QWidget* fenetre : minimisableHorsBarre() ? reduites : aLEcran) {
        prevues << fenetre;
    }
    return prevues;
}

// The program's entries as entreesDeLaBarre() counts them, in no particular order, once the window manager has handled
// what the program asked it; a null entry when the manager does not answer.
inline QSet<QWidget*> entreesAJour() {
    if (!gestionnaireAJour()) {
        return {nullptr};
    }
    const QList<QWidget*> liste = entreesDeLaBarre();
    return {liste.cbegin(), liste.cend()};
}

// The actions the window manager allows the window (_NET_WM_ALLOWED_ACTIONS), by name: "_NET_WM_ACTION_MINIMIZE"...
inline QStringList actionsPermises(const QWidget* fenetre) {
    return nomsAtomes(serveur().propriete(identifiant(fenetre), "_NET_WM_ALLOWED_ACTIONS"));
}

// The whole program minimised from the welcome window, its other windows let go by the manager, then the welcome
// window restored as a taskbar restores it.
inline bool reduirePuisRamenerLeProgramme() {
    minimiser(Ubienvenue);
    const bool reduit =
        QTest::qWaitFor(
            [] { return reduite(Ubienvenue) && !listee(Uaccueil) && !listee(Uinsertion) && !listee(Usuppression); },
            5000) &&
        gestionnaireAJour();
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

// A real click at a point of a widget, once its window has settled where the server has it, placed from where the
// server has the window: the window manager may still send the size the window had before its frame was known after
// the program corrected it. A click computed from a place the window is leaving lands outside it (a right-click on the
// desktop opens the manager's menu, which keeps the pointer and the keyboard from every later test on that desktop).
inline bool clic(const QWidget* widget, QPoint point, int bouton) {
    const QWidget* fenetre = widget->window();
    if (cadreStable(fenetre).isEmpty()) {
        return false;
    }
    const QRect client = serveur().placeALEcran(identifiant(fenetre));
    return !client.isEmpty() && clic(client.topLeft() + widget->mapTo(fenetre, point), bouton);
}

// The active window for the X server (it has the keyboard), for the window manager and for Qt alike.
inline bool active(const QWidget* fenetre) {
    return aLeClavier(fenetre) && QApplication::activeWindow() == fenetre;
}

// Reaches a window as the user does on a desktop: the welcome window shown as the program starts it, which the window
// manager activates, then real clicks on SUIVANT for the home window and on REMPLIR or SUPPRIMER there, each window
// opened activated by the manager as the program asks. True once the window reached is the active one.
inline bool atteindre(TForm* fenetre) {
    const auto activee = [](const QWidget* f) {
        return QTest::qWaitFor([f] { return active(f); }, 5000);
    };
    const auto ouvrir = [&activee](TForm* sur, const char* bouton, TForm* attendue) {
        const QWidget* b = outils::controle<TBitBtn>(sur, QString::fromLatin1(bouton));
        return clic(b, b->rect().center(), 1) && activee(attendue);
    };
    Ubienvenue->Show();
    return activee(Ubienvenue) && outils::cheminDepuisBienvenue(fenetre, ouvrir);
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
