/*
 * Fetches a selection's text by having its owner convert it into a property of a small private
 * window, then reading that property back. texteDeSelection drives the exchange: it notes the
 * owner, sends the request, lets attendre watch for the answer and has lire fetch and delete the
 * value. A value sent in increments goes through the same two helpers in a loop, one piece a turn.
 * The connection, window and atoms live in one static Demandeur shared by successive calls.
 */
#include "selectionx11.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace x11 {

namespace {

// How often the owner is checked while it is waited for.
constexpr int PasMs = 10;

// Replies and events from xcb are allocated with malloc and belong to the caller, so they go back
// through free, not delete.
struct Liberer {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reponse = std::unique_ptr<T, Liberer>;

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    const Reponse<xcb_intern_atom_reply_t> reponse(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr));
    return reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A failed request also gives XCB_WINDOW_NONE, so attendre takes it for a departed owner.
xcb_window_t proprietaire(xcb_connection_t* c, xcb_atom_t selection) {
    const Reponse<xcb_get_selection_owner_reply_t> reponse(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reponse ? reponse->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// The connection and the window the owner answers to, kept for the whole run.
struct Demandeur {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t fenetre = XCB_WINDOW_NONE;
    xcb_atom_t propriete = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;

    Demandeur() {
        // The window and atoms stay at none here; texteDeSelection tests the same error before it
        // uses them.
        if (xcb_connection_has_error(c)) {
            return;
        }
        const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        fenetre = xcb_generate_id(c);
        // Without this mask the server would not report the new property values that announce each
        // increment.
        const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, fenetre, ecran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &masque);
        propriete = atome(c, "_COMMANDE_COLLER");
        utf8 = atome(c, "UTF8_STRING");
        incr = atome(c, "INCR");
    }
};

// The next event for the window, if one comes within PasMs.
Reponse<xcb_generic_event_t> evenement(xcb_connection_t* c) {
    // Looked at before the socket: an event xcb has already read into its queue would not wake
    // poll().
    if (xcb_generic_event_t* deja = xcb_poll_for_event(c)) {
        return Reponse<xcb_generic_event_t>(deja);
    }
    pollfd attente{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&attente, 1, PasMs);
    return Reponse<xcb_generic_event_t>(xcb_poll_for_event(c));
}

// Waits for the event `accepte` takes, as long as the owner stays and speaks within the delay; false otherwise.
template <class Accepte>
bool attendre(xcb_connection_t* c, xcb_atom_t selection, xcb_window_t qui, int delaiMs, Accepte accepte) {
    // Started once and not restarted by events that `accepte` turns down. Each call has its own
    // delay, so with 5000 ms every increment may take up to that long.
    QElapsedTimer silence;
    silence.start();
    while (!xcb_connection_has_error(c)) {
        if (const Reponse<xcb_generic_event_t> lu = evenement(c)) {
            if (accepte(lu.get())) {
                return true;
            }
            continue;
        }
        // Reached when a turn brought no event, so about every 10 ms. A different owner counts as
        // a departed one, since the request went to `qui`.
        if (proprietaire(c, selection) != qui || silence.elapsed() > delaiMs) {
            // What came before the answer about the owner was read with it: the owner may have said its last word.
            while (const Reponse<xcb_generic_event_t> lu{xcb_poll_for_queued_event(c)}) {
                if (accepte(lu.get())) {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

// The property's value, read in pieces, then deleted; its type.
QByteArray lire(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t propriete, xcb_atom_t* type) {
    // Each request takes at most 1 << 18 units of 4 bytes, that is 1 MiB: a value of 2.5 MiB is
    // read at offsets 0, 262144 and 524288.
    QByteArray valeur;
    uint32_t decalage = 0; // in 32-bit units
    for (;;) {
        const Reponse<xcb_get_property_reply_t> reponse(xcb_get_property_reply(
            c, xcb_get_property(c, 0, fenetre, propriete, XCB_GET_PROPERTY_TYPE_ANY, decalage, 1 << 18), nullptr));
        if (!reponse) {
            break;
        }
        *type = reponse->type;
        const int longueur = xcb_get_property_value_length(reponse.get());
        valeur.append(static_cast<const char*>(xcb_get_property_value(reponse.get())), longueur);
        if (reponse->bytes_after == 0 || longueur == 0) {
            break;
        }
        decalage += uint32_t(longueur) / 4;
    }
    // In an incremental transfer this deletion is what tells the owner to write the next piece, so
    // it comes only after the whole value is read.
    xcb_delete_property(c, fenetre, propriete);
    xcb_flush(c);
    return valeur;
}

} // namespace

std::optional<QString> texteDeSelection(const char* nomSelection, int delaiMs) {
    static Demandeur demandeur;
    xcb_connection_t* c = demandeur.c;
    if (xcb_connection_has_error(c)) {
        return std::nullopt;
    }
    const xcb_atom_t selection = atome(c, nomSelection);
    const xcb_window_t qui = proprietaire(c, selection);
    if (qui == XCB_WINDOW_NONE) {
        return QString();
    }
    // Clears what an earlier exchange may have left, so that lire cannot return an old value.
    xcb_delete_property(c, demandeur.fenetre, demandeur.propriete);
    xcb_convert_selection(c, demandeur.fenetre, selection, demandeur.utf8, demandeur.propriete, XCB_CURRENT_TIME);
    xcb_flush(c);
    xcb_atom_t rendue = XCB_ATOM_NONE;
    const bool repondu = attendre(c, selection, qui, delaiMs, [&](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY) {
            return false;
        }
        const auto* notification = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
        rendue = notification->property;
        return notification->requestor == demandeur.fenetre;
    });
    if (!repondu) {
        return QString();
    }
    // A notification without a property is the owner's refusal, unlike silence, which gives an
    // empty text above.
    if (rendue == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_atom_t type = XCB_ATOM_NONE;
    QByteArray texte = lire(c, demandeur.fenetre, demandeur.propriete, &type);
    if (type == demandeur.incr) {
        // In increments (ICCCM 2.7.2): each piece comes as a new value once the last one is deleted; an empty piece
        // ends it.
        texte.clear();
        for (;;) {
            // Deleting the property in lire also raises a PropertyNotify on this window; the test
            // on the state skips it and keeps only the owner's writes.
            const bool piece = attendre(c, selection, qui, delaiMs, [&](const xcb_generic_event_t* e) {
                const auto* changement = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && changement->window == demandeur.fenetre &&
                       changement->atom == demandeur.propriete && changement->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!piece) {
                return QString();
            }
            const QByteArray suite = lire(c, demandeur.fenetre, demandeur.propriete, &type);
            if (suite.isEmpty()) {
                break;
            }
            texte.append(suite);
        }
    }
    // Decoded only once joined, because a character of several bytes may be split between two
    // pieces.
    return QString::fromUtf8(texte);
}

} // namespace x11
