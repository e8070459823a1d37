// The system's requests to end (SIGTERM at shut-down, SIGHUP, SIGINT) end the real program as closing its welcome
// window does: its end steps run (every window off the screen, then the windows destroyed in the reverse of their
// creation order) and it exits with code 0, printing nothing; also while the removal question waits for its answer,
// while the program is still starting, and when more requests come while it is ending.

#include "programmelance.h"

#include <QTest>
#include <chrono>
#include <csignal>
#include <thread>

using programme::Lance;
using std::chrono::milliseconds;

namespace {

QProcessEnvironment sansGestionnaireDeSession() {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("SESSION_MANAGER"));
    return environnement;
}

// Sends the signal at that moment exactly: the test's event loop does not run meanwhile, so the process, even ended,
// is not reaped and its id stays its own.
void signalerA(Lance& lance, std::chrono::steady_clock::time_point moment, int signal) {
    std::this_thread::sleep_until(moment);
    ::kill(pid_t(lance.processus().processId()), signal);
}

// How a launch ended, in a few words: its exit code or the signal that killed it, and what it printed.
QString issue(Lance& lance) {
    QProcess& processus = lance.processus();
    QString texte = processus.exitStatus() == QProcess::NormalExit
                        ? QStringLiteral("exit code %1").arg(processus.exitCode())
                        : QStringLiteral("killed by signal %1").arg(processus.exitCode());
    const QByteArray imprime = processus.readAllStandardError();
    if (!imprime.isEmpty()) {
        texte += QStringLiteral(", printed: ") + QString::fromLocal8Bit(imprime);
    }
    return texte;
}

// Each moment is tried a few times: a fault that shows at some moments only shows in most of them.
constexpr int essais = 3;
const QStringList finsNormales(essais, QStringLiteral("exit code 0"));

} // namespace

