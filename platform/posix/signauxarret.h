#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// The operating system's requests that the program end: SIGTERM (shut-down, log-off, or a plain kill), SIGHUP (the
// terminal or the session gone) and SIGINT (Ctrl+C in a terminal). Their default action kills the program on the spot,
// before its end steps; while this object lives, each one instead emits demande() from the event loop. A signal the
// program was started with ignored (as nohup leaves SIGHUP) stays ignored.
//
// The handler only writes a byte into a socket pair, which is all a signal handler may safely do; the event loop
// reads it. One instance at a time; destroying it gives the signals back what they had.
class SignauxArret : public QObject {
    Q_OBJECT

public:
    explicit SignauxArret(QObject* parent = nullptr);
    ~SignauxArret() override;
    SignauxArret(const SignauxArret&) = delete;
    SignauxArret& operator=(const SignauxArret&) = delete;

signals:
    // Once for the signals that came since the loop last looked.
    void demande();

private:
    void lire();

    static constexpr int nombreSignaux = 3;
    static const int signaux[nombreSignaux];
    struct sigaction m_anciennes[nombreSignaux] = {};
    bool m_installes[nombreSignaux] = {};
    QSocketNotifier* m_notificateur = nullptr;
};
