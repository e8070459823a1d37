#pragma once

#include <QProcess>
#include <QString>

// An X server of the benchmark's own (Xvfb, on a display it picks itself, listening on no network), and on demand a
// window manager on it and a slow link to it (bench_liaison_lente), all stopped by their processes when this ends.
class ServeurX {
public:
    ServeurX();
    ~ServeurX();
    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;

    [[nodiscard]] bool pret() const { return !m_affichage.isEmpty(); }
    // ":N"
    [[nodiscard]] QString affichage() const { return m_affichage; }

    // Starts the window manager (e.g. openbox) and waits until it has announced itself on the root window (EWMH);
    // false when it does not within 10 s.
    bool demarrerGestionnaire(const QString& programme, const QStringList& arguments);

    // A display ("127.0.0.1:N") whose every byte reaches this server `delaiMs` later, and every byte back likewise;
    // the link ends by itself after `dureeMaximaleS` seconds. Empty when it could not start.
    [[nodiscard]] QString liaisonLente(const QString& programme, int delaiMs, int dureeMaximaleS);

private:
    static void arreter(QProcess& processus);

    QProcess m_serveur;
    QProcess m_gestionnaire;
    QProcess m_liaison;
    QString m_affichage;
};
