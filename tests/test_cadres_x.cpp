// Each window under a real window manager: its outer frame at the stored place and size, and the scroll bars that
// its controls call for at that size.

#include "outilsx11.h"

#include <QScrollArea>
#include <QScrollBar>

class TestCadresX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void cadre_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("horizontale");
        QTest::newRow("bienvenue") << "bienvenue" << false;
        QTest::newRow("accueil") << "accueil" << true;
        QTest::newRow("insertion") << "insertion" << false;
        QTest::newRow("suppression") << "suppression" << true;
    }
    void cadre() {
        QFETCH(QString, fenetre);
        QFETCH(bool, horizontale);
        const QRect stockee = outils::fenetreDuProgramme(fenetre).place;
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
