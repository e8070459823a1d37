#pragma once

#include <QObject>

class QSocketNotifier;

// The operating system's requests that the program end: SIGTERM (shut-down, log-off, or a plain kill), SIGHUP (the
// terminal or the session gone) and SIGINT (Ctrl+C in a terminal). Their default action kills the program on the spot,
// before its end steps. Once intercepter() has run, and to the end of the process, each one instead leaves a request
// that the event loop reads (demande()): one that comes before the loop runs waits for it, and those that come once
// the loop has ended, while the program ends, change nothing. A signal the program was started with ignored (as nohup
// leaves SIGHUP) stays ignored.
//
// The handler only writes a byte into a socket pair, which is all a signal handler may safely do; the event loop
// reads it. A request the program cannot serve (its event loop held up, or its end steps that do not end) still ends
// it: a few seconds after the request, the process ends there, with code 0 and a line on the error output saying so.
class SignauxArret : public QObject {
    Q_OBJECT

public:
    // Catches the signals from now to the end of the process; a second call does nothing. It needs no application
    // object, so that the program catches them before it builds one (which is most of its start-up).
    static void intercepter();

    // Reads the requests in its thread's event loop; catches the signals first, if nothing has yet. One reader at a
    // time.
    explicit SignauxArret(QObject* parent = nullptr);

    // Takes the requests that came since they were last taken (by this call or by the event loop); whether there was
    // any.
    [[nodiscard]] static bool prendreLesDemandes();

    // The delay after which a request that was not served ends the process all the same.
    static constexpr unsigned DelaiFinForceeS = 5;
    // The program's end steps start: the process ends within the delay, whatever they do.
    static void finirAuPlusTard();
    // The requests that came have been served (the event loop has ended), or the end steps are done: nothing is forced.
    static void annulerFinForcee();

signals:
    // Once for the signals that came since the loop last looked.
    void demande();

private:
    void lire();

    QSocketNotifier* m_notificateur = nullptr;
};
