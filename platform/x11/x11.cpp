/*
 * Carries the program's X requests: atoms, window properties, messages to the window manager,
 * screen density, and the watching of windows from a separate connection. On Qt's connection,
 * memoire() keeps the atoms and the manager's supported hints; the prevoir functions send
 * questions early, and atome and gereParLeGestionnaire collect the replies when the values are
 * needed. A native event filter drops the kept hints when the root window's list changes.
 * densiteAnnoncee and Observateur open connections of their own and use the uncached helpers that
 * take a connection as their first parameter.
 */
#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <cstdlib>
#include <optional>

namespace x11 {

namespace {

// The primitives on any connection: Qt's, or an observer's own.
xcb_atom_t atomeSur(xcb_connection_t* c, const char* nom) {
    // The 0 asks the server to create the atom if it does not exist, so XCB_ATOM_NONE comes back
    // only when the request fails.
    xcb_intern_atom_reply_t* reponse =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(nom)), nom), nullptr);
    const xcb_atom_t resultat = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reponse);
    return resultat;
}

// The values of a 32-bit property from its reply, which it frees.
QList<quint32> valeurs32(xcb_get_property_reply_t* reponse) {
    QList<quint32> valeurs;
    // An absent property answers with format 0, so it gives an empty list just as a failed request
    // does. The length is in bytes: 12 bytes make 3 values.
    if (reponse && reponse->format == 32) {
        const auto* donnees = static_cast<const quint32*>(xcb_get_property_value(reponse));
        const int n = xcb_get_property_value_length(reponse) / 4;
        valeurs = QList<quint32>(donnees, donnees + n);
    }
    std::free(reponse);
    return valeurs;
}

// Reads at most 1024 values. If the property exists with another type than `type`, the server
// sends no data and the list is empty.
QList<quint32> proprieteSur(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) {
    return valeurs32(xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, nom, type, 0, 1024), nullptr));
}

// Accepts 8-bit data of any type, without decoding it. The limit is in 4-byte units, so up to 16
// KiB is read.
QByteArray texteSur(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t nom) {
    QByteArray octets;
    xcb_get_property_reply_t* reponse =
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, nom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    if (reponse && reponse->format == 8) {
        octets = QByteArray(static_cast<const char*>(xcb_get_property_value(reponse)),
                            xcb_get_property_value_length(reponse));
    }
    std::free(reponse);
    return octets;
}

// The first screen's root, whichever screen the display name designates.
xcb_window_t racineDe(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// What the program knows of the server on Qt's connection, and the questions sent that are not answered yet: the
// atoms (an atom never changes while the server runs) and the window manager's supported hints (until a manager
// changes them). Forgotten with the connection, or with the application that held it.
struct Memoire {
    xcb_connection_t* connexion = nullptr;
    QHash<QByteArray, xcb_atom_t> atomes;
    QHash<QByteArray, xcb_intern_atom_cookie_t> atomesDemandes;
    std::optional<QList<quint32>> supportes;
    std::optional<xcb_get_property_cookie_t> supportesDemandes;
    bool suivie = false; // the manager's changes watched
};

// Bare access, without the connection check of memoire(), for the cleanup that runs as the
// application ends.
Memoire& stockage() {
    static Memoire m;
    return m;
}

// Every use goes through this check, so an atom or a pending question is never used on another
// connection than the one it was obtained on.
Memoire& memoire() {
    Memoire& m = stockage();
    if (xcb_connection_t* c = connexion(); m.connexion != c) {
        m = Memoire{}; // the questions sent went with the old connection
        m.connexion = c;
    }
    return m;
}

// A question still in flight may carry the old list. Its reply is discarded, otherwise xcb would
// keep it in memory waiting for someone to collect it.
void oublierSupportes(Memoire& m) {
    if (m.supportesDemandes) {
        xcb_discard_reply(m.connexion, m.supportesDemandes->sequence);
    }
    m.supportesDemandes.reset();
    m.supportes.reset();
}

// A window manager that starts, ends or changes what it supports rewrites _NET_SUPPORTED on the root window, whose
// changes Qt's connection hears of.
class SuiviGestionnaire : public QAbstractNativeEventFilter {
public:
    // The mask 0x7f removes the bit that marks events sent by another client. Returning false
    // leaves the event to Qt and to the other filters.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*resultat*/) override {
        if (type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* propriete = static_cast<const xcb_property_notify_event_t*>(message);
            if (propriete->window == racine() && propriete->atom == atome("_NET_SUPPORTED")) {
                oublierSupportes(memoire());
            }
        }
        return false;
    }
};

