#include "fenetrex11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace fenetrex11 {

namespace {

xcb_connection_t* connexion() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* reponse =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(nom)), nom), nullptr);
    const xcb_atom_t resultat = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reponse);
    return resultat;
}

// Qt reads the frame margins again when _NET_FRAME_EXTENTS changes but tells the widgets nothing: the window gets
// an event of its own, posted so that it comes after Qt has handled the change.
class FiltreCadres : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*resultat*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        if ((evenement->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* propriete = static_cast<const xcb_property_notify_event_t*>(message);
        if (propriete->atom != m_extents) {
            return false;
        }
        if (QWidget* fenetre = QWidget::find(propriete->window); fenetre && fenetre->isWindow()) {
            QCoreApplication::postEvent(fenetre, new QEvent(evenementCadre()));
        }
        return false;
    }

    xcb_atom_t m_extents = XCB_ATOM_NONE;
};

} // namespace

QEvent::Type evenementCadre() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void suivreLesCadres() {
    xcb_connection_t* c = connexion();
    if (!c) {
        return;
    }
    static FiltreCadres filtre;
    static const QCoreApplication* suiviPar = nullptr;
    if (suiviPar != QCoreApplication::instance()) {
        suiviPar = QCoreApplication::instance();
        filtre.m_extents = atome(c, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(&filtre);
    }
}

void horsDeLaBarreDesTaches(QWidget* fenetre) {
    xcb_connection_t* c = connexion();
    if (!c || !fenetre->isWindow()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(fenetre->winId());
    const xcb_atom_t etat = atome(c, "_NET_WM_STATE");
    const xcb_atom_t horsBarre = atome(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (fenetre->windowHandle() && fenetre->windowHandle()->isVisible()) {
        // A window on the screen asks the manager (EWMH: add the state, from an ordinary application).
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = etat;
        message.data.data32[0] = 1;
        message.data.data32[1] = horsBarre;
        message.data.data32[3] = 1;
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    } else {
        // A window about to be shown carries the state itself; Qt adds its own states to it when it maps the window.
        xcb_get_property_reply_t* reponse =
            xcb_get_property_reply(c, xcb_get_property(c, 0, id, etat, XCB_ATOM_ATOM, 0, 1024), nullptr);
        bool present = false;
        if (reponse && reponse->format == 32) {
            const auto* atomes = static_cast<const xcb_atom_t*>(xcb_get_property_value(reponse));
            const int n = xcb_get_property_value_length(reponse) / 4;
            present = std::find(atomes, atomes + n, horsBarre) != atomes + n;
        }
        std::free(reponse);
        if (!present) {
            xcb_change_property(c, XCB_PROP_MODE_APPEND, id, etat, XCB_ATOM_ATOM, 32, 1, &horsBarre);
        }
    }
    xcb_flush(c);
}

} // namespace fenetrex11
