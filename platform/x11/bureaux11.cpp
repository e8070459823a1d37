#include "bureaux11.h"
#include "selectionx11.h"

#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Qt writes the window's initial state into its WM_HINTS when it shows a minimised window, and leaves it there when
// the manager restores the window: the next mapping would start minimised again. The hint follows the window's state.
// `indications`: the window's WM_HINTS as they are.
void ecrireEtatInitial(const QWidget* fenetre, QList<quint32> indications) {
    enum : quint32 { IndicationEtat = 2, EtatNormal = 1, EtatIconique = 3 };
    const QList<quint32> avant = indications;
    indications.resize(std::max<qsizetype>(indications.size(), 9), 0); // flags, input, initial_state, ...
    indications[0] |= IndicationEtat;
    indications[2] = fenetre->isMinimized() ? EtatIconique : EtatNormal;
    if (indications != avant) {
        x11::ecrirePropriete(x11::identifiant(fenetre), XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, indications);
    }
}

// The states the manager maps the window in (EWMH), as the program keeps them: Qt adds those it knows of to the
// window's own when it maps it, and may have taken the hidden window for restored when a manager dropped them as it
// took the window off the screen. `atomes`: the window's _NET_WM_STATE as it is; rewritten only when it changes (Qt
// reads it again at every change).
void ecrireEtatsAnnonces(const QWidget* fenetre, QList<quint32> atomes) {
    const Qt::WindowStates etat = fenetre->windowState();
    const std::pair<const char*, bool> etats[] = {
        {"_NET_WM_STATE_HIDDEN", bool(etat & Qt::WindowMinimized)},
        {"_NET_WM_STATE_MAXIMIZED_HORZ", bool(etat & Qt::WindowMaximized)},
        {"_NET_WM_STATE_MAXIMIZED_VERT", bool(etat & Qt::WindowMaximized)},
        {"_NET_WM_STATE_FULLSCREEN", bool(etat & Qt::WindowFullScreen)},
    };
    const QList<quint32> avant = atomes;
    for (const auto& [etatEwmh, present] : etats) {
        const xcb_atom_t atome = x11::atome(etatEwmh);
        atomes.removeAll(atome);
        if (present) {
            atomes << atome;
        }
    }
    if (atomes != avant) {
        x11::ecrirePropriete(x11::identifiant(fenetre), x11::atome("_NET_WM_STATE"), XCB_ATOM_ATOM, atomes);
    }
}

// The manager keeps a window's normal place and size, to restore it to, from where the window was when it was mapped
// minimised or maximised. Qt maps a window hidden while maximised at its screen-wide size, and where a manager moved a
// window as it took it off the screen, it is mapped there: the normal place is given back first.
// A single screen's pixels: the program's rectangle scaled by the window's pixel ratio.
void placerALaPositionNormale(const QWidget* fenetre, const QRect& normale) {
    const qreal ratio = fenetre->devicePixelRatioF();
    x11::configurer(x11::identifiant(fenetre),
                    QRect(int(std::lround(normale.x() * ratio)), int(std::lround(normale.y() * ratio)),
                          int(std::lround(normale.width() * ratio)), int(std::lround(normale.height() * ratio))));
}

// The name a taskbar or a window list shows for a minimised window (ICCCM): Qt writes only the EWMH one.
void ecrireNomDIcone(const QWidget* fenetre) {
    const QString nom = fenetre->windowIconText();
    const bool latin1 = std::all_of(nom.cbegin(), nom.cend(), [](QChar c) { return c.unicode() < 0x100; });
    const QByteArray octets = latin1 ? nom.toLatin1() : nom.toUtf8();
    x11::ecrireTexte(x11::identifiant(fenetre), XCB_ATOM_WM_ICON_NAME,
                     latin1 ? xcb_atom_t(XCB_ATOM_STRING) : x11::atome("UTF8_STRING"), octets);
}

