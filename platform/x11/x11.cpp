#include "x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace x11 {

xcb_connection_t* connexion() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome(const char* nom) {
    xcb_connection_t* c = connexion();
    xcb_intern_atom_reply_t* reponse =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(nom)), nom), nullptr);
    const xcb_atom_t resultat = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reponse);
    return resultat;
}

QStringList nomsAtomes(const QList<quint32>& atomes) {
    xcb_connection_t* c = connexion();
    QStringList noms;
    for (const quint32 a : atomes) {
        xcb_get_atom_name_reply_t* reponse = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        if (reponse) {
            noms << QString::fromLatin1(xcb_get_atom_name_name(reponse), xcb_get_atom_name_name_length(reponse));
        }
        std::free(reponse);
    }
    return noms;
}

xcb_window_t racine() {
    return xcb_setup_roots_iterator(xcb_get_setup(connexion())).data->root;
}

xcb_window_t identifiant(const QWidget* fenetre) {
    return static_cast<xcb_window_t>(fenetre->winId());
}

QList<quint32> propriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) {
    xcb_connection_t* c = connexion();
    QList<quint32> valeurs;
    xcb_get_property_reply_t* reponse =
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, nom, type, 0, 1024), nullptr);
    if (reponse && reponse->format == 32) {
        const auto* donnees = static_cast<const quint32*>(xcb_get_property_value(reponse));
        const int n = xcb_get_property_value_length(reponse) / 4;
        valeurs = QList<quint32>(donnees, donnees + n);
    }
    std::free(reponse);
    return valeurs;
}

QList<quint32> propriete(xcb_window_t fenetre, const char* nom) {
    return propriete(fenetre, atome(nom));
}

void ecrirePropriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QList<quint32>& valeurs) {
    xcb_change_property(connexion(), XCB_PROP_MODE_REPLACE, fenetre, nom, type, 32,
                        static_cast<uint32_t>(valeurs.size()), valeurs.constData());
}

void ajouterAPropriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, quint32 valeur) {
    xcb_change_property(connexion(), XCB_PROP_MODE_APPEND, fenetre, nom, type, 32, 1, &valeur);
}

QByteArray texte(xcb_window_t fenetre, xcb_atom_t nom) {
    xcb_connection_t* c = connexion();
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

void ecrireTexte(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type, const QByteArray& octets) {
    xcb_change_property(connexion(), XCB_PROP_MODE_REPLACE, fenetre, nom, type, 8, static_cast<uint32_t>(octets.size()),
                        octets.constData());
}

bool gereParLeGestionnaire(const char* nom) {
    return propriete(racine(), "_NET_SUPPORTED").contains(atome(nom));
}

void configurer(xcb_window_t fenetre, const QRect& rectangle) {
    const uint32_t valeurs[] = {static_cast<uint32_t>(rectangle.x()), static_cast<uint32_t>(rectangle.y()),
                                static_cast<uint32_t>(rectangle.width()), static_cast<uint32_t>(rectangle.height())};
    xcb_configure_window(connexion(), fenetre,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs);
}

void demanderAuGestionnaire(xcb_window_t fenetre, const char* message, const QList<quint32>& donnees) {
    xcb_client_message_event_t evenement{};
    evenement.response_type = XCB_CLIENT_MESSAGE;
    evenement.format = 32;
    evenement.window = fenetre;
    evenement.type = atome(message);
    for (qsizetype i = 0; i < donnees.size() && i < 5; ++i) {
        evenement.data.data32[i] = donnees[i];
    }
    xcb_send_event(connexion(), 0, racine(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&evenement));
    envoyer();
}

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

} // namespace x11
