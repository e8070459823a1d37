// The system's requests to end (SIGTERM at shut-down, SIGHUP, SIGINT) end the real program as closing its welcome
// window does: its end steps run (every window off the screen, then the windows destroyed in the reverse of their
// creation order) and it exits with code 0, printing nothing; also while the removal question waits for its answer,
// while the program is still starting, and when more requests come while it is ending.

#include "programmelance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

using programme::Lance;
using std::chrono::milliseconds;

namespace {

QProcessEnvironment sansGestionnaireDeSession() {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("SESSION_MANAGER"));
    return environnement;
}

// The program started with the three signals' default actions, as from a terminal or a desktop, whatever the test run
// inherited: a run started in the background of a script has SIGINT ignored, which the program would keep.
void signauxParDefaut() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::signal(signal, SIG_DFL);
    }
}

// Sleeps to that moment, then sends the signal: the test's event loop, whose work would delay it, does not run
// meanwhile.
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

// Waits until the program's Qt has loaded its platform, early in the making of the application object, and gives that
// moment. Before it, the system is still loading the program's libraries (tens of milliseconds, a hundred on a busy
// machine), and no program can answer a signal then; from the application object on, the program answers them.
std::optional<std::chrono::steady_clock::time_point> plateformeChargee(Lance& lance) {
    QFile carte(QStringLiteral("/proc/%1/maps").arg(lance.processus().processId()));
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 20000) {
        if (!carte.open(QIODevice::ReadOnly)) {
            return std::nullopt; // the process has gone
        }
        const bool chargee = carte.readAll().contains("/platforms/libq");
        carte.close();
        if (chargee) {
            return std::chrono::steady_clock::now();
        }
    }
    return std::nullopt;
}

// Whether a launch's only fault was LeakSanitizer's own tracer crashing as the program ended (a known fault of the tool
// on virtual machines, which the test runs take up again too: scripts/ctest_sanitiseurs.sh), with no fault found.
bool seulLeTraceurDesFuitesTombe(const QString& fin) {
    return fin.contains(QStringLiteral("Tracer caught signal")) &&
           fin.contains(QStringLiteral("LeakSanitizer has encountered a fatal error")) &&
           !fin.contains(QStringLiteral("ERROR: ")) && !fin.contains(QStringLiteral("runtime error:"));
}

// Launches the program, signals it as `signaler` does (false: it could not), waits for its end and tells how it ended;
// once more where only LeakSanitizer's tracer failed.
QString uneFin(const std::function<bool(Lance&)>& signaler) {
    for (int fois = 1;; ++fois) {
        Lance lance(sansGestionnaireDeSession(), signauxParDefaut);
        if (!lance.processus().waitForStarted() || !signaler(lance)) {
            return QStringLiteral("not signalled");
        }
        if (!lance.attendreFin()) {
            return QStringLiteral("not ended");
        }
        const QString fin = issue(lance);
        if (fois > 1 || !seulLeTraceurDesFuitesTombe(fin)) {
            return fin;
        }
    }
}

// Each moment is tried a few times: a fault that hangs on a race may let one launch through.
constexpr int essais = 3;
const QString finsNormales = QStringList(essais, QStringLiteral("exit code 0")).join(QStringLiteral(" | "));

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
        Lance lance(sansGestionnaireDeSession(), signauxParDefaut);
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
    // moment of its start-up, each moment a few times over, the program ends as closing its welcome window would,
    // with code 0 and printing nothing. The moments count from the making of the application object, and run past the
    // welcome window's first showing.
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
            fins << uneFin([&](Lance& lance) {
                const auto debut = plateformeChargee(lance);
                if (debut) {
                    signalerA(lance, *debut + milliseconds(delai), signal);
                }
                return debut.has_value();
            });
        }
        QCOMPARE(fins.join(QStringLiteral(" | ")), finsNormales);
    }

    // More requests while the program ends, as a shut-down sends SIGTERM and then the terminal's end its SIGHUP, or
    // as a user presses Ctrl+C again: they do not cut the end short. The first request once the welcome window is up,
    // then a burst of others over the end (the loop ending, the windows destroyed, the process leaving), each a few
    // times over.
    void signauxPendantLaFin_data() {
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("suivants");
        QTest::addColumn<int>("debut"); // ms after the first
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("pas");
        QTest::newRow("SIGTERM, puis SIGTERM aussitôt") << int(SIGTERM) << int(SIGTERM) << 0 << 0 << 1;
        QTest::newRow("SIGTERM, puis SIGHUP toutes les 2 ms de 0 à 20 ms")
            << int(SIGTERM) << int(SIGHUP) << 0 << 20 << 2;
        QTest::newRow("SIGINT, puis SIGTERM toutes les 2 ms de 20 à 50 ms")
            << int(SIGINT) << int(SIGTERM) << 20 << 50 << 2;
        QTest::newRow("SIGHUP, puis SIGINT toutes les 5 ms de 0 à 50 ms") << int(SIGHUP) << int(SIGINT) << 0 << 50 << 5;
    }
    void signauxPendantLaFin() {
        QFETCH(int, premier);
        QFETCH(int, suivants);
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(int, pas);
        QStringList fins;
        for (int essai = 0; essai < essais; ++essai) {
            fins << uneFin([&](Lance& lance) {
                if (!lance.attendreFenetre(programme::bienvenue)) {
                    return false;
                }
                lance.signaler(premier);
                const auto zero = std::chrono::steady_clock::now();
                for (int t = debut; t <= fin; t += pas) {
                    signalerA(lance, zero + milliseconds(t), suivants);
                }
                return true;
            });
        }
        QCOMPARE(fins.join(QStringLiteral(" | ")), finsNormales);
    }
};

QTEST_GUILESS_MAIN(TestFin)
#include "test_fin_x.moc"
