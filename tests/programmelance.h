#pragma once

// The real program (the Commande file the build makes) started as a process on the desktop test's X server, and
// watched from a connection of the test's own: its windows found by caption, clicks on their buttons as a user makes
// them (xdotool, through the server), and what the server tells of the windows' end, in the order it happens.

#include <QMap>
#include <QProcess>
#include <QRect>
#include <QTest>

#include "fenetresduprogramme.h"
#include "x11.h"

#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace programme {

// The four windows by their captions, in their creation order.
inline QString titre(const char* fenetre) {
    return QString::fromUtf8(outils::fenetreDuProgramme(QString::fromLatin1(fenetre)).titre);
}
inline const QString bienvenue = titre("bienvenue");
inline const QString accueil = titre("accueil");
inline const QString insertion = titre("insertion");
inline const QString suppression = titre("suppression");

// Buttons by their stored rectangles in their window's client area.
struct Bouton {
    QString fenetre;
    QRect rectangle;
};
inline const Bouton suivant{bienvenue, {568, 448, 129, 33}};
inline const Bouton remplir{accueil, {224, 312, 129, 41}};
inline const Bouton supprimerAccueil{accueil, {360, 312, 129, 41}};
inline const Bouton retourSuppression{suppression, {480, 376, 129, 33}};
inline const Bouton retourInsertion{insertion, {424, 344, 129, 33}};
inline const Bouton supprimer{suppression, {176, 352, 129, 33}};
inline const Bouton inserer{insertion, {352, 192, 129, 33}};
// The first order line's name cell in the home window's grid (under the header row), to make it the current row.
inline const Bouton premiereLigne{accueil, {10, 67, 135, 24}};

class Lance {
public:
    // What the server told of one of the program's windows.
    struct Fait {
        enum Genre { Retiree, Detruite } genre; // unmapped (off the screen), destroyed
        QString fenetre;
        bool operator==(const Fait&) const = default;
    };

    // The program started with that environment; avantLancement runs in the new process before the program starts.
    explicit Lance(QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment(),
                   std::function<void()> avantLancement = {}) {
        m_processus.setProcessEnvironment(environnement);
        if (avantLancement) {
            m_processus.setChildProcessModifier(avantLancement);
        }
        m_processus.start(QStringLiteral(COMMANDE_PROGRAMME), QStringList());
    }
    ~Lance() {
        if (m_processus.state() != QProcess::NotRunning) {
            m_processus.kill();
            m_processus.waitForFinished();
        }
    }
    Lance(const Lance&) = delete;
    Lance& operator=(const Lance&) = delete;

    QProcess& processus() { return m_processus; }

    // Waits until the program's window of that caption is on the screen and in place; from then on, what the server
    // tells of its end is kept.
    [[nodiscard]] bool attendreFenetre(const QString& titre, int delaiMs = 20000) {
        QRect derniere;
        int stable = 0;
        return QTest::qWaitFor(
            [&] {
                lireEvenements();
                const xcb_window_t fenetre = chercher(titre);
                const QRect place = fenetre ? placeALEcran(fenetre) : QRect();
                stable = (!place.isEmpty() && place == derniere) ? stable + 1 : 0;
                derniere = place;
                if (stable < 4) {
                    return false;
                }
                if (!m_fenetres.contains(titre)) {
                    m_serveur.suivre(fenetre);
                    m_fenetres.insert(titre, fenetre);
                }
                return true;
            },
            delaiMs);
    }

    // Whether the program's window of that caption is on the screen now.
    [[nodiscard]] bool ouverte(const QString& titre) {
        const xcb_window_t fenetre = chercher(titre);
        return fenetre && !placeALEcran(fenetre).isEmpty();
    }

