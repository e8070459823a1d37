#include "fenetrex11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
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

// Qt reads the frame margins again when _NET_FRAME_EXTENTS changes but tells the widgets nothing, and it drops the
// keyboard focus that the manager gives a window blocked by a modal one: the window gets an event of its own for
// each, posted so that it comes after Qt has handled the X event.
class FiltreGestionnaire : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*resultat*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        switch (evenement->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* propriete = static_cast<const xcb_property_notify_event_t*>(message);
            if (propriete->atom == m_extents) {
                signaler(propriete->window, evenementCadre());
            }
            break;
        }
        case XCB_FOCUS_IN: {
            const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
            if (focus->detail != XCB_NOTIFY_DETAIL_POINTER && focus->mode != XCB_NOTIFY_MODE_GRAB &&
                focus->mode != XCB_NOTIFY_MODE_UNGRAB) {
                signaler(focus->event, evenementClavier());
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

    static void signaler(xcb_window_t id, QEvent::Type type) {
        if (QWidget* fenetre = QWidget::find(id); fenetre && fenetre->isWindow()) {
            QCoreApplication::postEvent(fenetre, new QEvent(type));
        }
    }

    xcb_atom_t m_extents = XCB_ATOM_NONE;
};

} // namespace

QEvent::Type evenementCadre() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type evenementClavier() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void suivreLeGestionnaire() {
    xcb_connection_t* c = connexion();
    if (!c) {
        return;
    }
    static FiltreGestionnaire filtre;
    static const QCoreApplication* suiviPar = nullptr;
    if (suiviPar != QCoreApplication::instance()) {
        suiviPar = QCoreApplication::instance();
        filtre.m_extents = atome(c, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(&filtre);
    }
}

} // namespace fenetrex11
