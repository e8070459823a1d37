/*
 * Follows the user's presses on the seat and uses the latest to ask the compositor to bring a
 * window forward. suivreLeGestionnaire() must have run first: it binds the activation global and a
 * seat on Qt's connection, whose listeners then record each press's serial and surface in the
 * session. activer() trades that pair for a token, waits for it on a private queue, and activates
 * the target with it. Wherever a piece is lacking, it falls back on Qt's own activateWindow().
 */
#include "bureauwayland.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

// Qt's own objects (its connection, its seat, its windows' surfaces) are reached through its platform's native
// interface. The program's listeners of the seat are on Qt's event queue, which Qt dispatches as it reads its own
// events; its activation requests on a queue of their own, each waited for on its own.
struct SessionWayland {
    // Qt's connection, borrowed: the destructor below must not close it.
    wl_display* affichage = nullptr;
    wl_seat* siege = nullptr;
    wl_event_queue* file = nullptr;
    xdg_activation_v1* activation = nullptr;
    wl_pointer* pointeur = nullptr;
    wl_keyboard* clavier = nullptr;
    // The surface under the pointer and the one with the keyboard's focus, each kept from its
    // enter event to its leave event. They are Qt's surfaces, held as plain addresses without
    // ownership.
    wl_surface* sousLePointeur = nullptr;
    wl_surface* sousLeClavier = nullptr;
    uint32_t serie = 0;                 // the user's last press, of a key or of a mouse button
    wl_surface* surfaceAppui = nullptr; // the surface it went to
    // The answer to the activation request under way, written by jetonRecu(); empty means that
    // none came.
    QByteArray jeton;

    // The queue goes last: libwayland wants the objects attached to a queue destroyed before the
    // queue itself. All of it needs the connection still open.
    ~SessionWayland() {
        if (pointeur) {
            wl_pointer_destroy(pointeur);
        }
        if (clavier) {
            wl_keyboard_destroy(clavier);
        }
        if (activation) {
            xdg_activation_v1_destroy(activation);
        }
        if (siege) {
            wl_seat_destroy(siege);
        }
        if (file) {
            wl_event_queue_destroy(file);
        }
    }
};

