// What the windows draw, read back from the screen's pixels with the colours the palette gives: the grid's current
// cell and selection, a cell's text, the labels, the pictures and the buttons' glyphs. CTest runs it on a screen of
// one device pixel per logical pixel and on one of two (QT_SCALE_FACTOR=2), where every picture must be the one
// drawn at twice its size, shown pixel for pixel at its own logical size, never an enlarged 96-dpi picture: what it
// expects in device pixels follows the density.

#include "outilscommande.h"
#include "outilsimages.h"

#include "densite.h"
#include "images.h"
#include "tbitbtn.h"
#include "timage.h"
#include "tlabel.h"

#include <algorithm>

using namespace outils;

namespace {

int ecart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Antialiased text blends its colour with its ground: a pixel of text or ground lies on the line between the two.
bool entre(QRgb p, const QColor& fond, const QColor& encre) {
    const double d[3] = {double(encre.red() - fond.red()), double(encre.green() - fond.green()),
                         double(encre.blue() - fond.blue())};
    const double v[3] = {double(qRed(p) - fond.red()), double(qGreen(p) - fond.green()),
                         double(qBlue(p) - fond.blue())};
    const double longueur = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = longueur > 0 ? std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / longueur, 0.0, 1.0) : 0;
    for (int c = 0; c < 3; ++c)
        if (std::abs(v[c] - t * d[c]) > 24)
            return false;
    return true;
}

QImage pixels(QWidget* surface, const QRect& zone) {
    return surface->grab(zone).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of a cell of the home window's grid, as the grid shows them.
QImage vueCellule(int col, int row) {
    TStringGrid* g = grille();
    return pixels(g->viewport(), g->visualRect(g->model()->index(row, col)));
}

// Counts the pixels of `image` in `zone` that are not of the colour `fond`.
int encre(const QImage& image, const QRect& zone, const QColor& fond) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += ecart(image.pixel(x, y), fond.rgb()) > 24 ? 1 : 0;
    return n;
}

// The band of a cell's outer `largeur` pixels all round, where the focus rectangle lies.
QList<QPoint> pourtour(const QSize& taille, int largeur) {
    QList<QPoint> points;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            if (x < largeur || y < largeur || x >= taille.width() - largeur || y >= taille.height() - largeur)
                points << QPoint(x, y);
    return points;
}

QColor couleur(QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(QPalette::Active, role);
}

