#pragma once

// What the screen reader says, read from its debug log as it writes it: Orca, which scripts/lecteur_ecran.sh starts
// beside the desktop and whose log it names in COMMANDE_ORCA_JOURNAL, writes a line "SPEECH OUTPUT: '…'" for every
// utterance, whatever becomes of the sound, and a line "EVENT MANAGER: focus: for …" for every focus event it
// receives, each line after the time of day it wrote it.

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

namespace outils {

// Waits for a condition within a time, the event loop running meanwhile without a pause: the program then answers
// the reader's questions over the accessibility bus as soon as they come. (QTest::qWaitFor sleeps 10 ms between two
// turns of the loop, and the reader asks dozens of questions for each event: seconds for each step.)
template <class Condition> bool attendreSansPause(Condition condition, int millisecondes) {
    bool remplie = condition(); // asked once true no more: the condition may use up what it found
    if (remplie) {
        return true;
    }
    QEventLoop boucle;
    QTimer examen;
    QObject::connect(&examen, &QTimer::timeout, &boucle, [&] {
        if (condition()) {
            remplie = true;
            boucle.quit();
        }
    });
    examen.start(5);
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
    return remplie;
}

class JournalOrca {
public:
    // The log that the environment names; not ouvert() when none does.
    JournalOrca() : m_fichier(qEnvironmentVariable("COMMANDE_ORCA_JOURNAL")) {
        if (!m_fichier.fileName().isEmpty() && m_fichier.open(QIODevice::ReadOnly)) {
            m_fichier.seek(m_fichier.size()); // what was said before this object is not this test's
        }
    }

    [[nodiscard]] bool ouvert() const { return m_fichier.isOpen(); }

    // Waits until the utterances since the last call that heard or forgot contain these parts, in this order (each part
    // within an utterance, several parts possibly in one); what was said up to the last part is then used up. True
    // when they came within 10 s; else what was said meanwhile is in dit().
    [[nodiscard]] bool attendre(const QStringList& parties) {
        return attendreSansPause([&] { return chercher(parties); }, 10000);
    }

    // By Orca's clock, the time from the last focus event it had received before the utterance that held the last
    // part heard, to that utterance: what presenting the control that took the focus cost it. -1 when none came.
    [[nodiscard]] qint64 delaiDepuisLeFocus() const { return m_dernierDelai; }

    // Waits, as attendre() does, for an utterance that is this text and nothing else.
    [[nodiscard]] bool attendreExactement(const QString& parole) {
        return attendreSansPause(
            [&] {
                lire();
                const qsizetype ici = m_paroles.indexOf(parole);
                if (ici >= 0) {
                    utiliser(ici);
                }
                return ici >= 0;
            },
            10000);
    }

    // Forgets what was said until now: what comes next is what a key pressed from now on made it say.
    void oublier() {
        lire();
        m_paroles.clear();
        m_delais.clear();
        m_depuisOubli.clear();
    }

    // What was said since the last part heard, one utterance per line.
    [[nodiscard]] QString dit() const { return m_paroles.join(QLatin1Char('\n')); }

    // How many times a text was said since the last oublier(), heard or not, within utterances or across them.
    [[nodiscard]] qsizetype fois(const QString& texte) {
        lire();
        return m_depuisOubli.join(QLatin1Char('\n')).count(texte);
    }

private:
    bool chercher(const QStringList& parties) {
        lire();
        qsizetype utterance = 0;
        qsizetype depuis = 0; // within that utterance
        for (const QString& partie : parties) {
            bool trouvee = false;
            for (; utterance < m_paroles.size(); ++utterance, depuis = 0) {
                const qsizetype ici = m_paroles[utterance].indexOf(partie, depuis);
                if (ici >= 0) {
                    depuis = ici + partie.size();
                    trouvee = true;
                    break;
                }
            }
            if (!trouvee) {
                return false;
            }
        }
        utiliser(utterance);
        return true;
    }

    // The utterances up to this one used up.
    void utiliser(qsizetype utterance) {
        m_dernierDelai = m_delais[utterance];
        m_paroles.remove(0, utterance + 1);
        m_delais.remove(0, utterance + 1);
    }

    // The time of day a line was written, in ms; -1 for a line that does not begin with one.
    static qint64 instant(const QString& ligne) {
        static const QRegularExpression heure(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{3})\\d* - "));
        const QRegularExpressionMatch trouve = heure.match(ligne);
        if (!trouve.hasMatch()) {
            return -1;
        }
        return ((trouve.captured(1).toLongLong() * 60 + trouve.captured(2).toLongLong()) * 60 +
                trouve.captured(3).toLongLong()) *
                   1000 +
               trouve.captured(4).toLongLong();
    }

    // The utterances of the lines written since the last reading; a line not yet finished is left for the next.
    void lire() {
        static const QRegularExpression parole(QStringLiteral("SPEECH OUTPUT: '(.*)'( voice=\\S+)? ?\\{.*\\}$"));
        m_reste += m_fichier.readAll();
        const qsizetype fin = m_reste.lastIndexOf('\n');
        if (fin < 0) {
            return;
        }
        for (const QByteArray& octets : m_reste.left(fin).split('\n')) {
            const QString ligne = QString::fromUtf8(octets).trimmed();
            if (ligne.contains(QLatin1String(" - EVENT MANAGER: focus: for "))) {
                m_focus = instant(ligne);
                continue;
            }
            const QRegularExpressionMatch trouve = parole.match(ligne);
            if (trouve.hasMatch()) {
                m_paroles << trouve.captured(1);
                m_delais << (m_focus >= 0 ? instant(ligne) - m_focus : -1);
                m_depuisOubli << m_paroles.last();
            }
        }
        m_reste.remove(0, fin + 1);
    }

    QFile m_fichier;
    QByteArray m_reste; // the start of a line still being written
    QStringList m_paroles;
    QList<qint64> m_delais;    // for each utterance, ms since the focus event received before it
    QStringList m_depuisOubli; // all that was said since the last oublier()
    qint64 m_focus = -1;       // when the last focus event was received
    qint64 m_dernierDelai = -1;
};

} // namespace outils