// `suivie` falls back to false whenever the memory is reset, so the filter is installed again for
// a later application. Without an application nothing is installed, and the next call tries again.
void ecouterLeGestionnaire(Memoire& m) {
    static SuiviGestionnaire suivi;
    if (!m.suivie && QCoreApplication::instance()) {
        m.suivie = true;
        QCoreApplication::instance()->installNativeEventFilter(&suivi);
        qAddPostRoutine([] { stockage() = Memoire{}; }); // a later application may connect again at the same address
    }
}

} // namespace

// Null without a QGuiApplication, or when Qt runs on another platform than X11. The functions
// below hand it to xcb untested, so they need a running X11 application.
xcb_connection_t* connexion() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A known atom costs no request, and one already asked for by prevoirAtomes costs only the wait
// for its reply. A failure is not kept, so the next call asks again.
xcb_atom_t atome(const char* nom) {
    Memoire& m = memoire();
    const QByteArray cle(nom);
    if (const auto connu = m.atomes.constFind(cle); connu != m.atomes.cend()) {
        return *connu;
    }
    // Guarantees a pending question under this name. The take() that follows removes it, as a
    // reply can be collected only once.
    prevoirAtomes({nom});
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(m.connexion, m.atomesDemandes.take(cle), nullptr);
    const xcb_atom_t resultat = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reponse);
    if (resultat != XCB_ATOM_NONE) {
        m.atomes.insert(cle, resultat);
    }
    return resultat;
}

// Skips names already known or in flight: a second question would overwrite the first cookie, and
// the first reply would never be collected.
void prevoirAtomes(std::initializer_list<const char*> noms) {
    Memoire& m = memoire();
    for (const char* nom : noms) {
        const QByteArray cle(nom);
        if (!m.atomes.contains(cle) && !m.atomesDemandes.contains(cle)) {
            m.atomesDemandes.insert(cle, xcb_intern_atom(m.connexion, 0, static_cast<uint16_t>(cle.size()), nom));
        }
    }
    xcb_flush(m.connexion);
}

// Sends all the questions before waiting for the first answer, so ten atoms cost about one round
// trip instead of ten. An atom without a name is left out, so positions in the result may not
// match those in `atomes`.
QStringList nomsAtomes(const QList<quint32>& atomes) {
    xcb_connection_t* c = connexion();
    QList<xcb_get_atom_name_cookie_t> demandes;
    for (const quint32 a : atomes) {
        demandes << xcb_get_atom_name(c, a);
    }
    QStringList noms;
    for (const xcb_get_atom_name_cookie_t demande : demandes) {
        xcb_get_atom_name_reply_t* reponse = xcb_get_atom_name_reply(c, demande, nullptr);
        if (reponse) {
            noms << QString::fromLatin1(xcb_get_atom_name_name(reponse), xcb_get_atom_name_name_length(reponse));
        }
        std::free(reponse);
    }
    return noms;
}

xcb_window_t racine() {
    return racineDe(connexion());
}

// winId() creates the native window if the widget has none yet, so this call can have that effect
// on a widget never shown.
xcb_window_t identifiant(const QWidget* fenetre) {
    return static_cast<xcb_window_t>(fenetre->winId());
}

QList<quint32> propriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) {
    return proprieteSur(connexion(), fenetre, nom, type);
}

QList<quint32> propriete(xcb_window_t fenetre, const char* nom) {
    return propriete(fenetre, atome(nom));
}

// The result has one list for each reading, in the same order, empty where the property is absent
// or the request failed; callers can therefore index it directly.
QList<QList<quint32>> proprietes(const QList<Lecture>& lectures) {
    xcb_connection_t* c = connexion();
    QList<xcb_get_property_cookie_t> demandes;
    for (const Lecture& l : lectures) {
        demandes << xcb_get_property(c, 0, l.fenetre, l.nom, l.type, 0, 1024);
    }
    QList<QList<quint32>> valeurs;
    for (const xcb_get_property_cookie_t demande : demandes) {
        valeurs << valeurs32(xcb_get_property_reply(c, demande, nullptr));
    }
    return valeurs;
}

