// The welcome window as built, beyond its layout table (test_dispositions): its pictures, the buttons' transparent
// ground, and the scroll bars at every size.

#include "outilsfenetres.h"

#include "bienvenue.h"
#include "tbitbtn.h"
#include "timage.h"

#include <QScrollArea>
#include <QScrollBar>

class TestBienvenue : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void images() {
        auto* film = outils::controle<TImage>(Ubienvenue, "img_film1");
        QVERIFY(outils::activer(Ubienvenue)); // the picture is decoded when first shown
        QCOMPARE(film->pixmap().size(), QSize(450, 406));
        QVERIFY(!film->hasScaledContents());
        QCOMPARE(film->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(outils::controle<TBitBtn>(Ubienvenue, "bt_quitter")->iconSize(), QSize(20, 20));
        QCOMPARE(outils::controle<TBitBtn>(Ubienvenue, "bt_suivant")->iconSize(), QSize(30, 30));
    }

    // The picture's white ground (its bottom-left pixel's colour) lets the button face show.
    void fondDesBoutonsTransparent() {
        const auto* quitter = outils::controle<TBitBtn>(Ubienvenue, "bt_quitter");
        const QImage glyphe = quitter->icon().pixmap(quitter->iconSize()).toImage();
        QCOMPARE(glyphe.pixelColor(0, glyphe.height() - 1).alpha(), 0);
        int opaques = 0;
        for (int y = 0; y < glyphe.height(); ++y) {
            for (int x = 0; x < glyphe.width(); ++x) {
                opaques += glyphe.pixelColor(x, y).alpha() == 255 ? 1 : 0;
            }
        }
        QVERIFY(opaques > 0);
    }

    // Scroll bars exactly when the inner area is smaller than 841 x 481.
    void barresDeDefilement_data() {
        QTest::addColumn<QSize>("interieur");
        QTest::addColumn<bool>("horizontale");
        QTest::addColumn<bool>("verticale");
        QTest::newRow("taille stockee") << QSize(869, 531) << false << false;
        QTest::newRow("juste assez") << QSize(841, 481) << false << false;
        QTest::newRow("trop etroite") << QSize(840, 520) << true << false;
        QTest::newRow("trop basse") << QSize(869, 480) << false << true;
        QTest::newRow("trop petite") << QSize(400, 300) << true << true;
    }
    void barresDeDefilement() {
        QFETCH(QSize, interieur);
        QFETCH(bool, horizontale);
        QFETCH(bool, verticale);
        QVERIFY(outils::activer(Ubienvenue));
        Ubienvenue->resize(interieur);
        const QScrollArea* zone = Ubienvenue->zoneDefilement();
        QTRY_COMPARE(zone->horizontalScrollBar()->isVisible(), horizontale);
        QTRY_COMPARE(zone->verticalScrollBar()->isVisible(), verticale);
        QCOMPARE(outils::controle(Ubienvenue, "bt_quitter")->pos(), QPoint(712, 448)); // nothing moves
    }
};

COMMANDE_TEST_MAIN(TestBienvenue)
#include "test_bienvenue.moc"
