// The end of the session, through a real XSMP session manager: a small one of the test's own (gestionnairesession.h),
// which the real program's Qt connects to over ICE as it does to a desktop's. At every save, a checkpoint or the
// log-off's, the program tells the manager never to restart it (it stores nothing to restart with), agrees at once
// without asking to interact with the user, and stays as it was; the manager's Die then ends it as closing the
// welcome window does.

#include "programmelance.h"

#include <QTest>

// After every Qt header: libSM's headers define Status and Bool.
#include "gestionnairesession.h"

using programme::Lance;

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void sauvegardePuisFin_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("finDeSession");
        QTest::addColumn<int>("interaction");
        QTest::newRow("point de reprise local") << int(SmSaveLocal) << false << int(SmInteractStyleNone);
        QTest::newRow("point de reprise global") << int(SmSaveGlobal) << false << int(SmInteractStyleNone);
        QTest::newRow("fermeture de session") << int(SmSaveBoth) << true << int(SmInteractStyleAny);
    }
    void sauvegardePuisFin() {
        QFETCH(int, type);
        QFETCH(bool, finDeSession);
        QFETCH(int, interaction);
        GestionnaireSession gestionnaire;
        QVERIFY2(!gestionnaire.adresse().isEmpty(), qPrintable(gestionnaire.erreur()));
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("SESSION_MANAGER"), gestionnaire.adresse());
        Lance lance(environnement);
        QVERIFY(lance.processus().waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] {
                gestionnaire.traiter();
                return gestionnaire.enregistre();
            },
            20000));
        QVERIFY(lance.cliquer(programme::suivant));
        QVERIFY(lance.cliquer(programme::supprimerAccueil));
        QVERIFY(lance.cliquer(programme::retourSuppression));
        QVERIFY(lance.cliquer(programme::remplir));
        QVERIFY(lance.attendreFenetre(programme::insertion));

        gestionnaire.demanderSauvegarde(type, finDeSession, interaction);
        QVERIFY(QTest::qWaitFor(
            [&] {
                gestionnaire.traiter();
                return gestionnaire.sauvegarde().has_value();
            },
            20000));
        QCOMPARE(gestionnaire.sauvegarde(), std::optional<bool>(true));
        QVERIFY(!gestionnaire.interactionDemandee());
        const QList<QByteArray> relance = gestionnaire.propriete(SmRestartStyleHint);
        QVERIFY(!relance.isEmpty() && !relance.first().isEmpty());
        QCOMPARE(int(relance.first().at(0)), int(SmRestartNever));
        for (const QString& fenetre :
             {programme::bienvenue, programme::accueil, programme::insertion, programme::suppression}) {
            QVERIFY2(lance.ouverte(fenetre), qPrintable(fenetre));
        }

        lance.oublierLesFaits();
        gestionnaire.ordonnerFin();
        QVERIFY(lance.attendreFin());
        QCOMPARE(QString::fromLocal8Bit(lance.processus().readAllStandardError()), QString());
        QCOMPARE(lance.processus().exitStatus(), QProcess::NormalExit);
        QCOMPARE(lance.processus().exitCode(), 0);
        const QString fin = programme::resume(lance.faits());
        QVERIFY2(fin == programme::finDuProgramme(), qPrintable(fin));
        gestionnaire.traiter();
        QVERIFY(gestionnaire.fermee());
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session_x.moc"
