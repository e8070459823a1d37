// Pictures are named in the layouts and decoded only when their window is first shown, so that building the
// hidden windows at start-up costs no decoding.

#include "outilsfenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "images.h"
#include "insertion.h"
#include "suppresion.h"
#include "timage.h"

class TestTImage : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fenetres = std::make_unique<outils::Fenetres>(); }
    void cleanup() { m_fenetres.reset(); }

    void decodeeALaPremiereApparition_data() {
        QTest::addColumn<TForm**>("fenetre");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("bienvenue") << reinterpret_cast<TForm**>(&Ubienvenue) << "img_film1" << images::bienvenue
                                   << QSize(450, 406);
        QTest::newRow("accueil") << reinterpret_cast<TForm**>(&Uaccueil) << "img_film2" << images::accueil
                                 << QSize(800, 532);
        QTest::newRow("insertion") << reinterpret_cast<TForm**>(&Uinsertion) << "img_dvd" << images::insertion
                                   << QSize(200, 200);
        QTest::newRow("suppression") << reinterpret_cast<TForm**>(&Usuppression) << "img_film3" << images::suppression
                                     << QSize(753, 502);
    }
    void decodeeALaPremiereApparition() {
        QFETCH(TForm**, fenetre);
        QFETCH(QString, controle);
        QFETCH(QString, chemin);
        QFETCH(QSize, taille);
        auto* image = outils::controle<TImage>(*fenetre, controle);
        QCOMPARE(image->Picture(), chemin);
        QVERIFY(image->pixmap().isNull());
        QVERIFY(outils::activer(*fenetre));
        QCOMPARE(image->pixmap().size(), taille);
        // Hidden and shown again, the window keeps its picture.
        (*fenetre)->hide();
        QVERIFY(outils::activer(*fenetre));
        QCOMPARE(image->pixmap().size(), taille);
    }

    void changerDImageVisible() {
        QVERIFY(outils::activer(Ubienvenue));
        auto* image = outils::controle<TImage>(Ubienvenue, "img_film1");
        image->setPicture(images::insertion);
        QCOMPARE(image->pixmap().size(), QSize(200, 200));
    }

private:
    std::unique_ptr<outils::Fenetres> m_fenetres;
};

COMMANDE_TEST_MAIN(TestTImage)
#include "test_timage.moc"