// Replaces the whole value. The request stays in xcb's buffer until something flushes it, such as
// envoyer().
void ecrirePropriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QList<quint32>& valeurs) {
    xcb_change_property(connexion(), XCB_PROP_MODE_REPLACE, fenetre, nom, type, 32,
                        static_cast<uint32_t>(valeurs.size()), valeurs.constData());
}

QByteArray texte(xcb_window_t fenetre, xcb_atom_t nom) {
    return texteSur(connexion(), fenetre, nom);
}

void ecrireTexte(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QByteArray& octets) {
    xcb_change_property(connexion(), XCB_PROP_MODE_REPLACE, fenetre, nom, type, 8, static_cast<uint32_t>(octets.size()),
                        octets.constData());
}

// Waits for the server at most once, then answers from memory until the list changes. An empty or
// failed answer is kept too: without a manager, every hint is refused until _NET_SUPPORTED is
// written.
bool gereParLeGestionnaire(const char* nom) {
    Memoire& m = memoire();
    if (!m.supportes) {
        prevoirGestionnaire();
        // Always set here: with `supportes` empty, prevoirGestionnaire has either just sent the
        // question or found one pending.
        const xcb_get_property_cookie_t demande = *m.supportesDemandes;
        // Cleared because the reply is collected next; oublierSupportes must not discard a
        // question already answered.
        m.supportesDemandes.reset();
        m.supportes = valeurs32(xcb_get_property_reply(m.connexion, demande, nullptr));
    }
    return m.supportes->contains(atome(nom));
}

void prevoirGestionnaire() {
    Memoire& m = memoire();
    if (m.supportes || m.supportesDemandes) {
        return;
    }
    ecouterLeGestionnaire(m); // before asking: a change after the answer is heard of
    m.supportesDemandes = xcb_get_property(m.connexion, 0, racine(), atome("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    xcb_flush(m.connexion);
}

// The values must follow the order of the mask's bits: x, y, width, height. A negative position
// passes through the unsigned cast unchanged in its bits: -10 becomes 4294967286, which the server
// reads as -10 again. Not flushed here.
void configurer(xcb_window_t fenetre, const QRect& rectangle) {
    const uint32_t valeurs[] = {static_cast<uint32_t>(rectangle.x()), static_cast<uint32_t>(rectangle.y()),
                                static_cast<uint32_t>(rectangle.width()), static_cast<uint32_t>(rectangle.height())};
    xcb_configure_window(connexion(), fenetre,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs);
}

namespace {
void demanderSur(xcb_connection_t* c, xcb_window_t racine, xcb_window_t fenetre, xcb_atom_t message,
                 const QList<quint32>& donnees) {
    // Zeroed first, so words not given are sent as 0: four values such as {0, atom, 0, 1} leave
    // the fifth at 0. A client message holds five 32-bit words, and any further values are
    // ignored.
    xcb_client_message_event_t evenement{};
    evenement.response_type = XCB_CLIENT_MESSAGE;
    evenement.format = 32;
    evenement.window = fenetre;
    evenement.type = message;
    for (qsizetype i = 0; i < donnees.size() && i < 5; ++i) {
        evenement.data.data32[i] = donnees[i];
    }
    // Addressed to the root with these two masks because the window manager listens there; the
    // window concerned is named inside the message.
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&evenement));
    xcb_flush(c);
}
} // namespace

void demanderAuGestionnaire(xcb_window_t fenetre, const char* message, const QList<quint32>& donnees) {
    demanderSur(connexion(), racine(), fenetre, atome(message), donnees);
}

// The result is not always a real window: the server may answer 0 for no focus, or 1 when the
// focus follows the pointer's screen.
xcb_window_t fenetreDuClavier() {
    xcb_connection_t* c = connexion();
    xcb_get_input_focus_reply_t* reponse = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t fenetre = reponse ? reponse->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reponse);
    return fenetre;
}

