// Windows on a desktop of two monitors side by side (scripts/bureau_x.sh --ecrans 2): a window shown while the
// program's active window lies on the other monitor opens there, at the same offset from the monitor's corner, pulled
// in at its right and bottom edges; on the same monitor it opens where it was; the question opens centred on the
// monitor of the window that asked it. Frames as the window manager announces them.

#include "outilscommande.h"
#include "outilsx11.h"
#include "quandouvert.h"

#include <QScreen>

namespace {

using outils::cliquer;

// The user drags a window by its title bar, its frame's corner to a point, and lets go once the manager and Qt
// agree on where it is.
bool deplacer(const QWidget* fenetre, QPoint coin) {
    const QRect cadre = x11::cadreStable(fenetre);
    const int barre = x11::margesAnnoncees(fenetre).top(); // the title bar, above the client area
    const QPoint prise(150, barre / 2);
    if (cadre.topLeft() == coin) {
        return true;
    }
    // xdotool's --sync waits until the pointer has moved: it would wait for ever if the pointer were there already.
    QCursor::setPos(cadre.topLeft() + prise + QPoint(0, 1));
    QStringList glisser{"mousemove", "--sync"};
    glisser << QString::number(cadre.left() + prise.x()) << QString::number(cadre.top() + prise.y()) << "mousedown"
            << "1";
    for (int pas = 1; pas <= 4; ++pas) {
        const QPoint p = cadre.topLeft() + (coin - cadre.topLeft()) * pas / 4 + prise;
        glisser << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
                << "0.05";
    }
    glisser << "mouseup"
            << "1";
    return x11::xdotool(glisser) &&
           QTest::qWaitFor([&] { return x11::cadreAnnonce(fenetre).topLeft() == coin; }, 5000) &&
           x11::cadreStable(fenetre).topLeft() == coin;
}

} // namespace

class TestMoniteursX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        QCOMPARE(QGuiApplication::screens().size(), 2); // the desktop of scripts/bureau_x.sh --ecrans 2
    }

    // The home window shown by SUIVANT, the welcome window (the active one) where the user put it; before that, the
    // home window shown once, moved by the user and closed (or never shown when its place is null).
    void accueil_data() {
        QTest::addColumn<QPoint>("accueilDeplace");
        QTest::addColumn<QPoint>("bienvenue");
        QTest::addColumn<QPoint>("attendue");
        const QPoint aGauche(205, 226);
        const QPoint aDroite(1485, 226);
        QTest::newRow("meme moniteur") << QPoint() << aGauche << QPoint(344, 217);
        QTest::newRow("depuis l'autre moniteur") << QPoint() << aDroite << QPoint(1624, 217);
        QTest::newRow("deplacee, meme moniteur") << QPoint(100, 50) << aGauche << QPoint(100, 50);
        QTest::newRow("deplacee sur l'autre moniteur") << QPoint(1400, 300) << aGauche << QPoint(120, 300);
        QTest::newRow("rentree a droite et en bas") << QPoint(700, 600) << aDroite << QPoint(1730, 482);
    }
    void accueil() {
        QFETCH(QPoint, accueilDeplace);
        QFETCH(QPoint, bienvenue);
        QVERIFY(outils::activer(Ubienvenue));
        if (!accueilDeplace.isNull()) {
            cliquer(Ubienvenue, "bt_suivant");
            QTRY_VERIFY(Uaccueil->isVisible() && !x11::cadreStable(Uaccueil).isEmpty());
            QVERIFY(deplacer(Uaccueil, accueilDeplace));
            cliquer(Uaccueil, "bt_quitter");
            QVERIFY(x11::retiree(Uaccueil));
        }
        QVERIFY(deplacer(Ubienvenue, bienvenue));
        QTRY_COMPARE(QApplication::activeWindow(), Ubienvenue);

        cliquer(Ubienvenue, "bt_suivant");
        QTRY_VERIFY(Uaccueil->isVisible());
        QTEST(x11::cadreStable(Uaccueil).topLeft(), "attendue");
        QCOMPARE(x11::cadreStable(Uaccueil).size(), outils::fenetreDuProgramme("accueil").place.size());
    }

    // The removal window on the right monitor: the question's frame centred on that monitor.
    void questionSurLeMoniteurDeSaFenetre() {
        outils::inserer("Nosferatu", "2", "9");
        QVERIFY(x11::atteindre(Usuppression));
        outils::liste()->setCurrentIndex(0);
        QVERIFY(deplacer(Usuppression, QPoint(1500, 153)));
        QTRY_COMPARE(QApplication::activeWindow(), Usuppression);
        const QRect droite = QGuiApplication::screenAt(QPoint(1500, 153))->availableGeometry();
        QPoint ecart(10000, 10000);
        bool fermee = false;
        const outils::QuandOuvert question(outils::QuandOuvert::Boite, [&](QWidget* boite) {
            if (!x11::cadreStable(boite).isEmpty()) {
                QTest::qWait(100);
                ecart = x11::cadreAnnonce(boite).center() - droite.center();
            }
            fermee = x11::touches(boite, {"Escape"});
        });
        QCursor::setPos(640, 512); // the pointer left on the other monitor, SUPPRIMER pressed from the keyboard
        outils::supprimer();
        QVERIFY(question.ouvert() && fermee);
        QVERIFY2(std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1,
                 qPrintable(QString("%1, %2").arg(ecart.x()).arg(ecart.y())));
    }
};

COMMANDE_TEST_MAIN(TestMoniteursX)
#include "test_moniteurs_x.moc"
