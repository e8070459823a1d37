// Real printing on a desktop, to a print service of the test's own (scripts/service_impression.sh: CUPS with one queue,
// the default destination, whose device writes each job to a file): Ctrl+P pressed on the home window through the X
// server opens the system's print dialog on that queue, Enter prints, and the job that reaches the device is the
// order's PDF; the grid has the keyboard again. A queue that refuses jobs gives the error box.

#include "outilsimpression.h"
#include "outilsx11.h"

#include <QFile>
#include <QPrintDialog>

using namespace outils;

namespace {

QString fileDEssai() {
    return qEnvironmentVariable("COMMANDE_FILE_IMPRESSION");
}
QString sortieDEssai() {
    return qEnvironmentVariable("COMMANDE_SORTIE_IMPRESSION");
}

bool commandeCups(const QString& programme, const QStringList& arguments) {
    QProcess commande;
    commande.start(programme, arguments);
    return commande.waitForFinished(10000) && commande.exitStatus() == QProcess::NormalExit && commande.exitCode() == 0;
}

} // namespace

class TestImpressionX : public TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        if (fileDEssai().isEmpty() || sortieDEssai().isEmpty()) {
            QFAIL("no print service: run under scripts/service_impression.sh");
        }
    }

    void init() {
        TestFenetresX::init();
        QFile::remove(sortieDEssai());
    }

    void parLeDialogueVersLaFile() {
        QVERIFY(x11::atteindre(Uaccueil));
        inserer("Nosferatu", "2", "9,90");
        inserer("L'Atalante", "1 000", "0,10");
        QVERIFY(x11::active(Uaccueil));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));

        QString genre;
        bool touche = false;
        const QuandOuvert dialogue(QuandOuvert::Boite, [&](QWidget* boite) {
            genre = QString::fromLatin1(boite->metaObject()->className());
            touche = x11::touches(boite, {"Return"});
        });
        QVERIFY(x11::touches(Uaccueil, {"ctrl+p"}));
        QVERIFY(QTest::qWaitFor([&dialogue] { return dialogue.ouvert(); }, 10000));
        QVERIFY(impressionFinie());
        QCOMPARE(genre, QStringLiteral("QPrintDialog"));
        QVERIFY(touche);

        QVERIFY2(QTest::qWaitFor([] { return QFile::exists(sortieDEssai()); }, 20000), "no job reached the queue");
        const QString texte = textePdf(sortieDEssai());
        for (const char* attendu : {"Bon de commande", "Nosferatu", "19,80", "L'Atalante", "100,00", "Page 1 sur 1"}) {
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
        }
        QVERIFY(texte.contains("Montant total à payer : 119,80"));
        QVERIFY(QTest::qWaitFor([] { return x11::active(Uaccueil); }, 5000));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));
    }

    // A queue that takes no job: the error box says so, nothing is printed.
    void fileQuiRefuse() {
        QVERIFY(commandeCups(QStringLiteral("cupsreject"), {fileDEssai()}));
        const auto reprise = qScopeGuard([] { commandeCups(QStringLiteral("cupsaccept"), {fileDEssai()}); });
        inserer("Nosferatu", "2", "9,90");
        const ErreurPreparee erreur;
        const ImpressionPreparee reponse(ImpressionPreparee::File, fileDEssai());
        Uaccueil->imprimer();
        QVERIFY(impressionFinie());
        QCOMPARE(erreur.texte(),
                 QStringLiteral("Impossible d'imprimer sur « %1 » : elle n'accepte pas de travaux pour le moment.")
                     .arg(fileDEssai()));
        QTest::qWait(500);
        QVERIFY(!QFile::exists(sortieDEssai()));
    }
};

COMMANDE_TEST_MAIN(TestImpressionX)
#include "test_impression_x.moc"
