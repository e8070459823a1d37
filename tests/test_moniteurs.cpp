// Where a window opens on a desktop of two monitors side by side, from its frame and the active window's frame.

#include "moniteurs.h"

#include <QTest>

class TestMoniteurs : public QObject {
    Q_OBJECT

private slots:
    void place_data() {
        QTest::addColumn<QRect>("cadre");
        QTest::addColumn<QRect>("active");
        QTest::addColumn<QPoint>("attendue");
        const QRect accueil(344, 217, 830, 542);
        const QRect bienvenueAGauche(205, 226, 869, 531);
        const QRect bienvenueADroite(1485, 226, 869, 531);
        QTest::newRow("meme moniteur") << accueil << bienvenueAGauche << QPoint(344, 217);
        QTest::newRow("vers la droite") << accueil << bienvenueADroite << QPoint(1624, 217);
        QTest::newRow("vers la gauche") << accueil.translated(1280, 0) << bienvenueAGauche << QPoint(344, 217);
        // Its centre decides: a frame reaching into the other monitor stays on its own.
        QTest::newRow("a cheval, meme moniteur") << QRect(800, 100, 830, 542) << bienvenueAGauche << QPoint(800, 100);
        QTest::newRow("rentree a droite") << QRect(700, 100, 830, 542) << bienvenueADroite << QPoint(1730, 100);
        QTest::newRow("rentree en bas") << QRect(100, 600, 830, 542) << bienvenueADroite << QPoint(1380, 482);
        QTest::newRow("rentree a droite et en bas")
            << QRect(1980, 700, 830, 542) << bienvenueAGauche << QPoint(450, 482);
        // A frame whose centre lies off every monitor belongs to the one it overlaps most.
        QTest::newRow("centre hors des moniteurs")
            << QRect(1500, 900, 400, 300) << bienvenueAGauche << QPoint(220, 724);
        // Nothing active, or an active frame on no monitor at all: the first monitor, the primary one, stands for it.
        QTest::newRow("active hors des moniteurs")
            << accueil.translated(1280, 0) << QRect(5000, 5000, 10, 10) << QPoint(344, 217);
        // Pulled left or up, never past the monitor's left or top edge: too large, it stands at its corner.
        QTest::newRow("plus large que le moniteur")
            << QRect(100, 100, 1400, 542) << bienvenueADroite << QPoint(1280, 100);
        QTest::newRow("plus haute que le moniteur")
            << QRect(100, 100, 830, 1100) << bienvenueADroite << QPoint(1380, 0);
    }
    void place() {
        QFETCH(QRect, cadre);
        QFETCH(QRect, active);
        const QList<QRect> moniteurs{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)};
        QTEST(moniteurs::placeAupresDe(cadre, active, moniteurs), "attendue");
    }

    // Within a work area: where it fits, where it is; else pulled left or up as far as needed, never past the left
    // or top edge.
    void dedans_data() {
        QTest::addColumn<QRect>("cadre");
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QPoint>("attendue");
        const QRect portable(0, 0, 1280, 720);
        QTest::newRow("tient") << QRect(344, 100, 830, 542) << portable << QPoint(344, 100);
        QTest::newRow("depasse en bas") << QRect(205, 226, 869, 531) << portable << QPoint(205, 189);
        QTest::newRow("depasse a droite et en bas") << QRect(1000, 600, 830, 542) << portable << QPoint(450, 178);
        QTest::newRow("depasse en haut a gauche") << QRect(-40, -60, 830, 542) << portable << QPoint(0, 0);
        QTest::newRow("plus grande que la zone") << QRect(300, 200, 960, 800) << QRect(0, 0, 640, 512) << QPoint(0, 0);
        QTest::newRow("sous un panneau en haut")
            << QRect(100, 0, 830, 542) << QRect(0, 32, 1280, 688) << QPoint(100, 32);
    }
    void dedans() {
        QFETCH(QRect, cadre);
        QFETCH(QRect, zone);
        QTEST(moniteurs::dedans(cadre, zone), "attendue");
    }

    // One monitor: nothing ever moves.
    void unSeulMoniteur() {
        const QList<QRect> un{QRect(0, 0, 1280, 1024)};
        QCOMPARE(moniteurs::placeAupresDe(QRect(1000, 900, 830, 542), QRect(0, 0, 100, 100), un), QPoint(1000, 900));
    }
};

QTEST_APPLESS_MAIN(TestMoniteurs)
#include "test_moniteurs.moc"
