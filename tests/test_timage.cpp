// Pictures are named in the layouts and decoded only when their window is first shown, so that building the
// hidden windows at start-up costs no decoding.

#include "outilsfenetres.h"
#include "outilsimages.h"

#include "images.h"
#include "timage.h"

class TestTImage : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void decodeeALaPremiereApparition_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QSize>("taille");
        for (const outils::ImageDeFenetre& image : outils::imagesDesFenetres) {
            QTest::newRow(image.fenetre) << QString::fromLatin1(image.fenetre) << image.taille;
        }
    }
    void decodeeALaPremiereApparition() {
        QFETCH(QString, fenetre);
        QFETCH(QSize, taille);
        const outils::ImageDeFenetre& attendue = outils::imageDeFenetre(fenetre);
        TForm* f = outils::fenetreParNom(fenetre);
        auto* image = outils::controle<TImage>(f, attendue.controle);
        QCOMPARE(image->Picture(), attendue.chemin);
        QVERIFY(image->pixmap().isNull());
        QVERIFY(outils::activer(f));
        QCOMPARE(image->pixmap().size(), taille);
        // Hidden and shown again, the window keeps its picture.
        f->hide();
        QVERIFY(outils::activer(f));
        QCOMPARE(image->pixmap().size(), taille);
    }

    void changerDImageVisible() {
        QVERIFY(outils::activer(Ubienvenue));
        auto* image = outils::controle<TImage>(Ubienvenue, "img_film1");
        image->setPicture(images::insertion);
        QCOMPARE(image->pixmap().size(), QSize(200, 200));
    }
};

COMMANDE_TEST_MAIN(TestTImage)
#include "test_timage.moc"
