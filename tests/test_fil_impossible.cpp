// A thread Qt cannot start leaves whoever started it waiting for it for ever: the program then ends at once, with
// code 1 and a line saying why. It knows of it only by Qt's warning, whose words this checks Qt still uses.

#include <QProcess>
#include <QTest>

class TestFilImpossible : public QObject {
    Q_OBJECT

private slots:
    void finAvecUnMot() {
        QProcess aide;
        aide.start(QStringLiteral(COMMANDE_AIDE), {});
        QVERIFY(aide.waitForFinished(20000));
        const QString dit = QString::fromUtf8(aide.readAllStandardError());
        QCOMPARE(aide.exitStatus(), QProcess::NormalExit);
        QVERIFY2(aide.exitCode() == 1, qPrintable(QStringLiteral("code %1: %2").arg(aide.exitCode()).arg(dit)));
        QVERIFY2(dit.contains(QStringLiteral("une tâche du programme n'a pas pu démarrer, faute de mémoire ; le "
                                             "programme s'arrête.")),
                 qPrintable(dit));
    }
};

QTEST_GUILESS_MAIN(TestFilImpossible)
#include "test_fil_impossible.moc"
