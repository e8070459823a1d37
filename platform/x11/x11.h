#pragma once

// The X11 primitives the program and its desktop tests share: the connection Qt opened, atoms, window properties,
// and messages to the window manager (EWMH, ICCCM). Every function expects the xcb platform (connexion() not null).

#include <QList>
#include <QRect>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <xcb/xcb.h>

class QWidget;

namespace x11 {

// Qt's connection to the X server; null on another platform.
[[nodiscard]] xcb_connection_t* connexion();

// An atom: asked of the server once per connection, then known.
[[nodiscard]] xcb_atom_t atome(const char* nom);
// Asks the server for these atoms now, all at once, without waiting: their answers are read when one of them is first
// needed, by then most often arrived (over a remote display each question waited for costs a round trip).
void prevoirAtomes(std::initializer_list<const char*> noms);
// The names of atoms, e.g. of a window's _NET_WM_STATE, asked for together.
[[nodiscard]] QStringList nomsAtomes(const QList<quint32>& atomes);

[[nodiscard]] xcb_window_t racine();
[[nodiscard]] xcb_window_t identifiant(const QWidget* fenetre);

// A 32-bit property of a window (atoms, cardinals, window ids), empty when the window does not have it.
[[nodiscard]] QList<quint32> propriete(xcb_window_t fenetre, xcb_atom_t nom,
                                       xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY);
[[nodiscard]] QList<quint32> propriete(xcb_window_t fenetre, const char* nom);
// Several such properties read together, in one round trip to the server: every request goes out before the first
// answer is read. In the order asked.
struct Lecture {
    xcb_window_t fenetre;
    xcb_atom_t nom;
    xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY;
};
[[nodiscard]] QList<QList<quint32>> proprietes(const QList<Lecture>& lectures);
void ecrirePropriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QList<quint32>& valeurs);
// An 8-bit text property of a window (names), and writing one.
[[nodiscard]] QByteArray texte(xcb_window_t fenetre, xcb_atom_t nom);
void ecrireTexte(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QByteArray& octets);

// Whether the window manager says it supports an EWMH hint or state (_NET_SUPPORTED). The list is read once, and
// again only after a manager has changed it.
[[nodiscard]] bool gereParLeGestionnaire(const char* nom);
// Asks for that list now, if it is not known, without waiting: to send along with other questions.
void prevoirGestionnaire();

// Places and sizes a window (in the server's pixels); for a window not yet mapped, where the manager will take it from.
void configurer(xcb_window_t fenetre, const QRect& rectangle);

// Asks the window manager for a change as a taskbar or a pager does, by a message to the root window about one of the
// program's windows, e.g. ("_NET_WM_STATE", {1, maximised horizontally, vertically, 2}).
void demanderAuGestionnaire(xcb_window_t fenetre, const char* message, const QList<quint32>& donnees);

// The window the X server sends the keyboard to.
[[nodiscard]] xcb_window_t fenetreDuClavier();

// Sends what was asked to the server.
void envoyer();

// The density an X server at DISPLAY tells its clients to draw at: the logical dots per inch of its resources
// (Xft.dpi, which a desktop's settings daemon writes as it writes XSETTINGS' Xft/DPI) over 96, 1 where it tells
// none; empty where no server answers. On a connection of its own, opened and closed at once: it needs no Qt
// platform, and the program asks it before it chooses one.
[[nodiscard]] std::optional<double> densiteAnnoncee();

// A connection of its own to the X server, beside Qt's: to watch another program's windows as the server sees them
// (the desktop tests that launch the real program).
class Observateur {
public:
    Observateur();
    ~Observateur();
    Observateur(const Observateur&) = delete;
    Observateur& operator=(const Observateur&) = delete;

    [[nodiscard]] xcb_window_t racine() const { return m_racine; }
    [[nodiscard]] QList<quint32> propriete(xcb_window_t fenetre, const char* nom) const;
    [[nodiscard]] QByteArray texte(xcb_window_t fenetre, const char* nom) const;
    // Where a window's client area lies on the screen; empty while it is not on the screen.
    [[nodiscard]] QRect placeALEcran(xcb_window_t fenetre) const;

    // Asks the window manager for a change about another program's window, as demanderAuGestionnaire() does.
    void demanderAuGestionnaire(xcb_window_t fenetre, const char* message, const QList<quint32>& donnees);

    // From now on the server tells when that window leaves the screen or is destroyed.
    void suivre(xcb_window_t fenetre);
    struct Fin {
        xcb_window_t fenetre;
        bool detruite; // else taken off the screen
    };
    // What the server told of the windows followed since the last call, in order.
    [[nodiscard]] QList<Fin> fins();

private:
    xcb_connection_t* m_connexion;
    xcb_window_t m_racine;
};

} // namespace x11