    // Asks the window manager to close the program's window of that caption, as its close box does.
    [[nodiscard]] bool fermer(const QString& titre) {
        const xcb_window_t fenetre = chercher(titre);
        if (!fenetre) {
            return false;
        }
        m_serveur.demanderAuGestionnaire(fenetre, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
        return true;
    }

    // A click in the middle of the button, once its window is there and active (above the program's others).
    [[nodiscard]] bool cliquer(const Bouton& bouton, int delaiMs = 20000) {
        if (!attendreFenetre(bouton.fenetre, delaiMs) ||
            !QTest::qWaitFor([&] { return active() == m_fenetres.value(bouton.fenetre); }, delaiMs)) {
            return false;
        }
        const QPoint point = placeALEcran(m_fenetres.value(bouton.fenetre)).topLeft() + bouton.rectangle.center();
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()),
                                                  QString::number(point.y()), QStringLiteral("click"), "1"});
        return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

    // Types a text on the keyboard into the active window, once it is the program's window of that caption.
    [[nodiscard]] bool taper(const QString& titre, const QString& texte) {
        if (!attendreFenetre(titre) || !QTest::qWaitFor([&] { return active() == m_fenetres.value(titre); }, 20000)) {
            return false;
        }
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), "20", texte});
        return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

    // Presses a key (xdotool's name of it, e.g. "Return") in the program's window of that caption (the first found),
    // once it is there and active.
    [[nodiscard]] bool appuyer(const QString& titre, const QString& touche, int delaiMs = 20000) {
        if (!QTest::qWaitFor(
                [&] {
                    const xcb_window_t fenetre = chercher(titre);
                    return fenetre && active() == fenetre;
                },
                delaiMs)) {
            return false;
        }
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), touche});
        return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

    // Sends a signal to the program; what the server tells from then on is kept apart from what came before.
    void signaler(int numero) {
        lireEvenements();
        m_faits.clear();
        ::kill(pid_t(m_processus.processId()), numero);
    }
    void oublierLesFaits() {
        lireEvenements();
        m_faits.clear();
    }

    // Waits for the process to end, reading what the server tells meanwhile.
    [[nodiscard]] bool attendreFin(int delaiMs = 20000) {
        const bool fini = QTest::qWaitFor(
            [&] {
                lireEvenements();
                return m_processus.state() == QProcess::NotRunning;
            },
            delaiMs);
        QTest::qWait(100); // what the server sent as the process ended
        lireEvenements();
        return fini;
    }

    [[nodiscard]] const QList<Fait>& faits() const { return m_faits; }

private:
    xcb_window_t active() { return m_serveur.propriete(m_serveur.racine(), "_NET_ACTIVE_WINDOW").value(0); }

    // The program's window of that caption, by the window manager's list of managed windows.
    xcb_window_t chercher(const QString& titre) {
        for (const quint32 fenetre : m_serveur.propriete(m_serveur.racine(), "_NET_CLIENT_LIST")) {
            if (m_serveur.propriete(fenetre, "_NET_WM_PID").value(0) == quint32(m_processus.processId()) &&
                QString::fromUtf8(m_serveur.texte(fenetre, "_NET_WM_NAME")) == titre) {
                return fenetre;
            }
        }
        return XCB_WINDOW_NONE;
    }

    QRect placeALEcran(xcb_window_t fenetre) { return m_serveur.placeALEcran(fenetre); }

    void lireEvenements() {
        for (const x11::Observateur::Fin& fin : m_serveur.fins()) {
            noter(fin.detruite ? Fait::Detruite : Fait::Retiree, fin.fenetre);
        }
    }
    void noter(Fait::Genre genre, xcb_window_t fenetre) {
        const QString titre = m_fenetres.key(fenetre);
        if (!titre.isEmpty()) {
            m_faits.append({genre, titre});
        }
    }

    x11::Observateur m_serveur;
    QProcess m_processus;
    QMap<QString, xcb_window_t> m_fenetres; // those watched
    QList<Fait> m_faits;
};

// What the server told of the windows' end, in a few words: the windows taken off the screen before the first was
// destroyed (in no particular order), then those destroyed, in order.
inline QString resume(const QList<Lance::Fait>& faits) {
    QStringList retirees;
    QStringList detruites;
    for (const Lance::Fait& fait : faits) {
        if (fait.genre == Lance::Fait::Retiree && detruites.isEmpty()) {
            retirees << fait.fenetre;
        } else {
            detruites << (fait.genre == Lance::Fait::Retiree ? QStringLiteral("off the screen: ") : QString()) +
                             fait.fenetre;
        }
    }
    retirees.sort();
    return QStringLiteral("off the screen first: %1; then destroyed: %2")
        .arg(retirees.join(QStringLiteral(", ")), detruites.join(QStringLiteral(", ")));
}

// The end the program's end steps give: every window off the screen before the first is destroyed, then all destroyed
// in the reverse of their creation order. A program killed on the spot leaves the server to destroy its windows
// instead, each taken off the screen as it is destroyed, in an order of the server's.
inline QString finDuProgramme() {
    QList<Lance::Fait> faits;
    for (const QString& fenetre : {bienvenue, accueil, insertion, suppression}) {
        faits.append({Lance::Fait::Retiree, fenetre});
    }
    for (const QString& fenetre : {suppression, insertion, accueil, bienvenue}) {
        faits.append({Lance::Fait::Detruite, fenetre});
    }
    return resume(faits);
}

} // namespace programme
