// Every window on a screen smaller than the stored places need (a 1280 x 720 laptop screen, or 1920 x 1080 at twice
// the density): shown, its frame stands within the screen's work area, pulled up or left only as far as needed, and
// when it is larger than the area, it takes the area's size at its top-left corner, its scroll bars reaching the rest.

#include "outilsfenetres.h"

#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

// Where each window's frame stands on each screen of the test, worked out by hand from its stored place: on 1280 x 720
// the welcome and home windows are pulled up to the screen's bottom edge, the others fit where they are; on 1920 x 1080
// at twice the density (960 x 540) every window is pulled left and up, the home window, taller than the screen, to
// its top edge at the screen's height.
struct PlaceAttendue {
    const char* fenetre;
    QSize ecran;
    QPoint coin;
};
const PlaceAttendue placesAttendues[] = {
    {"bienvenue", {1280, 720}, {205, 189}}, {"accueil", {1280, 720}, {344, 178}},
    {"insertion", {1280, 720}, {352, 216}}, {"suppression", {1280, 720}, {360, 153}},
    {"bienvenue", {960, 540}, {91, 9}},     {"accueil", {960, 540}, {130, 0}},
    {"insertion", {960, 540}, {240, 113}},  {"suppression", {960, 540}, {191, 72}},
};

} // namespace

class TestPetitEcran : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void chaqueFenetreSurLEcran_data() { outils::uneLigneParFenetre(); }
    void chaqueFenetreSurLEcran() {
        QFETCH(QString, fenetre);
        const outils::FenetreDuProgramme& stockee = outils::fenetreDuProgramme(fenetre);
        TForm* f = stockee.fenetre();
        QVERIFY(outils::atteindre(f));
        const QRect zone = f->screen()->availableGeometry();
        QVERIFY2(zone.height() < 770, "the screen is meant to be too small for the stored places");
        const auto attendue = std::find_if(std::begin(placesAttendues), std::end(placesAttendues), [&](const auto& p) {
            return fenetre == QLatin1String(p.fenetre) && zone.size() == p.ecran;
        });
        QVERIFY2(attendue != std::end(placesAttendues), "a screen this test has no places for");
        const QRect cadre = f->frameGeometry();
        QCOMPARE(cadre.size(), stockee.place.size().boundedTo(zone.size()));
        QCOMPARE(cadre.topLeft(), zone.topLeft() + attendue->coin);
    }

    // A window the user left partly off the screen comes back on it.
    void fenetreReouverteRamenee() {
        QVERIFY(outils::atteindre(Uaccueil));
        const QRect zone = Uaccueil->screen()->availableGeometry();
        Uaccueil->move(zone.right() - 100, zone.bottom() - 50);
        Uaccueil->close();
        QVERIFY(outils::activer(Uaccueil));
        QVERIFY(zone.contains(Uaccueil->frameGeometry().topLeft()));
        QVERIFY(Uaccueil->frameGeometry().right() <= zone.right() || Uaccueil->frameGeometry().left() == zone.left());
    }
};

COMMANDE_TEST_MAIN(TestPetitEcran)
#include "test_petitecran.moc"