// Some managers take the minimise action away from a window kept out of the taskbar (they list no other way back to
// it), and refuse or ignore the user's request to minimise it; so does a window switcher or an overview, which lists
// no such window. Every window of the program is to be minimisable and reachable, which comes first: under such a
// manager every window is listed in the taskbar (grouped with the others as one application by the WM_CLASS, the
// window group and the process id that they share). Learnt from the first window the manager maps out of the
// taskbar, for as long as the manager runs (the window the manager checks itself by stays the same).
xcb_window_t& gestionnaireSansMinimiserHorsBarre() {
    static xcb_window_t verification = XCB_WINDOW_NONE; // the manager's own window (_NET_SUPPORTING_WM_CHECK)
    return verification;
}

bool horsBarreSansMinimiser() {
    const xcb_window_t vu = gestionnaireSansMinimiserHorsBarre();
    return vu != XCB_WINDOW_NONE &&
           vu == x11::propriete(x11::racine(), "_NET_SUPPORTING_WM_CHECK").value(0, XCB_WINDOW_NONE);
}

// The actions the manager allows a window of the program (EWMH) have changed: where it has just taken the minimise
// action from a window it keeps out of the taskbar, the window goes into the taskbar, as all do from now on.
void verifierMinimisable(xcb_window_t id) {
    const QWidget* fenetre = QWidget::find(id);
    if (!fenetre || !fenetre->isWindow() || !x11::gereParLeGestionnaire("_NET_WM_ACTION_MINIMIZE")) {
        return;
    }
    const QList<QList<quint32>> lues = x11::proprietes({{id, x11::atome("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM},
                                                        {id, x11::atome("_NET_WM_STATE"), XCB_ATOM_ATOM},
                                                        {x11::racine(), x11::atome("_NET_SUPPORTING_WM_CHECK")}});
    const xcb_atom_t horsBarre = x11::atome("_NET_WM_STATE_SKIP_TASKBAR");
    if (lues[0].isEmpty() || lues[0].contains(x11::atome("_NET_WM_ACTION_MINIMIZE")) || !lues[1].contains(horsBarre)) {
        return;
    }
    gestionnaireSansMinimiserHorsBarre() = lues[2].value(0, XCB_WINDOW_NONE);
    enum : quint32 { Retirer = 0, SourceApplication = 1 };
    x11::demanderAuGestionnaire(id, "_NET_WM_STATE", {Retirer, horsBarre, 0, SourceApplication});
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
            if (propriete->atom == x11::atome("_NET_FRAME_EXTENTS")) {
                signaler(propriete->window, Bureau::evenementCadre());
            } else if (propriete->atom == x11::atome("_NET_WM_ALLOWED_ACTIONS")) {
                verifierMinimisable(propriete->window);
            }
            break;
        }
        case XCB_FOCUS_IN: {
            const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
            if (focus->detail != XCB_NOTIFY_DETAIL_POINTER && focus->mode != XCB_NOTIFY_MODE_GRAB &&
                focus->mode != XCB_NOTIFY_MODE_UNGRAB) {
                signaler(focus->event, Bureau::evenementClavier());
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
};

} // namespace

void BureauX11::suivreLeGestionnaire() {
    static FiltreGestionnaire filtre;
    static const QCoreApplication* suiviPar = nullptr;
    if (suiviPar != QCoreApplication::instance()) {
        suiviPar = QCoreApplication::instance();
        // Every atom the desktop's requests use, asked for at once while the windows are still being built.
        x11::prevoirAtomes({"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED", "_NET_WM_STATE",
                            "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT",
                            "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SKIP_TASKBAR", "WM_STATE", "UTF8_STRING",
                            "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE", "_NET_SUPPORTING_WM_CHECK"});
        QCoreApplication::instance()->installNativeEventFilter(&filtre);
    }
}

QMargins BureauX11::marges(const QWidget* fenetre) const {
    if (!fenetre->windowHandle() || !x11::gereParLeGestionnaire("_NET_FRAME_EXTENTS")) {
        return Bureau::marges(fenetre);
    }
    // Qt takes the window's parent for its frame until the manager has announced the frame: with a manager that
    // draws invisible borders around the visible frame, that is not the frame the user sees.
    const QList<quint32> extents = x11::propriete(x11::identifiant(fenetre), "_NET_FRAME_EXTENTS");
    if (extents.size() != 4) {
        return {};
    }
    const qreal ratio = fenetre->devicePixelRatioF();
    const auto logique = [ratio](quint32 pixels) {
        return int(std::lround(pixels / ratio));
    };
    return {logique(extents[0]), logique(extents[2]), logique(extents[1]), logique(extents[3])};
}

bool BureauX11::demanderCadre(QWidget* fenetre) {
    if (!fenetre->isWindow() || !x11::gereParLeGestionnaire("_NET_REQUEST_FRAME_EXTENTS") ||
        !x11::gereParLeGestionnaire("_NET_FRAME_EXTENTS")) {
        return false;
    }
    x11::demanderAuGestionnaire(x11::identifiant(fenetre), "_NET_REQUEST_FRAME_EXTENTS", {});
    return true;
}

void BureauX11::preparerAffichage(QWidget* fenetre, const QRect& placeNormale) {
    if (!fenetre->isWindow()) {
        return;
    }
    const xcb_window_t id = x11::identifiant(fenetre);
    // Read together, with the manager's supported hints that the wait for the frame asks next: one round trip.
    x11::prevoirGestionnaire();
    const QList<QList<quint32>> lues =
        x11::proprietes({{id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS}, {id, x11::atome("_NET_WM_STATE"), XCB_ATOM_ATOM}});
    ecrireEtatInitial(fenetre, lues[0]);
    ecrireEtatsAnnonces(fenetre, lues[1]);
    ecrireNomDIcone(fenetre);
    if (fenetre->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen) &&
        placeNormale.isValid()) {
        placerALaPositionNormale(fenetre, placeNormale);
    }
    x11::envoyer();
}

void BureauX11::dansLaBarreDesTaches(QWidget* fenetre, bool oui) {
    if (!fenetre->isWindow()) {
        return;
    }
    oui = oui || horsBarreSansMinimiser();
    const xcb_atom_t horsBarre = x11::atome("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_window_t id = x11::identifiant(fenetre);
    if (fenetre->windowHandle() && fenetre->windowHandle()->isVisible()) {
        // Mapped, on the screen or minimised: the window's states are the manager's now, changed when it is asked.
        enum : quint32 { Retirer = 0, Ajouter = 1, SourceApplication = 1 };
        x11::demanderAuGestionnaire(id, "_NET_WM_STATE", {oui ? Retirer : Ajouter, horsBarre, 0, SourceApplication});
        return;
    }
    // Not mapped yet: the window's own property, which the manager reads as it maps the window (Qt adds its own states
    // to those the window carries when it maps it).
    const xcb_atom_t etat = x11::atome("_NET_WM_STATE");
    QList<quint32> etats = x11::propriete(id, etat, XCB_ATOM_ATOM);
    if (etats.contains(horsBarre) == oui) {
        etats.removeAll(horsBarre);
        if (!oui) {
            etats << horsBarre;
        }
        x11::ecrirePropriete(id, etat, XCB_ATOM_ATOM, etats);
        x11::envoyer();
    }
}

// The manager lists the windows it manages from the bottom of its stack to the top (_NET_CLIENT_LIST_STACKING).
QList<QWidget*> BureauX11::duHautEnBas(QList<QWidget*> fenetres) const {
    const QList<quint32> pile = x11::propriete(x11::racine(), "_NET_CLIENT_LIST_STACKING");
    std::stable_sort(fenetres.begin(), fenetres.end(), [&pile](const QWidget* a, const QWidget* b) {
        return pile.lastIndexOf(x11::identifiant(a)) > pile.lastIndexOf(x11::identifiant(b));
    });
    return fenetres;
}

std::optional<QString> BureauX11::texteAColler(bool selection) const {
    return x11::texteDeSelection(selection ? "PRIMARY" : "CLIPBOARD");
}
