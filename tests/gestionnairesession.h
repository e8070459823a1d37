#pragma once

// A session manager as small as the test needs, speaking XSMP over ICE as a desktop's does (libSM's manager side):
// it listens on a local socket only, whose address a program finds in SESSION_MANAGER, registers the one client that
// connects, and lets the test send it SaveYourself and Die and read back what the client answered: the properties it
// set, whether it asked to interact with the user, whether its save succeeded, and whether it closed its connection.
// To include after Qt's headers: libSM's define Status and Bool, which some of Qt's refuse to follow.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdlib>
#include <optional>
#include <poll.h>

// Xtrans' switch for a transport, which session managers use to listen on the machine's local sockets alone.
extern "C" int _IceTransNoListen(const char* protocole);

class GestionnaireSession {
public:
    GestionnaireSession() {
        IceSetIOErrorHandler([](IceConn) {}); // the client's end is read from its connection, the test goes on
        _IceTransNoListen("tcp");
        char erreur[256] = {};
        if (!SmsInitialize("commande-tests", "1.0", &GestionnaireSession::nouveauClient, this, &seulementLocal,
                           sizeof erreur, erreur) ||
            !IceListenForConnections(&m_nombreEcoutes, &m_ecoutes, sizeof erreur, erreur)) {
            m_erreur = QString::fromLocal8Bit(erreur);
            return;
        }
        for (int i = 0; i < m_nombreEcoutes; ++i) {
            IceSetHostBasedAuthProc(m_ecoutes[i], &seulementLocal);
        }
        char* adresses = IceComposeNetworkIdList(m_nombreEcoutes, m_ecoutes);
        m_adresse = QString::fromLatin1(adresses);
        free(adresses);
    }
    ~GestionnaireSession() {
        fermerClient();
        if (m_ecoutes) {
            IceFreeListenObjs(m_nombreEcoutes, m_ecoutes);
        }
    }
    GestionnaireSession(const GestionnaireSession&) = delete;
    GestionnaireSession& operator=(const GestionnaireSession&) = delete;

    // Why the manager could not start; empty once it listens.
    [[nodiscard]] QString erreur() const { return m_adresse.isEmpty() && m_erreur.isEmpty() ? "no address" : m_erreur; }
    // What to give a program as SESSION_MANAGER.
    [[nodiscard]] QString adresse() const { return m_adresse; }

    // Accepts the client and reads what it sent; to call while waiting. Never blocks.
    void traiter() {
        for (int i = 0; i < m_nombreEcoutes && !m_ice; ++i) {
            if (lisible(IceGetListenConnectionNumber(m_ecoutes[i]))) {
                IceAcceptStatus statut;
                m_ice = IceAcceptConnection(m_ecoutes[i], &statut);
            }
        }
        while (m_ice && lisible(IceConnectionNumber(m_ice))) {
            if (IceProcessMessages(m_ice, nullptr, nullptr) != IceProcessMessagesSuccess || m_fermee) {
                m_fermee = true; // closed by the client, or gone with its process
                fermerClient();
            }
        }
    }

    [[nodiscard]] bool enregistre() const { return m_client != nullptr && !m_identifiant.isEmpty(); }
    [[nodiscard]] bool fermee() const { return m_fermee; }

    // SaveYourself: what to save (SmSaveGlobal, SmSaveLocal, SmSaveBoth), whether the session ends, and which
    // interaction with the user the client may ask for.
    void demanderSauvegarde(int type, bool finDeSession, int interaction) {
        m_sauvegarde.reset();
        m_interactionDemandee = false;
        SmsSaveYourself(m_client, type, finDeSession ? True : False, interaction, False);
    }
    // The client's SaveYourselfDone, once it came: whether its save succeeded.
    [[nodiscard]] std::optional<bool> sauvegarde() const { return m_sauvegarde; }
    [[nodiscard]] bool interactionDemandee() const { return m_interactionDemandee; }
    void terminerSauvegarde() { SmsSaveComplete(m_client); }

    void ordonnerFin() { SmsDie(m_client); }

