// Each window under a real window manager: its outer frame at the stored place and size, and the scroll bars that
// its controls call for at that size.

#include "outilsfenetres.h"
#include "outilsx11.h"

#include <QScrollArea>
#include <QScrollBar>

class TestCadresX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void cadre_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QRect>("stockee");
        QTest::addColumn<bool>("horizontale");
        QTest::newRow("bienvenue") << "bienvenue" << QRect(205, 226, 869, 531) << false;
        QTest::newRow("accueil") << "accueil" << QRect(344, 217, 830, 542) << true;
        QTest::newRow("insertion") << "insertion" << QRect(352, 216, 720, 427) << false;
        QTest::newRow("suppression") << "suppression" << QRect(360, 153, 769, 468) << true;
    }
    void cadre() {
        QFETCH(QString, fenetre);
        QFETCH(QRect, stockee);
        QFETCH(bool, horizontale);
        const outils::Fenetres fenetres;
        TForm* f = outils::fenetreParNom(fenetre);
        QCOMPARE(f->dispositionStockee(), stockee);
        QVERIFY(outils::activer(f));
        // The manager's own account of the frame it draws, once settled, and Qt's.
        QCOMPARE(x11::cadreStable(f), stockee);
        QCOMPARE(f->windowHandle()->frameGeometry(), stockee);
        QVERIFY(f->geometry().height() < stockee.height()); // a title bar at least; side borders as the manager draws
        QCOMPARE(f->zoneDefilement()->horizontalScrollBar()->isVisible(), horizontale);
        QCOMPARE(f->zoneDefilement()->verticalScrollBar()->isVisible(), false);
        // Corrected once: a size the user gives the window stays, across hiding and showing.
        f->resize(500, 300);
        QTRY_COMPARE(f->geometry().size(), QSize(500, 300));
        f->hide();
        QVERIFY(outils::activer(f));
        QTest::qWait(200);
        QCOMPARE(f->geometry().size(), QSize(500, 300));
    }
};

COMMANDE_TEST_MAIN(TestCadresX)
#include "test_cadres_x.moc"