// The drawing of a picture made for a screen of that density: the picture's own file at 1, its twice-size one at 2.
QImage dessinPour(const QString& chemin, int densite) {
    return QImage(densite == 1 ? chemin : densite::doubleTaille(chemin)).convertToFormat(QImage::Format_RGB32);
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

class TestDessin : public TestFenetres {
    Q_OBJECT

private slots:
    void initTestCase();
    void densiteDeLEcran_data() { uneLigneParFenetre(); }
    void densiteDeLEcran();
    void celluleCouranteAvecLeFocus();
    void celluleCouranteFocusSurUnBouton();
    void rectangleChoisi();
    void texteDUneCellule();
    void etiquettesOpaques_data() { uneLigneParFenetre(); }
    void etiquettesOpaques();
    void imagesPixelPourPixel_data() { uneLigneParFenetre(); }
    void imagesPixelPourPixel();
    void boutonsNetsAFondTransparent_data();
    void boutonsNetsAFondTransparent();
    void densiteIntermediaire();

private:
    int m_densite = 1; // device pixels per logical pixel
};

void TestDessin::initTestCase() {
    // The run's density is the one asked of Qt (CTest runs this test at 1 and at 2); the program has drawings for
    // those two.
    const QString facteur = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QVERIFY2(facteur == "1" || facteur == "2", "this test knows the screens of density 1 and 2 only");
    m_densite = facteur.toInt();
}

void TestDessin::densiteDeLEcran() {
    QFETCH(QString, fenetre);
    QCOMPARE(fenetreParNom(fenetre)->devicePixelRatioF(), qreal(m_densite));
}

void TestDessin::celluleCouranteAvecLeFocus() {
    const int d = m_densite;
    QVERIFY(atteindre(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("montableau"));
    const QColor fond = couleur(grille(), QPalette::Base);
    const QColor selection = couleur(grille(), QPalette::Highlight);
    const QImage vue = vueCellule(0, 0);
    // Normal colours: nothing of the highlight, the window colour at the cell's right, where no text goes...
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            QVERIFY(ecart(vue.pixel(x, y), selection.rgb()) > 24);
    QCOMPARE(vue.pixel(vue.width() - 6 * d, vue.height() / 2), fond.rgb());
    // ...and a dotted rectangle round its edge (its outer two pixels): every other pixel of the outline.
    int points = 0;
    const QList<QPoint> bord = pourtour(vue.size(), 2 * d);
    for (const QPoint& p : bord)
        points += ecart(vue.pixel(p), fond.rgb()) > 24 ? 1 : 0;
    QVERIFY2(points > bord.size() / 5, qPrintable(QString::number(points)));
    // The cell's neighbour has no such outline.
    const QImage voisine = vueCellule(1, 0);
    for (const QPoint& p : pourtour(voisine.size(), 2 * d))
        QCOMPARE(voisine.pixel(p), fond.rgb());
}

void TestDessin::celluleCouranteFocusSurUnBouton() {
    const int d = m_densite;
    // REMPLIR, then RETOUR: the home window comes back with the focus on REMPLIR.
    QVERIFY(atteindre(Uinsertion));
    QTest::mouseClick(controle<TBitBtn>(Uinsertion, "bt_retour"), Qt::LeftButton);
    QApplication::setActiveWindow(Uaccueil);
    QVERIFY(QTest::qWaitForWindowActive(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("bt_inserer"));
    const QColor selection = couleur(grille(), QPalette::Highlight);
    const QColor texte = couleur(grille(), QPalette::HighlightedText);
    const QImage vue = vueCellule(0, 0);
    // The whole cell in the highlight colours, its outline included: no focus rectangle.
    for (const QPoint& p : pourtour(vue.size(), 2 * d))
        QCOMPARE(vue.pixel(p), selection.rgb());
    int lettres = 0;
    for (int y = 0; y < vue.height(); ++y) {
        for (int x = 0; x < vue.width(); ++x) {
            QVERIFY(entre(vue.pixel(x, y), selection, texte));
            lettres += ecart(vue.pixel(x, y), selection.rgb()) > 24 ? 1 : 0;
        }
    }
    QVERIFY(lettres > 20 * d * d); // "Nom du film" in the highlighted text colour
}

void TestDessin::rectangleChoisi() {
    const int d = m_densite;
    for (const char* nom : {"Alien", "Heat", "Ran"}) {
        inserer(nom, "1", "2");
    }
    QVERIFY(atteindre(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("montableau"));
    // From (0, 0), Shift+Right and Shift+Down choose (0, 0) to (1, 1); the current cell is (1, 1).
    QTest::keyClick(grille(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grille(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grille()->Col(), 1);
    QCOMPARE(grille()->Row(), 1);
    const QColor fond = couleur(grille(), QPalette::Base);
    const QColor encre = couleur(grille(), QPalette::Link);
    const QColor selection = couleur(grille(), QPalette::Highlight);
    const QColor texteChoisi = couleur(grille(), QPalette::HighlightedText);
    struct Attendu {
        int col, row;
        bool choisie;
    };
    const Attendu cellules[] = {{0, 0, true},  {1, 0, true},  {0, 1, true}, {1, 1, false},
                                {2, 0, false}, {2, 1, false}, {0, 2, false}};
    for (const Attendu& a : cellules) {
        const QImage vue = vueCellule(a.col, a.row);
        const QColor sol = a.choisie ? selection : fond;
        const QColor lettres = a.choisie ? texteChoisi : encre;
        // The ground below the text line, clear of the current cell's outline.
        const QString ou = QStringLiteral("%1,%2").arg(a.col).arg(a.row);
        QVERIFY2(vue.pixel(vue.width() / 2, vue.height() - 4 * d) == sol.rgb(), qPrintable(ou));
        for (int y = 2 * d; y < vue.height() - 2 * d; ++y)
            for (int x = 2 * d; x < vue.width() - 2 * d; ++x)
                QVERIFY2(entre(vue.pixel(x, y), sol, lettres), qPrintable(ou));
    }
}

void TestDessin::texteDUneCellule() {
    const int d = m_densite;
    // A name far wider than its column, with a line break in it.
    inserer(QString(30, QLatin1Char('M')) + "\n" + QString(30, QLatin1Char('M')), "1", "2");
    QVERIFY(atteindre(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("montableau"));
    const QColor fond = couleur(grille(), QPalette::Base);
    const QImage vue = vueCellule(0, 1);
    const QFontMetrics mesures(grille()->font());
    // The text starts 2 px right of and 2 px below the cell's corner: the M's ink starts after its left bearing, and
    // its top is the cap height above the baseline (the font's measures are in logical pixels).
    int gauche = vue.width();
    int haut = vue.height();
    for (int y = 0; y < vue.height(); ++y) {
        for (int x = 0; x < vue.width(); ++x) {
            if (ecart(vue.pixel(x, y), fond.rgb()) > 60) {
                gauche = std::min(gauche, x);
                haut = std::min(haut, y);
            }
        }
    }
    const int gaucheAttendue = d * (2 + std::max(0, mesures.leftBearing(QLatin1Char('M'))));
    const int hautAttendu = d * (2 + mesures.ascent() - mesures.capHeight());
    QCOMPARE(gauche, gaucheAttendue);
    QCOMPARE(haut, hautAttendu);
    // One line: nothing below it, although a second line would fit in the cell's 24 px.
    const int basDeLigne = d * (2 + mesures.height());
    QCOMPARE(encre(vue, QRect(0, basDeLigne, vue.width(), vue.height() - basDeLigne), fond), 0);
    QVERIFY(d * (2 + mesures.lineSpacing() + mesures.ascent() - mesures.capHeight()) < vue.height());
    // Cut at the cell's edge: ink in its last columns, and none beyond them:
    QVERIFY(encre(vue, QRect(vue.width() - 3 * d, 2 * d, 3 * d, d * mesures.height()), fond) > 0);
    // the next cell's text starts at its own +2, so its first two columns show the ground only.
    const QImage suivante = vueCellule(1, 1);
    QCOMPARE(encre(suivante, QRect(0, 0, 2 * d, suivante.height()), fond), 0);
}

void TestDessin::etiquettesOpaques() {
    // Each label fills its rectangle with the window colour, over the picture too, and draws its text on it.
    QFETCH(QString, fenetre);
    TForm* f = fenetreParNom(fenetre);
    QVERIFY(atteindre(f));
    const auto etiquettes = f->findChildren<TLabel*>();
    QVERIFY(!etiquettes.isEmpty());
    for (TLabel* etiquette : etiquettes) {
        const QColor fond = couleur(etiquette, QPalette::Base);
        const QColor texte = couleur(etiquette, QPalette::Link);
        QCOMPARE(couleur(f, QPalette::Base), fond);
        const QImage vue = pixels(etiquette->parentWidget(), etiquette->geometry());
        int lettres = 0;
        for (int y = 0; y < vue.height(); ++y) {
            for (int x = 0; x < vue.width(); ++x) {
                QVERIFY2(entre(vue.pixel(x, y), fond, texte),
                         qPrintable(QStringLiteral("%1 %2,%3").arg(etiquette->objectName()).arg(x).arg(y)));
                lettres += ecart(vue.pixel(x, y), fond.rgb()) > 24 ? 1 : 0;
            }
        }
        QVERIFY(lettres > 0);
    }
}

void TestDessin::imagesPixelPourPixel() {
    // The drawing made for the screen's density (the twice-size one at 2), device pixel for device pixel from the
    // control's corner, cut at its edges, the window colour beyond; its logical size is the picture's own.
    QFETCH(QString, fenetre);
    const ImageDeFenetre& attendue = imageDeFenetre(fenetre);
    TForm* f = fenetreParNom(fenetre);
    QVERIFY(atteindre(f));
    auto* image = controle<TImage>(f, attendue.controle);
    QCOMPARE(image->devicePixelRatioF(), qreal(m_densite));
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), attendue.taille);
    const QImage dessin = dessinPour(attendue.chemin, m_densite);
    QCOMPARE(dessin.size(), attendue.taille * m_densite);
    qsizetype comparees = 0;
    const QString faute = ecartImage(image, dessin, comparees);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    QVERIFY(comparees > image->width() * image->height() * m_densite * m_densite / 2);
}

void TestDessin::boutonsNetsAFondTransparent_data() {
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

void TestDessin::boutonsNetsAFondTransparent() {
    QFETCH(QString, fenetre);
    QFETCH(QString, bouton);
    QFETCH(QString, chemin);
    TForm* f = fenetreParNom(fenetre);
    QVERIFY(atteindre(f));
    auto* b = controle<TBitBtn>(f, bouton);
    QCOMPARE(b->iconSize(), QImage(chemin).size());

    // The drawing made for the screen's density stands whole on the button, pixel for pixel...
    const auto vue = [b] {
        return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage vu = vue();
    const QImage dessin = dessinPour(chemin, m_densite);
    const QRgb blanc = qRgb(255, 255, 255);
    QCOMPARE(dessin.pixel(0, dessin.height() - 1), blanc);
    const QPoint place = trouver(vu, dessin, blanc);
    QVERIFY2(place.x() >= 0, "image absente du bouton");
    // ...and its white ground lets the button show through: the face, or its frame where the picture overlaps it, as
    // the button shows them with a picture of nothing in its place.
    QPixmap rien(b->iconSize() * m_densite);
    rien.setDevicePixelRatio(m_densite);
    rien.fill(Qt::transparent);
    b->setIcon(QIcon(rien));
    const QImage sansImage = vue();
    QVERIFY(sansImage != vu);
    const QRgb face = b->palette().color(QPalette::Button).rgb();
    int fond = 0;
    int surLaFace = 0;
    for (int y = 0; y < dessin.height(); ++y) {
        for (int x = 0; x < dessin.width(); ++x) {
            if (dessin.pixel(x, y) == blanc) {
                const QPoint p = place + QPoint(x, y);
                QVERIFY2(vu.pixel(p) == sansImage.pixel(p), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++fond;
                surLaFace += vu.pixel(p) == face ? 1 : 0;
            }
        }
    }
    QVERIFY(fond > 0);
    QVERIFY2(surLaFace > fond * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(surLaFace).arg(fond)));
}

void TestDessin::densiteIntermediaire() {
    // At 1.5 the twice-size drawing is brought down smoothly and still covers the picture's own size.
    const QPixmap image = QPixmap::fromImage(densite::imagePour(images::insertion, 1.5));
    QCOMPARE(image.devicePixelRatio(), 1.5);
    QCOMPARE(image.size(), QSize(300, 300));
    QCOMPARE(image.deviceIndependentSize(), QSizeF(200, 200));
    // At 1 and below, the picture itself.
    QCOMPARE(densite::imagePour(images::insertion, 1), QImage(images::insertion));
}

COMMANDE_TEST_MAIN(TestDessin)
#include "test_dessin.moc"
