#include "fenetrex11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>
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

// A 32-bit property of a window (atoms, cardinals), empty when the window does not have it.
std::vector<uint32_t> propriete(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) {
    std::vector<uint32_t> valeurs;
    xcb_get_property_reply_t* reponse =
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, nom, type, 0, 1024), nullptr);
    if (reponse && reponse->format == 32) {
        const auto* donnees = static_cast<const uint32_t*>(xcb_get_property_value(reponse));
        valeurs.assign(donnees, donnees + xcb_get_property_value_length(reponse) / 4);
    }
    std::free(reponse);
    return valeurs;
}

xcb_window_t identifiant(const QWidget* fenetre) {
    return static_cast<xcb_window_t>(fenetre->winId());
}

// Qt writes the window's initial state into its WM_HINTS when it shows a minimised window, and leaves it there when
// the manager restores the window: the next mapping would start minimised again. The hint follows the window's state.
void ecrireEtatInitial(xcb_connection_t* c, const QWidget* fenetre) {
    enum : uint32_t { IndicationEtat = 2, EtatNormal = 1, EtatIconique = 3 };
    std::vector<uint32_t> indications = propriete(c, identifiant(fenetre), XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    indications.resize(std::max<std::size_t>(indications.size(), 9), 0); // flags, input, initial_state, ...
    indications[0] |= IndicationEtat;
    indications[2] = fenetre->isMinimized() ? EtatIconique : EtatNormal;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, identifiant(fenetre), XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<uint32_t>(indications.size()), indications.data());
}

// The manager keeps a window's normal place and size, to restore it to, from where the window was when it was mapped
// maximised. Qt maps a window hidden while maximised at its screen-wide size: the normal place is given back first.
// A single screen's pixels: the client rectangle scaled by the window's pixel ratio.
void placerALaPositionNormale(xcb_connection_t* c, const QWidget* fenetre) {
    const QRect normale = fenetre->normalGeometry();
    const qreal ratio = fenetre->devicePixelRatioF();
    const std::array<uint32_t, 4> valeurs{static_cast<uint32_t>(std::lround(normale.x() * ratio)),
                                          static_cast<uint32_t>(std::lround(normale.y() * ratio)),
                                          static_cast<uint32_t>(std::lround(normale.width() * ratio)),
                                          static_cast<uint32_t>(std::lround(normale.height() * ratio))};
    xcb_configure_window(c, identifiant(fenetre),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs.data());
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

void preparerAffichage(QWidget* fenetre) {
    xcb_connection_t* c = connexion();
    if (!c || !fenetre->isWindow()) {
        return;
    }
    ecrireEtatInitial(c, fenetre);
    if (fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        placerALaPositionNormale(c, fenetre);
    }
    xcb_flush(c);
}

void horsDeLaBarreDesTaches(QWidget* fenetre) {
    xcb_connection_t* c = connexion();
    if (!c || !fenetre->isWindow()) {
        return;
    }
    // Qt adds its own states to those the window carries when it maps it.
    const xcb_atom_t etat = atome(c, "_NET_WM_STATE");
    const xcb_atom_t horsBarre = atome(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const std::vector<uint32_t> etats = propriete(c, identifiant(fenetre), etat, XCB_ATOM_ATOM);
    if (std::find(etats.begin(), etats.end(), horsBarre) == etats.end()) {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, identifiant(fenetre), etat, XCB_ATOM_ATOM, 32, 1, &horsBarre);
        xcb_flush(c);
    }
}

bool barreDesTachesGeree() {
    xcb_connection_t* c = connexion();
    if (!c) {
        return false;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<uint32_t> gere = propriete(c, racine, atome(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(gere.begin(), gere.end(), atome(c, "_NET_WM_STATE_SKIP_TASKBAR")) != gere.end();
}

} // namespace fenetrex11
