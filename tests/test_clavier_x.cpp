// Keys as a real keyboard sends them through the X server: Enter on the numeric keypad comes with the keypad
// modifier and must click the focused button exactly as Enter does, on the program's buttons and in the question.

#include "outilscommande.h"
#include "outilsx11.h"

#include "confirmation.h"

#include <QMessageBox>
#include <QPushButton>

class TestClavierX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void entree_data() {
        QTest::addColumn<QString>("touche");
        QTest::newRow("Entree") << "Return";
        QTest::newRow("Entree du pave") << "KP_Enter";
    }

    // SUIVANT, once clicked, keeps the focus when the welcome window comes back; the key then clicks it again.
    void entree() {
        QFETCH(QString, touche);
        const outils::Fenetres fenetres;
        QVERIFY(outils::retourSurSuivantClique());
        QVERIFY(x11::touches(Ubienvenue, {touche}));
        QTRY_VERIFY(Uaccueil->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Uaccueil);
    }

    // In the question the focus starts on OK: the key answers OK and the line goes.
    void entreeDansLaQuestion_data() { entree_data(); }
    void entreeDansLaQuestion() {
        QFETCH(QString, touche);
        const outils::Fenetres fenetres;
        outils::inserer("Nosferatu", "2", "9");
        QVERIFY(outils::activer(Ubienvenue));
        QVERIFY(outils::activer(Usuppression));
        outils::liste()->setCurrentIndex(0);
        bool envoyee = false;
        QString focus;
        x11::quandModale([&](QWidget* question) {
            focus = question->focusWidget() ? question->focusWidget()->objectName() : QString();
            envoyee = x11::touches(question, {touche});
        });
        outils::supprimer();
        QVERIFY(envoyee);
        QCOMPARE(focus, QString("ok"));
        QCOMPARE(outils::lignes(), QStringList());
        QCOMPARE(outils::entrees(), QStringList());
    }
};

COMMANDE_TEST_MAIN(TestClavierX)
#include "test_clavier_x.moc"