    // The values of a property the client set, each as its bytes; empty when it set none by that name.
    [[nodiscard]] QList<QByteArray> propriete(const char* nom) const { return m_proprietes.value(nom); }
    void oublierProprietes() { m_proprietes.clear(); }

private:
    static Bool seulementLocal(char* hote) { return hote && QByteArray(hote).startsWith("local/") ? True : False; }

    static bool lisible(int descripteur) {
        pollfd attente{descripteur, POLLIN, 0};
        return ::poll(&attente, 1, 0) > 0 && (attente.revents & (POLLIN | POLLHUP | POLLERR));
    }

    static Status nouveauClient(SmsConn client, SmPointer donnees, unsigned long* masque, SmsCallbacks* rappels,
                                char** /*raison*/) {
        auto* moi = static_cast<GestionnaireSession*>(donnees);
        moi->m_client = client;
        *rappels = {};
        rappels->register_client = {&enregistrer, moi};
        rappels->interact_request = {
            [](SmsConn, SmPointer d, int) { static_cast<GestionnaireSession*>(d)->m_interactionDemandee = true; }, moi};
        rappels->interact_done = {[](SmsConn, SmPointer, Bool) {}, moi};
        rappels->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, moi};
        rappels->save_yourself_phase2_request = {[](SmsConn c, SmPointer) { SmsSaveYourselfPhase2(c); }, moi};
        rappels->save_yourself_done = {[](SmsConn, SmPointer d, Bool reussie) {
                                           static_cast<GestionnaireSession*>(d)->m_sauvegarde = reussie != False;
                                       },
                                       moi};
        rappels->close_connection = {[](SmsConn, SmPointer d, int nombre, char** raisons) {
                                         static_cast<GestionnaireSession*>(d)->m_fermee = true;
                                         SmFreeReasons(nombre, raisons);
                                     },
                                     moi};
        rappels->set_properties = {&noterProprietes, moi};
        rappels->delete_properties = {[](SmsConn, SmPointer, int nombre, char** noms) {
                                          for (int i = 0; i < nombre; ++i) {
                                              free(noms[i]);
                                          }
                                          free(noms);
                                      },
                                      moi};
        rappels->get_properties = {[](SmsConn c, SmPointer) { SmsReturnProperties(c, 0, nullptr); }, moi};
        *masque = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                  SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                  SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                  SmsGetPropertiesProcMask;
        return 1;
    }

    static Status enregistrer(SmsConn client, SmPointer donnees, char* precedent) {
        free(precedent);
        char* identifiant = SmsGenerateClientID(client);
        if (!identifiant) {
            return 0;
        }
        static_cast<GestionnaireSession*>(donnees)->m_identifiant = QString::fromLatin1(identifiant);
        SmsRegisterClientReply(client, identifiant);
        free(identifiant);
        return 1;
    }

    static void noterProprietes(SmsConn, SmPointer donnees, int nombre, SmProp** proprietes) {
        auto* moi = static_cast<GestionnaireSession*>(donnees);
        for (int i = 0; i < nombre; ++i) {
            QList<QByteArray> valeurs;
            for (int v = 0; v < proprietes[i]->num_vals; ++v) {
                valeurs << QByteArray(static_cast<const char*>(proprietes[i]->vals[v].value),
                                      proprietes[i]->vals[v].length);
            }
            moi->m_proprietes.insert(QByteArray(proprietes[i]->name), valeurs);
            SmFreeProperty(proprietes[i]);
        }
        free(proprietes);
    }

    void fermerClient() {
        if (m_client) {
            SmsCleanUp(m_client);
            m_client = nullptr;
        }
        if (m_ice) {
            IceSetShutdownNegotiation(m_ice, False);
            IceCloseConnection(m_ice);
            m_ice = nullptr;
        }
    }

    int m_nombreEcoutes = 0;
    IceListenObj* m_ecoutes = nullptr;
    QString m_adresse;
    QString m_erreur;
    IceConn m_ice = nullptr;
    SmsConn m_client = nullptr;
    QString m_identifiant;
    bool m_fermee = false;
    std::optional<bool> m_sauvegarde;
    bool m_interactionDemandee = false;
    QMap<QByteArray, QList<QByteArray>> m_proprietes;
};