class TestFin : public QObject {
    Q_OBJECT

private slots:
    void signauxDuSysteme_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("questionOuverte");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, question ouverte") << int(SIGTERM) << true;
    }
    void signauxDuSysteme() {
        QFETCH(int, signal);
        QFETCH(bool, questionOuverte);
        Lance lance(sansGestionnaireDeSession());
        QVERIFY(lance.processus().waitForStarted());
        // The four windows shown, the removal window before the entry window: the order the windows reach the
        // screen is not their creation order.
        QVERIFY(lance.cliquer(programme::suivant));
        QVERIFY(lance.cliquer(programme::supprimerAccueil));
        QVERIFY(lance.cliquer(programme::retourSuppression));
        QVERIFY(lance.cliquer(programme::remplir));
        QVERIFY(lance.attendreFenetre(programme::insertion));
        if (questionOuverte) {
            // A line to remove: the question names it.
            QVERIFY(lance.taper(programme::insertion, QStringLiteral("Alien")));
            QVERIFY(lance.cliquer(programme::inserer));
            QVERIFY(lance.cliquer(programme::retourInsertion));
            QVERIFY(lance.cliquer(programme::premiereLigne));
            QVERIFY(lance.cliquer(programme::supprimerAccueil));
            QVERIFY(lance.cliquer(programme::supprimer));
            QVERIFY(QTest::qWaitFor([&] { return lance.ouverte(QStringLiteral("Avertissement")); }, 20000));
        }

        lance.signaler(signal);
        QVERIFY(lance.attendreFin());
        QCOMPARE(QString::fromLocal8Bit(lance.processus().readAllStandardError()), QString());
        QCOMPARE(lance.processus().exitStatus(), QProcess::NormalExit);
        QCOMPARE(lance.processus().exitCode(), 0);
        const QString fin = programme::resume(lance.faits());
        QVERIFY2(fin == programme::finDuProgramme(), qPrintable(fin));
    }

    // Started with SIGHUP ignored, as nohup starts a program, the program keeps it ignored: the terminal's end does not
    // end it. SIGTERM still does.
    void signalIgnoreAuLancement() {
        Lance lance(sansGestionnaireDeSession(), [] { ::signal(SIGHUP, SIG_IGN); });
        QVERIFY(lance.processus().waitForStarted());
        QVERIFY(lance.attendreFenetre(programme::bienvenue));
        lance.signaler(SIGHUP);
        QVERIFY(!lance.processus().waitForFinished(1000));
        QVERIFY(lance.ouverte(programme::bienvenue));
        lance.signaler(SIGTERM);
        QVERIFY(lance.attendreFin());
        QCOMPARE(lance.processus().exitStatus(), QProcess::NormalExit);
        QCOMPARE(lance.processus().exitCode(), 0);
    }

    // A request to end while the program starts (a session ended just after the log-in that started it): at any
    // moment of its start-up, and each moment a few times over, the program ends as closing its welcome window would,
    // with code 0 and printing nothing. The moments run from the program's start (its process has begun running the
    // program's code) to past the welcome window's first showing.
    void signalAuDemarrage_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("delai"); // ms
        QTest::newRow("SIGTERM à 0 ms") << int(SIGTERM) << 0;
        QTest::newRow("SIGTERM à 10 ms") << int(SIGTERM) << 10;
        QTest::newRow("SIGHUP à 25 ms") << int(SIGHUP) << 25;
        QTest::newRow("SIGINT à 50 ms") << int(SIGINT) << 50;
        QTest::newRow("SIGTERM à 80 ms") << int(SIGTERM) << 80;
        QTest::newRow("SIGTERM à 110 ms") << int(SIGTERM) << 110;
        QTest::newRow("SIGHUP à 150 ms") << int(SIGHUP) << 150;
    }
    void signalAuDemarrage() {
        QFETCH(int, signal);
        QFETCH(int, delai);
        QStringList fins;
        for (int essai = 0; essai < essais; ++essai) {
            Lance lance(sansGestionnaireDeSession());
            QVERIFY(lance.processus().waitForStarted());
            signalerA(lance, std::chrono::steady_clock::now() + milliseconds(delai), signal);
            QVERIFY(lance.attendreFin());
            fins << issue(lance);
        }
        QCOMPARE(fins, finsNormales);
    }

    // More requests while the program ends, as a shut-down sends SIGTERM and then the terminal's end its SIGHUP, or
    // as a user presses Ctrl+C again: they do not cut the end short. The first request once the welcome window is up,
    // then others at moments that fall in each part of the end (the loop ending, the windows destroyed, the process
    // leaving), each moment a few times over.
    void signauxPendantLaFin_data() {
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("suivant");
        QTest::addColumn<int>("debut"); // ms after the first
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("pas"); // ms between two; 0: one only
        QTest::newRow("SIGTERM puis SIGTERM aussitôt") << int(SIGTERM) << int(SIGTERM) << 0 << 0 << 0;
        QTest::newRow("SIGTERM puis SIGHUP à 10 ms") << int(SIGTERM) << int(SIGHUP) << 10 << 10 << 0;
        QTest::newRow("SIGINT puis SIGTERM à 25 ms") << int(SIGINT) << int(SIGTERM) << 25 << 25 << 0;
        QTest::newRow("SIGTERM puis SIGINT à 50 ms") << int(SIGTERM) << int(SIGINT) << 50 << 50 << 0;
        QTest::newRow("SIGTERM puis un SIGTERM toutes les 2 ms") << int(SIGTERM) << int(SIGTERM) << 0 << 50 << 2;
    }
    void signauxPendantLaFin() {
        QFETCH(int, premier);
        QFETCH(int, suivant);
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(int, pas);
        QStringList fins;
        for (int essai = 0; essai < essais; ++essai) {
            Lance lance(sansGestionnaireDeSession());
            QVERIFY(lance.processus().waitForStarted());
            QVERIFY(lance.attendreFenetre(programme::bienvenue));
            lance.signaler(premier);
            const auto zero = std::chrono::steady_clock::now();
            for (int t = debut; t <= fin; t += pas > 0 ? pas : fin + 1) {
                signalerA(lance, zero + milliseconds(t), suivant);
            }
            QVERIFY(lance.attendreFin());
            fins << issue(lance);
        }
        QCOMPARE(fins, finsNormales);
    }
};

QTEST_GUILESS_MAIN(TestFin)
#include "test_fin_x.moc"
