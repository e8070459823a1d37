// Every window on a screen smaller than the stored places need (a 1280 x 720 laptop screen, or 1920 x 1080 at twice
// the density): shown, its frame stands within the screen's work area, pulled up or left only as far as needed, and
// when it is larger than the area, it takes the area's size at its top-left corner, its scroll bars reaching the rest.

#include "outilsfenetres.h"

#include <QScreen>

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
        const QRect cadre = f->frameGeometry();
        QCOMPARE(cadre.size(), stockee.place.size().boundedTo(zone.size()));
        QVERIFY(cadre.left() >= zone.left() && cadre.top() >= zone.top());
        // Within the area where it fits, moved no further than needed.
        const QPoint attendu(std::max(zone.left(), std::min(stockee.place.x(), zone.right() + 1 - cadre.width())),
                             std::max(zone.top(), std::min(stockee.place.y(), zone.bottom() + 1 - cadre.height())));
        QCOMPARE(cadre.topLeft(), attendu);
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
