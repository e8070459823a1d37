/*
 * Runs a private Xvfb with, on demand, a window manager and a delayed link, as child processes
 * tied to one object. The constructor learns the display number from the server's output; the
 * other two start methods build on that number, so they need a server that pret() reports ready.
 * Each wait has a time limit, and a failure shows as an empty display, false or an empty string.
 */
#include "serveurx.h"

#include <QElapsedTimer>
#include <QThread>

ServeurX::ServeurX() {
    // The server writes the display number it took, once it accepts connections.
    m_serveur.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_serveur.waitForStarted(5000)) {
        return;
    }
    QElapsedTimer attente;
    attente.start();
    // A complete line ends the wait, as do ten seconds or the server's exit; with no number to
    // read, m_affichage stays empty.
    while (!m_serveur.canReadLine() && attente.elapsed() < 10000 && m_serveur.state() == QProcess::Running) {
        m_serveur.waitForReadyRead(100);
    }
    bool lu = false;
    const int numero = m_serveur.readLine().trimmed().toInt(&lu);
    if (lu) {
        m_affichage = QStringLiteral(":%1").arg(numero);
    }
}

ServeurX::~ServeurX() {
    // The link and the window manager depend on the server, so they stop before it.
    arreter(m_liaison);
    arreter(m_gestionnaire);
    arreter(m_serveur);
}

void ServeurX::arreter(QProcess& processus) {
    if (processus.state() != QProcess::NotRunning) {
        processus.terminate();
        if (!processus.waitForFinished(5000)) {
            processus.kill();
            processus.waitForFinished(5000);
        }
    }
}

bool ServeurX::demarrerGestionnaire(const QString& programme, const QStringList& arguments) {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("DISPLAY"), m_affichage);
    m_gestionnaire.setProcessEnvironment(environnement);
    m_gestionnaire.setStandardOutputFile(QProcess::nullDevice());
    m_gestionnaire.setStandardErrorFile(QProcess::nullDevice());
    m_gestionnaire.start(programme, arguments);
    if (!m_gestionnaire.waitForStarted(5000)) {
        return false;
    }
    for (int essai = 0; essai < 100 && m_gestionnaire.state() == QProcess::Running; ++essai) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-display"), m_affichage, QStringLiteral("-root"),
                                              QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        // xprop prints a window id only once a manager has set the property, so its merely
        // finishing is not enough.
        if (xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id")) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

QString ServeurX::liaisonLente(const QString& programme, int delaiMs, int dureeMaximaleS) {
    // For display ":99", mid(1) gives "99", hence the socket /tmp/.X11-unix/X99.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(m_affichage.mid(1));
    m_liaison.start(programme, {socket, QString::number(delaiMs), QString::number(dureeMaximaleS)});
    if (!m_liaison.waitForStarted(5000)) {
        return {};
    }
    QElapsedTimer attente;
    attente.start();
    while (!m_liaison.canReadLine() && attente.elapsed() < 5000 && m_liaison.state() == QProcess::Running) {
        m_liaison.waitForReadyRead(100);
    }
    return QString::fromLatin1(m_liaison.readLine().trimmed());
}
