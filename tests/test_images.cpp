// The pictures embedded in the program: formats, sizes and grounds as the windows and buttons need them, and the
// drawing program that makes them rebuilding the very same files.
#include "images.h"

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

enum class Fond {
    CoinsBlancs,    // window pictures: the window is white around them
    BasGaucheBlanc, // button pictures: the bottom-left colour is the transparent one
    Transparent,    // icons
};

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool blanc(QRgb c) {
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// Number of colour components in the frame header of a JPEG file, 0 when there is none.
int composantesJpeg(const QByteArray& d) {
    int i = 2;
    while (i + 9 < d.size() && uchar(d[i]) == 0xFF) {
        const uchar marqueur = uchar(d[i + 1]);
        const int longueur = (uchar(d[i + 2]) << 8) | uchar(d[i + 3]);
        if (marqueur >= 0xC0 && marqueur <= 0xC2)
            return uchar(d[i + 9]);
        i += 2 + longueur;
    }
    return 0;
}

// The icons are drawn antialiased over a transparent ground. Qt's raster engine picks its vectorised path from the
// processor it runs on, and two such paths may round a half-transparent pixel one level apart (seen so far when the
// premultiplied pixels are turned into the PNG's straight alpha). So an icon rebuilt on another machine matches the
// committed one pixel for pixel within a couple of levels, not byte for byte; compared premultiplied, as it is shown.
// The JPEGs and bitmaps have no transparency and stay byte for byte.
constexpr int ecartMaxParCanal = 2;

bool pixelsProches(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.hasAlphaChannel() != b.hasAlphaChannel())
        return false;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pa.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            for (const int decalage : {0, 8, 16, 24}) {
                const int ca = int(la[x] >> decalage) & 0xFF;
                const int cb = int(lb[x] >> decalage) & 0xFF;
                if (std::abs(ca - cb) > ecartMaxParCanal) {
                    qWarning("pixel %d,%d: %08x au lieu de %08x", x, y, la[x], lb[x]);
                    return false;
                }
            }
        }
    }
    return true;
}

// The same picture drawn at twice its size, named as Qt looks for it on high-density screens.
QString doubleTaille(const QString& chemin) {
    const int point = int(chemin.lastIndexOf(QLatin1Char('.')));
    return chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
}

QStringList tousLesFichiers() {
    QStringList noms{"icone.svg"};
    for (const char* nom : {"bienvenue.jpg", "accueil.jpg", "insertion.jpg", "suppression.jpg", "quitter.bmp",
                            "suivant.bmp", "retour.bmp"})
        noms << QString::fromLatin1(nom) << doubleTaille(QString::fromLatin1(nom));
    for (const int t : images::taillesIcone())
        noms << QStringLiteral("icone-%1.png").arg(t);
    return noms;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT

private slots:
    void formatTailleEtFond_data();
    void formatTailleEtFond();
    void jpegJfifEnCouleur_data();
    void jpegJfifEnCouleur();
    void bitmapsEn24Bits_data();
    void bitmapsEn24Bits();
    void sujetDesBoutonsSansTrou_data();
    void sujetDesBoutonsSansTrou();
    void hautDeLAccueilBlanc();
    void iconeSvg();
    void redessinIdentique();
};

void TestImages::formatTailleEtFond_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<Fond>("fond");
    struct Image {
        QString chemin;
        QByteArray format;
        QSize taille;
        Fond fond;
    };
    const Image simples[] = {
        {images::bienvenue, "jpeg", QSize(450, 406), Fond::CoinsBlancs},
        {images::accueil, "jpeg", QSize(800, 532), Fond::CoinsBlancs},
        {images::insertion, "jpeg", QSize(200, 200), Fond::CoinsBlancs},
        {images::suppression, "jpeg", QSize(753, 502), Fond::CoinsBlancs},
        {images::quitter, "bmp", QSize(20, 20), Fond::BasGaucheBlanc},
        {images::suivant, "bmp", QSize(30, 30), Fond::BasGaucheBlanc},
        {images::retour, "bmp", QSize(30, 30), Fond::BasGaucheBlanc},
    };
    // Each one also drawn at twice its size for high-density screens, on the same ground.
    for (const Image& i : simples) {
        QTest::newRow(qPrintable(i.chemin)) << i.chemin << i.format << i.taille << i.fond;
        const QString double_ = doubleTaille(i.chemin);
        QTest::newRow(qPrintable(double_)) << double_ << i.format << i.taille * 2 << i.fond;
    }
    for (const int t : images::taillesIcone())
        QTest::addRow("icone-%d", t) << QStringLiteral(":/images/icone-%1.png").arg(t) << QByteArray("png")
                                     << QSize(t, t) << Fond::Transparent;
}