void envoyer() {
    xcb_flush(connexion());
}

// Empty only when no server answers. A server without a usable Xft.dpi line gives 1; a value of
// 120 gives 120 / 96 = 1.25. If several lines qualify, the last one counts.
std::optional<double> densiteAnnoncee() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::optional<double> densite;
    if (xcb_connection_has_error(c) == 0) {
        densite = 1;
        // The resources are lines "name:\tvalue" in the first screen's RESOURCE_MANAGER.
        for (const QByteArray& ligne : texteSur(c, racineDe(c), XCB_ATOM_RESOURCE_MANAGER).split('\n')) {
            const qsizetype deuxPoints = ligne.indexOf(':');
            if (deuxPoints > 0 && ligne.left(deuxPoints).trimmed() == "Xft.dpi") {
                bool nombre = false;
                const double ppp = ligne.mid(deuxPoints + 1).trimmed().toDouble(&nombre);
                if (nombre && ppp > 0) {
                    densite = ppp / 96;
                }
            }
        }
    }
    xcb_disconnect(c);
    return densite;
}

Observateur::Observateur() : m_connexion(xcb_connect(nullptr, nullptr)), m_racine(racineDe(m_connexion)) {}

Observateur::~Observateur() {
    xcb_disconnect(m_connexion);
}

// Nothing is cached on this connection: each call asks for the atom, waits, then asks for the
// property.
QList<quint32> Observateur::propriete(xcb_window_t fenetre, const char* nom) const {
    return proprieteSur(m_connexion, fenetre, atomeSur(m_connexion, nom), XCB_GET_PROPERTY_TYPE_ANY);
}

QByteArray Observateur::texte(xcb_window_t fenetre, const char* nom) const {
    return texteSur(m_connexion, fenetre, atomeSur(m_connexion, nom));
}

// Empty unless the window and all its ancestors are mapped. The geometry reply gives a position
// relative to the parent, often the manager's frame, so the window's origin is translated to the
// root instead: at (4, 28) inside a borderless frame placed at (100, 100), it is at (104, 128).
QRect Observateur::placeALEcran(xcb_window_t fenetre) const {
    xcb_connection_t* c = m_connexion;
    xcb_get_window_attributes_reply_t* attributs =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fenetre), nullptr);
    const bool visible = attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributs);
    if (!visible) {
        return {};
    }
    xcb_get_geometry_reply_t* geometrie = xcb_get_geometry_reply(c, xcb_get_geometry(c, fenetre), nullptr);
    xcb_translate_coordinates_reply_t* origine =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, fenetre, m_racine, 0, 0), nullptr);
    QRect place;
    // The window may vanish between these requests; the place then stays empty.
    if (geometrie && origine) {
        place = QRect(origine->dst_x, origine->dst_y, geometrie->width, geometrie->height);
    }
    std::free(geometrie);
    std::free(origine);
    return place;
}

void Observateur::demanderAuGestionnaire(xcb_window_t fenetre, const char* message, const QList<quint32>& donnees) {
    demanderSur(m_connexion, m_racine, fenetre, atomeSur(m_connexion, message), donnees);
}

// Event masks are held per client, so this leaves Qt's own choice of events on the window alone.
// It must come before the changes that fins() is to report.
void Observateur::suivre(xcb_window_t fenetre) {
    const uint32_t masque = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connexion, fenetre, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(m_connexion);
}

// Returns at once with what has arrived since the last call, in order. The flag tells a destroyed
// window from one merely unmapped; destroying a mapped window yields both entries, the unmapping
// first.
QList<Observateur::Fin> Observateur::fins() {
    QList<Fin> lues;
    while (xcb_generic_event_t* evenement = xcb_poll_for_event(m_connexion)) {
        const auto genre = evenement->response_type & 0x7f;
        if (genre == XCB_UNMAP_NOTIFY) {
            lues.append({reinterpret_cast<xcb_unmap_notify_event_t*>(evenement)->window, false});
        } else if (genre == XCB_DESTROY_NOTIFY) {
            lues.append({reinterpret_cast<xcb_destroy_notify_event_t*>(evenement)->window, true});
        }
        std::free(evenement);
    }
    return lues;
}

} // namespace x11