namespace {

SessionWayland* session(void* donnees) {
    return static_cast<SessionWayland*>(donnees);
}

// Asks for a resource of the given window, or of the whole platform when there is none. Null when
// Qt has no native interface to offer, which callers take as "not available here".
void* natif(const char* ressource, QWindow* fenetre = nullptr) {
    QPlatformNativeInterface* natifs = QGuiApplication::platformNativeInterface();
    if (!natifs) {
        return nullptr;
    }
    return fenetre ? natifs->nativeResourceForWindow(ressource, fenetre)
                   : natifs->nativeResourceForIntegration(ressource);
}

// What the seat tells, of which the presses and the surfaces they go to are kept.
void pointeurEntre(void* d, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
    session(d)->sousLePointeur = surface;
}
void pointeurSort(void* d, wl_pointer*, uint32_t, wl_surface*) {
    session(d)->sousLePointeur = nullptr;
}
void pointeurBouge(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
// Only a press counts. Recording the release too would replace the serial by the one compositors
// may refuse. Serial and surface are set together, since activer() sends them as a pair describing
// one event.
void pointeurBouton(void* d, wl_pointer*, uint32_t serie, uint32_t, uint32_t, uint32_t etat) {
    if (etat == WL_POINTER_BUTTON_STATE_PRESSED) {
        session(d)->serie = serie;
        session(d)->surfaceAppui = session(d)->sousLePointeur;
    }
}
void pointeurAxe(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void pointeurCadre(void*, wl_pointer*) {}
void pointeurSource(void*, wl_pointer*, uint32_t) {}
void pointeurArret(void*, wl_pointer*, uint32_t, uint32_t) {}
void pointeurCran(void*, wl_pointer*, uint32_t, int32_t) {}
// The entries follow the protocol's order of events, and libwayland calls them without a fallback,
// so even ignored events need a function. The seat is bound at version 5 at most, so events added
// to the pointer later are not sent; the last two entries share a function because their
// signatures match.
const wl_pointer_listener ecoutePointeur = {pointeurEntre, pointeurSort,   pointeurBouge, pointeurBouton, pointeurAxe,
                                            pointeurCadre, pointeurSource, pointeurArret, pointeurCran,   pointeurCran};

void clavierDisposition(void*, wl_keyboard*, uint32_t, int32_t descripteur, uint32_t) {
    ::close(descripteur); // Qt reads the keymap from its own keyboard
}
void clavierEntre(void* d, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
    session(d)->sousLeClavier = surface;
}
void clavierSort(void* d, wl_keyboard*, uint32_t, wl_surface*) {
    session(d)->sousLeClavier = nullptr;
}
// As for the buttons, key releases are ignored; the surface is the one that has the keyboard's
// focus at the time of the press.
void clavierTouche(void* d, wl_keyboard*, uint32_t serie, uint32_t, uint32_t, uint32_t etat) {
    if (etat == WL_KEYBOARD_KEY_STATE_PRESSED) {
        session(d)->serie = serie;
        session(d)->surfaceAppui = session(d)->sousLeClavier;
    }
}
void clavierModificateurs(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void clavierRepetition(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener ecouteClavier = {clavierDisposition, clavierEntre,         clavierSort,
                                            clavierTouche,      clavierModificateurs, clavierRepetition};

// The compositor may send this again when devices come and go; the null checks keep a second
// pointer or keyboard from being made. Both new objects inherit the seat's queue, so their events
// are dispatched by Qt too.
void capacites(void* d, wl_seat* siege, uint32_t quoi) {
    SessionWayland* s = session(d);
    if ((quoi & WL_SEAT_CAPABILITY_POINTER) && !s->pointeur) {
        s->pointeur = wl_seat_get_pointer(siege);
        wl_pointer_add_listener(s->pointeur, &ecoutePointeur, s);
    }
    if ((quoi & WL_SEAT_CAPABILITY_KEYBOARD) && !s->clavier) {
        s->clavier = wl_seat_get_keyboard(siege);
        wl_keyboard_add_listener(s->clavier, &ecouteClavier, s);
    }
}
void nomSiege(void*, wl_seat*, const char*) {}
const wl_seat_listener ecouteSiege = {capacites, nomSiege};

// Called once for each global the compositor offers, during the round trip of
// suivreLeGestionnaire(). The first of each kind is kept; a global that is not offered leaves its
// pointer null, which activer() tests.
void annonce(void* d, wl_registry* registre, uint32_t nom, const char* interface, uint32_t version) {
    SessionWayland* s = session(d);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !s->activation) {
        s->activation =
            static_cast<xdg_activation_v1*>(wl_registry_bind(registre, nom, &xdg_activation_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !s->siege) {
        // The first seat, Qt's: an object of the program's own for it, on Qt's queue, told its capabilities (a seat
        // is asked for a pointer or a keyboard only once it has one).
        s->siege = static_cast<wl_seat*>(wl_registry_bind(registre, nom, &wl_seat_interface, std::min(version, 5u)));
        // A bound object inherits the registry's queue, here the private one, which is dispatched
        // only during round trips. A null queue means the connection's default one: without this
        // the presses would wait there unread.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(s->siege), nullptr);
        wl_seat_add_listener(s->siege, &ecouteSiege, s);
    }
}
void retrait(void*, wl_registry*, uint32_t) {}
const wl_registry_listener ecouteRegistre = {annonce, retrait};

void jetonRecu(void* d, xdg_activation_token_v1*, const char* jeton) {
    // Copied, as the string belongs to the event and does not outlive this call.
    session(d)->jeton = QByteArray(jeton);
}
const xdg_activation_token_v1_listener ecouteJeton = {jetonRecu};

} // namespace

// Defined here, where SessionWayland is complete: the unique_ptr could not destroy it from the
// header, which only declares it.
BureauWayland::BureauWayland() = default;
BureauWayland::~BureauWayland() = default;

BureauWayland& BureauWayland::instance() {
    static BureauWayland bureau;
    return bureau;
}

// Does its work once for each application object. The object is noted before the connection is
// looked for, so a platform without a Wayland connection is not asked again.
void BureauWayland::suivreLeGestionnaire() {
    static const QCoreApplication* suiviPar = nullptr;
    if (suiviPar == QCoreApplication::instance()) {
        return;
    }
    suiviPar = QCoreApplication::instance();
    auto* affichage = static_cast<wl_display*>(natif("wl_display"));
    if (!affichage) {
        return;
    }
    m_session = std::make_unique<SessionWayland>();
    m_session->affichage = affichage;
    m_session->file = wl_display_create_queue(affichage);
    wl_registry* registre = wl_display_get_registry(affichage);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(registre), m_session->file);
    wl_registry_add_listener(registre, &ecouteRegistre, m_session.get());
    // Blocks until the compositor has listed its globals, dispatching the private queue alone, so
    // that none of Qt's own handlers run in the middle of this method.
    wl_display_roundtrip_queue(affichage, m_session->file);
    wl_registry_destroy(registre);
    // The bind requests made by annonce() during the round trip may still be in the buffer; they
    // must leave for the seat to tell its capabilities.
    wl_display_flush(affichage);
    // Let go before Qt closes its connection.
    qAddPostRoutine([] { instance().m_session.reset(); });
}

// The press must have gone to one of the program's windows still there (a surface destroyed since is no longer one).
static bool surfaceDuProgramme(const wl_surface* surface) {
    // The address is only compared, not followed, so one that is no longer valid does no harm
    // here. Windows without a platform handle have no surface to compare.
    const auto fenetres = QGuiApplication::topLevelWindows();
    return surface && std::any_of(fenetres.cbegin(), fenetres.cend(), [surface](QWindow* fenetre) {
               return fenetre->handle() && natif("surface", fenetre) == surface;
           });
}

// Needs the session, both globals, a surface for the target and a press on a surface still the
// program's. A null session, as on another platform, is enough to take the fallback.
void BureauWayland::activer(QWidget* fenetre) {
    SessionWayland* s = m_session.get();
    QWindow* cible = fenetre->windowHandle();
    auto* surfaceCible = cible && cible->handle() ? static_cast<wl_surface*>(natif("surface", cible)) : nullptr;
    if (!s || !s->activation || !s->siege || !surfaceCible || !surfaceDuProgramme(s->surfaceAppui)) {
        fenetre->activateWindow();
        return;
    }
    xdg_activation_token_v1* demande = xdg_activation_v1_get_activation_token(s->activation);
    xdg_activation_token_v1_add_listener(demande, &ecouteJeton, s);
    xdg_activation_token_v1_set_serial(demande, s->serie, s->siege);
    xdg_activation_token_v1_set_surface(demande, s->surfaceAppui);
    const QByteArray application = QGuiApplication::desktopFileName().toUtf8();
    if (!application.isEmpty()) {
        xdg_activation_token_v1_set_app_id(demande, application.constData());
    }
    xdg_activation_token_v1_commit(demande);
    // Emptied before the wait: a token left from an earlier call would otherwise pass for this
    // one's answer.
    s->jeton.clear();
    // The request object inherits the private queue through the activation global, so jetonRecu()
    // runs inside this call. A token that has not come by its end counts as refused.
    wl_display_roundtrip_queue(s->affichage, s->file);
    xdg_activation_token_v1_destroy(demande);
    if (s->jeton.isEmpty()) {
        fenetre->activateWindow();
        return;
    }
    xdg_activation_v1_activate(s->activation, s->jeton.constData(), surfaceCible);
    wl_display_flush(s->affichage);
}

// True for a window that Qt holds as shown and that has a platform window, yet is not exposed. One
// that the program hid itself fails the first test, and one not created yet has no handle.
bool BureauWayland::retireeSansLeDire(const QWidget* fenetre) const {
    const QWindow* fenetreQt = fenetre->windowHandle();
    return fenetre->isVisible() && fenetreQt && fenetreQt->handle() && !fenetreQt->isExposed();
}