void TestImages::formatTailleEtFond() {
    QFETCH(QString, chemin);
    QFETCH(QByteArray, format);
    QFETCH(QSize, taille);
    QFETCH(Fond, fond);

    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    QCOMPARE(lecteur.format(), format);
    QCOMPARE(lecteur.size(), taille);
    const QImage image = lecteur.read();
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    const int droite = image.width() - 1;
    const int bas = image.height() - 1;
    const QPoint centre(image.width() / 2, image.height() / 2);
    switch (fond) {
    case Fond::CoinsBlancs:
        for (const QPoint coin : {QPoint(0, 0), QPoint(droite, 0), QPoint(0, bas), QPoint(droite, bas)})
            QVERIFY2(blanc(image.pixel(coin)), qPrintable(QStringLiteral("coin %1,%2").arg(coin.x()).arg(coin.y())));
        // Not a blank page: the subject is drawn over the middle.
        QVERIFY(!blanc(image.pixel(centre)) || !blanc(image.pixel(centre / 2)));
        break;
    case Fond::BasGaucheBlanc: {
        QVERIFY(blanc(image.pixel(0, bas)));
        // The button shows its face through the white ground only: the subject itself holds no pure white.
        int blancs = 0;
        for (int y = 0; y <= bas; ++y)
            for (int x = 0; x <= droite; ++x)
                blancs += blanc(image.pixel(x, y)) ? 1 : 0;
        QVERIFY(blancs > 0 && blancs < image.width() * image.height());
        QVERIFY(!blanc(image.pixel(centre)));
        break;
    }
    case Fond::Transparent:
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(droite, bas)), 0);
        {
            // ...around a drawing that fills a good part of the square.
            int opaques = 0;
            for (int y = 0; y <= bas; ++y)
                for (int x = 0; x <= droite; ++x)
                    opaques += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
            QVERIFY(opaques > image.width() * image.height() / 4);
        }
        break;
    }
}

void TestImages::jpegJfifEnCouleur_data() {
    QTest::addColumn<QString>("chemin");
    for (const QString& c : {images::bienvenue, images::accueil, images::insertion, images::suppression}) {
        QTest::newRow(qPrintable(c)) << c;
        QTest::newRow(qPrintable(doubleTaille(c))) << doubleTaille(c);
    }
}

void TestImages::jpegJfifEnCouleur() {
    QFETCH(QString, chemin);
    const QByteArray d = contenu(chemin);
    QVERIFY(d.startsWith("\xFF\xD8\xFF\xE0"));
    QCOMPARE(d.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(composantesJpeg(d), 3);
}

void TestImages::bitmapsEn24Bits_data() {
    QTest::addColumn<QString>("chemin");
    for (const QString& c : {images::quitter, images::suivant, images::retour}) {
        QTest::newRow(qPrintable(c)) << c;
        QTest::newRow(qPrintable(doubleTaille(c))) << doubleTaille(c);
    }
}

void TestImages::bitmapsEn24Bits() {
    QFETCH(QString, chemin);
    const QByteArray d = contenu(chemin);
    QVERIFY(d.startsWith("BM"));
    QVERIFY(d.size() > 30);
    QCOMPARE(uchar(d[28]) | (uchar(d[29]) << 8), 24);
}

void TestImages::sujetDesBoutonsSansTrou_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rayon");
    QTest::newRow("quitter, coeur de la croix") << images::quitter << QPointF(10, 10) << 2.5;
    QTest::newRow("suivant, bouton rond") << images::suivant << QPointF(15, 15) << 12.5;
    QTest::newRow("retour, bouton rond") << images::retour << QPointF(15, 15) << 12.5;
    QTest::newRow("quitter@2x, coeur de la croix") << doubleTaille(images::quitter) << QPointF(20, 20) << 5.0;
    QTest::newRow("suivant@2x, bouton rond") << doubleTaille(images::suivant) << QPointF(30, 30) << 25.0;
    QTest::newRow("retour@2x, bouton rond") << doubleTaille(images::retour) << QPointF(30, 30) << 25.0;
}

void TestImages::sujetDesBoutonsSansTrou() {
    // A white pixel inside the subject would let the button face show through it.
    QFETCH(QString, chemin);
    QFETCH(QPointF, centre);
    QFETCH(double, rayon);
    const QImage image(chemin);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= rayon)
                QVERIFY2(!blanc(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestImages::hautDeLAccueilBlanc() {
    // The home window's title is written on the top of its picture: that band stays white.
    for (const int densite : {1, 2}) {
        const QImage image(densite == 1 ? images::accueil : doubleTaille(images::accueil));
        QVERIFY(!image.isNull());
        for (int y = 0; y < 36 * densite; ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(blanc(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestImages::iconeSvg() {
    const QByteArray d = contenu(images::icone);
    QXmlStreamReader xml(d);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QStringLiteral("0 0 256 256"));
    int chemins = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("path"))
            ++chemins;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(chemins > 0);
}

void TestImages::redessinIdentique() {
    // The drawing program, run in an empty folder, writes exactly the files the program embeds: the same bytes, or for
    // the icons the same pixels within the rounding of the machine's blending path.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QProcess dessin;
    dessin.start(QStringLiteral(DESSINER_IMAGES), {dossier.path()});
    QVERIFY(dessin.waitForFinished(120000));
    QCOMPARE(dessin.exitStatus(), QProcess::NormalExit);
    QVERIFY2(dessin.exitCode() == 0, dessin.readAllStandardError().constData());
    const QStringList ecrits = QDir(dossier.path()).entryList(QDir::Files, QDir::Name);
    QStringList attendus = tousLesFichiers();
    attendus.sort();
    QCOMPARE(ecrits, attendus);
    for (const QString& nom : attendus) {
        const QString refait = dossier.filePath(nom);
        const QString embarque = QStringLiteral(":/images/") + nom;
        if (nom.endsWith(QStringLiteral(".png")))
            QVERIFY2(pixelsProches(QImage(refait), QImage(embarque)), qPrintable(nom));
        else
            QVERIFY2(contenu(refait) == contenu(embarque), qPrintable(nom));
    }
}

QTEST_GUILESS_MAIN(TestImages)
#include "test_images.moc"
