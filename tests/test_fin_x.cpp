// The system's requests to end (SIGTERM at shut-down, SIGHUP, SIGINT) end the real program as closing its welcome
// window does: its end steps run (every window off the screen, then the windows destroyed in the reverse of their
// creation order) and it exits with code 0, printing nothing; also while the removal question waits for its answer.

#include "programmelance.h"

#include <QTest>
#include <csignal>

using programme::Lance;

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
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove(QStringLiteral("SESSION_MANAGER"));
        Lance lance(environnement);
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
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove(QStringLiteral("SESSION_MANAGER"));
        Lance lance(environnement, [] { ::signal(SIGHUP, SIG_IGN); });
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
};

QTEST_GUILESS_MAIN(TestFin)
#include "test_fin_x.moc"
