#include "signauxarret.h"

#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

const int SignauxArret::signaux[nombreSignaux] = {SIGTERM, SIGHUP, SIGINT};

namespace {

// The two ends of the pair: the handler writes into the first, the event loop reads the second.
int g_ecriture = -1;
int g_lecture = -1;

extern "C" void surSignal(int numero) {
    const int erreur = errno; // the interrupted code may be about to read it
    const char octet = static_cast<char>(numero);
    // Non-blocking: when the pair is full, a request is already waiting and this one adds nothing.
    [[maybe_unused]] const ssize_t ecrit = ::write(g_ecriture, &octet, 1);
    errno = erreur;
}

} // namespace

SignauxArret::SignauxArret(QObject* parent) : QObject(parent) {
    int extremites[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, extremites) != 0) {
        return; // the signals keep their default action
    }
    g_ecriture = extremites[0];
    g_lecture = extremites[1];
    m_notificateur = new QSocketNotifier(g_lecture, QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &SignauxArret::lire);

    struct sigaction action = {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < nombreSignaux; ++i) {
        if (::sigaction(signaux[i], nullptr, &m_anciennes[i]) == 0 && m_anciennes[i].sa_handler != SIG_IGN) {
            m_installes[i] = ::sigaction(signaux[i], &action, nullptr) == 0;
        }
    }
}

SignauxArret::~SignauxArret() {
    for (int i = 0; i < nombreSignaux; ++i) {
        if (m_installes[i]) {
            ::sigaction(signaux[i], &m_anciennes[i], nullptr);
        }
    }
    if (m_notificateur) {
        delete m_notificateur;
        ::close(g_lecture);
        ::close(g_ecriture);
        g_lecture = -1;
        g_ecriture = -1;
    }
}

void SignauxArret::lire() {
    char octets[64];
    while (::read(g_lecture, octets, sizeof octets) > 0) {
    }
    emit demande();
}
