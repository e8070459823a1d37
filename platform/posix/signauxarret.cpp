#include "signauxarret.h"

#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int signaux[] = {SIGTERM, SIGHUP, SIGINT};

// The two ends of the pair: the handler writes into the first, the event loop reads the second. Both stay open to the
// end of the process, as the handlers stay installed: a handler may run at any moment, in any of the program's threads,
// and a closed descriptor's number could by then name another file. The handler reads its end through a lock-free
// atomic, the only shared memory it may read safely.
std::atomic<int> g_ecriture{-1};
static_assert(std::atomic<int>::is_always_lock_free);
int g_lecture = -1; // the main thread's alone

// Whether the forced end is set for a request not served yet; and the line it writes, made ahead (a signal handler
// may not format anything).
std::atomic<bool> g_finForceeArmee{false};
static_assert(std::atomic<bool>::is_always_lock_free);
char g_ligneFinForcee[256] = {};
size_t g_longueurLigneFinForcee = 0;

extern "C" void surFinForcee(int) {
    [[maybe_unused]] const ssize_t ecrit = ::write(STDERR_FILENO, g_ligneFinForcee, g_longueurLigneFinForcee);
    ::_exit(0);
}

extern "C" void surSignal(int numero) {
    const int erreur = errno; // the interrupted code may be about to read it
    const char octet = static_cast<char>(numero);
    // Non-blocking: when the pair is full, a request is already waiting and this one adds nothing.
    [[maybe_unused]] const ssize_t ecrit = ::write(g_ecriture.load(std::memory_order_relaxed), &octet, 1);
    if (!g_finForceeArmee.exchange(true)) {
        ::alarm(SignauxArret::DelaiFinForceeS);
    }
    errno = erreur;
}

} // namespace

void SignauxArret::intercepter() {
    if (g_lecture >= 0) {
        return;
    }
    int extremites[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, extremites) != 0) {
        return; // the signals keep their default action
    }
    g_lecture = extremites[1];
    g_ecriture.store(extremites[0]); // before any handler can run

    const int longueur =
        std::snprintf(g_ligneFinForcee, sizeof g_ligneFinForcee,
                      "%s : la fin du programme n'a pas pu se faire en %u s ; le processus s'arrête.\n",
                      program_invocation_short_name, SignauxArret::DelaiFinForceeS);
    g_longueurLigneFinForcee = std::min(size_t(std::max(longueur, 0)), sizeof g_ligneFinForcee - 1);
    struct sigaction finForcee = {};
    finForcee.sa_handler = surFinForcee;
    sigemptyset(&finForcee.sa_mask);
    ::sigaction(SIGALRM, &finForcee, nullptr);

    struct sigaction action = {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : signaux) {
        struct sigaction ancienne = {};
        if (::sigaction(signal, nullptr, &ancienne) == 0 && ancienne.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

SignauxArret::SignauxArret(QObject* parent) : QObject(parent) {
    intercepter();
    if (g_lecture < 0) {
        return;
    }
    m_notificateur = new QSocketNotifier(g_lecture, QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &SignauxArret::lire);
}

bool SignauxArret::prendreLesDemandes() {
    bool prise = false;
    char octets[64];
    while (g_lecture >= 0 && ::read(g_lecture, octets, sizeof octets) > 0) {
        prise = true;
    }
    return prise;
}

void SignauxArret::annulerFinForcee() {
    if (g_finForceeArmee.exchange(false)) {
        ::alarm(0);
    }
}

void SignauxArret::finirAuPlusTard() {
    g_finForceeArmee = true;
    ::alarm(DelaiFinForceeS);
}

void SignauxArret::lire() {
    if (prendreLesDemandes()) {
        emit demande();
    }
}
