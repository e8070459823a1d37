// What the windows draw, read back from the screen's pixels with the colours the palette gives: the grid's current
// cell and selection, a cell's text, the labels and the pictures.

#include "outilscommande.h"
#include "outilsimages.h"

#include "images.h"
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

// The outer two pixels of a cell all round, where the focus rectangle lies.
QList<QPoint> pourtour(const QSize& taille) {
    QList<QPoint> points;
    for (int x = 0; x < taille.width(); ++x)
        for (int y : {0, 1, taille.height() - 2, taille.height() - 1})
            points << QPoint(x, y);
    for (int y = 2; y < taille.height() - 2; ++y)
        for (int x : {0, 1, taille.width() - 2, taille.width() - 1})
            points << QPoint(x, y);
    return points;
}

QColor couleur(QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(QPalette::Active, role);
}

} // namespace

class TestDessin : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fenetres = std::make_unique<Fenetres>(); }
    void cleanup() { m_fenetres.reset(); }

    void celluleCouranteAvecLeFocus();
    void celluleCouranteFocusSurUnBouton();
    void rectangleChoisi();
    void texteDUneCellule();
    void etiquettesOpaques_data();
    void etiquettesOpaques();
    void imagesASaTailleCoupees_data();
    void imagesASaTailleCoupees();

private:
    std::unique_ptr<Fenetres> m_fenetres;
};

void TestDessin::celluleCouranteAvecLeFocus() {
    QVERIFY(atteindre(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("montableau"));
    const QColor fond = couleur(grille(), QPalette::Base);
    const QColor selection = couleur(grille(), QPalette::Highlight);
    const QImage vue = vueCellule(0, 0);
    // Normal colours: nothing of the highlight, the window colour at the cell's right, where no text goes...
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            QVERIFY(ecart(vue.pixel(x, y), selection.rgb()) > 24);
    QCOMPARE(vue.pixel(vue.width() - 6, vue.height() / 2), fond.rgb());
    // ...and a dotted rectangle round its edge: every other pixel of the outline.
    int points = 0;
    const QList<QPoint> bord = pourtour(vue.size());
    for (const QPoint& p : bord)
        points += ecart(vue.pixel(p), fond.rgb()) > 24 ? 1 : 0;
    QVERIFY2(points > bord.size() / 5, qPrintable(QString::number(points)));
    // The cell's neighbour has no such outline.
    const QImage voisine = vueCellule(1, 0);
    for (const QPoint& p : pourtour(voisine.size()))
        QCOMPARE(voisine.pixel(p), fond.rgb());
}

void TestDessin::celluleCouranteFocusSurUnBouton() {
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
    for (const QPoint& p : pourtour(vue.size()))
        QCOMPARE(vue.pixel(p), selection.rgb());
    int lettres = 0;
    for (int y = 0; y < vue.height(); ++y) {
        for (int x = 0; x < vue.width(); ++x) {
            QVERIFY(entre(vue.pixel(x, y), selection, texte));
            lettres += ecart(vue.pixel(x, y), selection.rgb()) > 24 ? 1 : 0;
        }
    }
    QVERIFY(lettres > 20); // "Nom du film" in the highlighted text colour
}

void TestDessin::rectangleChoisi() {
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
        QVERIFY2(vue.pixel(vue.width() / 2, vue.height() - 4) == sol.rgb(), qPrintable(ou));
        for (int y = 2; y < vue.height() - 2; ++y)
            for (int x = 2; x < vue.width() - 2; ++x)
                QVERIFY2(entre(vue.pixel(x, y), sol, lettres), qPrintable(ou));
    }
}

void TestDessin::texteDUneCellule() {
    // A name far wider than its column, with a line break in it.
    inserer(QString(30, QLatin1Char('M')) + "\n" + QString(30, QLatin1Char('M')), "1", "2");
    QVERIFY(atteindre(Uaccueil));
    QTRY_COMPARE(nomFocus(), QString("montableau"));
    const QColor fond = couleur(grille(), QPalette::Base);
    const QImage vue = vueCellule(0, 1);
    const QFontMetrics mesures(grille()->font());
    // The text starts 2 px right of and 2 px below the cell's corner: the M's ink starts after its left bearing, and
    // its top is the cap height above the baseline.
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
    const int gaucheAttendue = 2 + std::max(0, mesures.leftBearing(QLatin1Char('M')));
    const int hautAttendu = 2 + mesures.ascent() - mesures.capHeight();
    QCOMPARE(gauche, gaucheAttendue);
    QCOMPARE(haut, hautAttendu);
    // One line: nothing below it, although a second line would fit in the cell's 24 px.
    const int basDeLigne = 2 + mesures.height();
    QCOMPARE(encre(vue, QRect(0, basDeLigne, vue.width(), vue.height() - basDeLigne), fond), 0);
    QVERIFY(2 + mesures.lineSpacing() + mesures.ascent() - mesures.capHeight() < vue.height());
    // Cut at the cell's edge: ink in its last columns, and none beyond them:
    QVERIFY(encre(vue, QRect(vue.width() - 3, 2, 3, mesures.height()), fond) > 0);
    // the next cell's text starts at its own +2, so its first two columns show the ground only.
    const QImage suivante = vueCellule(1, 1);
    QCOMPARE(encre(suivante, QRect(0, 0, 2, suivante.height()), fond), 0);
}

void TestDessin::etiquettesOpaques_data() {
    QTest::addColumn<QString>("fenetre");
    for (const char* nom : {"bienvenue", "accueil", "insertion", "suppression"})
        QTest::newRow(nom) << QString(nom);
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

void TestDessin::imagesASaTailleCoupees_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("bienvenue: 450 x 406 dans 457 x 401") << "bienvenue"
                                                         << "img_film1" << images::bienvenue;
    QTest::newRow("accueil: 800 x 532 dans 849 x 465") << "accueil"
                                                       << "img_film2" << images::accueil;
    QTest::newRow("insertion: 200 x 200 dans 297 x 201") << "insertion"
                                                         << "img_dvd" << images::insertion;
    QTest::newRow("suppression: 753 x 502 dans 833 x 345") << "suppression"
                                                           << "img_film3" << images::suppression;
}

void TestDessin::imagesASaTailleCoupees() {
    // The picture at its natural size from the control's corner, cut at its edges, the window colour beyond.
    QFETCH(QString, fenetre);
    QFETCH(QString, controle);
    QFETCH(QString, chemin);
    TForm* f = fenetreParNom(fenetre);
    QVERIFY(atteindre(f));
    auto* image = outils::controle<TImage>(f, controle);
    qsizetype comparees = 0;
    const QString faute = ecartImage(image, QImage(chemin), comparees);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    QCOMPARE(image->devicePixelRatioF(), 1.0);
    QVERIFY(comparees > image->width() * image->height() / 2);
}

COMMANDE_TEST_MAIN(TestDessin)
#include "test_dessin.moc"
