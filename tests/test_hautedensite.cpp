// On a screen of two device pixels per logical pixel, every picture of the program is the one drawn at twice its
// size, shown pixel for pixel at its own logical size: nothing is an enlarged 96-dpi picture.

#include "outilsfenetres.h"
#include "outilsimages.h"

#include "densite.h"
#include "images.h"
#include "tbitbtn.h"
#include "timage.h"

namespace {

// The pixels of a control as the screen shows them (device pixels).
QImage ecran(QWidget* controle) {
    return controle->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fichier(const QString& chemin) {
    return QImage(chemin).convertToFormat(QImage::Format_RGB32);
}

// Where `motif`'s pixels that are not `transparent` all lie in `image`, or (-1, -1).
QPoint trouver(const QImage& image, const QImage& motif, QRgb transparent) {
    for (int oy = 0; oy + motif.height() <= image.height(); ++oy) {
        for (int ox = 0; ox + motif.width() <= image.width(); ++ox) {
            bool egal = true;
            for (int y = 0; egal && y < motif.height(); ++y)
                for (int x = 0; egal && x < motif.width(); ++x)
                    egal = motif.pixel(x, y) == transparent || motif.pixel(x, y) == image.pixel(ox + x, oy + y);
            if (egal)
                return {ox, oy};
        }
    }
    return {-1, -1};
}

} // namespace

class TestHauteDensite : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fenetres = std::make_unique<outils::Fenetres>(); }
    void cleanup() { m_fenetres.reset(); }

    void ecranDoubleDensite() { QCOMPARE(Ubienvenue->devicePixelRatioF(), 2.0); }

    void imagesNettesASaTaille_data();
    void imagesNettesASaTaille();
    void boutonsNetsAFondTransparent_data();
    void boutonsNetsAFondTransparent();
    void densiteIntermediaire();

private:
    std::unique_ptr<outils::Fenetres> m_fenetres;
};

void TestHauteDensite::imagesNettesASaTaille_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("bienvenue") << "bienvenue"
                               << "img_film1" << images::bienvenue;
    QTest::newRow("accueil") << "accueil"
                             << "img_film2" << images::accueil;
    QTest::newRow("insertion") << "insertion"
                               << "img_dvd" << images::insertion;
    QTest::newRow("suppression") << "suppression"
                                 << "img_film3" << images::suppression;
}

void TestHauteDensite::imagesNettesASaTaille() {
    QFETCH(QString, fenetre);
    QFETCH(QString, controle);
    QFETCH(QString, chemin);
    TForm* f = outils::fenetreParNom(fenetre);
    QVERIFY(outils::atteindre(f));
    auto* image = outils::controle<TImage>(f, controle);
    const QImage simple(chemin);
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), simple.size());

    // The twice-size drawing, shown device pixel for device pixel.
    const QImage attendu = fichier(densite::doubleTaille(chemin));
    QCOMPARE(attendu.size(), simple.size() * 2);
    qsizetype comparees = 0;
    const QString faute = outils::ecartImage(image, attendu, comparees);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    QVERIFY(comparees > image->width() * image->height() * 4 / 2);
}

void TestHauteDensite::boutonsNetsAFondTransparent_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("QUITTER") << "bienvenue"
                             << "bt_quitter" << images::quitter;
    QTest::newRow("SUIVANT") << "bienvenue"
                             << "bt_suivant" << images::suivant;
    QTest::newRow("RETOUR") << "suppression"
                            << "bt_retour" << images::retour;
}

void TestHauteDensite::boutonsNetsAFondTransparent() {
    QFETCH(QString, fenetre);
    QFETCH(QString, bouton);
    QFETCH(QString, chemin);
    TForm* f = outils::fenetreParNom(fenetre);
    QVERIFY(outils::atteindre(f));
    auto* b = outils::controle<TBitBtn>(f, bouton);
    QCOMPARE(b->iconSize(), QImage(chemin).size());

    // The twice-size picture stands whole on the button, pixel for pixel...
    const QImage vu = ecran(b);
    const QImage dessin = fichier(densite::doubleTaille(chemin));
    const QRgb blanc = qRgb(255, 255, 255);
    QCOMPARE(dessin.pixel(0, dessin.height() - 1), blanc);
    const QPoint place = trouver(vu, dessin, blanc);
    QVERIFY2(place.x() >= 0, "image absente du bouton");
    // ...and its white ground shows the button face.
    const QRgb face = b->palette().color(QPalette::Button).rgb();
    int fond = 0;
    for (int y = 0; y < dessin.height(); ++y) {
        for (int x = 0; x < dessin.width(); ++x) {
            if (dessin.pixel(x, y) == blanc) {
                ++fond;
                QCOMPARE(vu.pixel(place + QPoint(x, y)), face);
            }
        }
    }
    QVERIFY(fond > 0);
}

void TestHauteDensite::densiteIntermediaire() {
    // At 1.5 the twice-size drawing is brought down smoothly and still covers the picture's own size.
    const QPixmap image = densite::pixmapPour(images::insertion, 1.5);
    QCOMPARE(image.devicePixelRatio(), 1.5);
    QCOMPARE(image.size(), QSize(300, 300));
    QCOMPARE(image.deviceIndependentSize(), QSizeF(200, 200));
    // At 1 and below, the picture itself.
    QCOMPARE(densite::pixmapPour(images::insertion, 1).toImage(), QImage(images::insertion));
}

int main(int argc, char** argv) {
    // Every screen of this test has two device pixels per logical pixel.
    qputenv("QT_SCALE_FACTOR", "2");
    TApplication application(argc, argv);
    TestHauteDensite test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hautedensite.moc"
