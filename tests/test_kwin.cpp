// The program in a Plasma session (KWin on a virtual screen, with Xwayland beside it, which scripts/bureau_kwin.sh
// starts), at 125 % and at 100 %.
//
// At a fractional scale the compositor would enlarge the program's X11 windows, blurred, so the program, left to
// choose, runs natively on Wayland, where every window and picture is drawn at the screen's density. Qt draws there at
// the screen's whole scale above it (2 at 125 %), which the compositor brings down to the screen: each window's
// picture is its twice-size drawing, pixel for pixel, in the very buffer the program hands the compositor. At 100 % the
// program stays on X11, drawing at 1.
//
// On Wayland a window comes forward only when the compositor activates it: RETOUR, and SUPPRIMER with the removal
// window open, bring their window forward on a click as on Enter (keys and clicks sent through the compositor's seat);
// REMPLIR leaves a minimised entry window minimised.

#include "outilsfenetres.h"
#include "outilsimages.h"

#include "densite.h"
#include "entreekwin.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWindow>
#include <cmath>
#include <qpa/qplatformbackingstore.h>

namespace {

// The window's last picture as the program handed it to the display server: its own buffer, in device pixels, from
// the window's client area's corner.
QImage tamponDe(QWidget* fenetre) {
    QBackingStore* tampon = fenetre->backingStore();
    return tampon && tampon->handle() ? tampon->handle()->toImage() : QImage();
}

} // namespace

class TestKwin : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_echelle = qEnvironmentVariable("COMMANDE_ECHELLE_SESSION").toDouble();
        QVERIFY2(m_echelle > 0, "run by scripts/bureau_kwin.sh");
    }

    void plateformeChoisie() {
        QCOMPARE(QGuiApplication::platformName(), m_echelle > 1 ? QStringLiteral("wayland") : QStringLiteral("xcb"));
    }

    void imagesALaDensiteDeLEcran_data() {
        QTest::addColumn<QString>("fenetre");
        for (const outils::ImageDeFenetre& image : outils::imagesDesFenetres) {
            QTest::newRow(image.fenetre) << QString::fromLatin1(image.fenetre);
        }
    }
    void imagesALaDensiteDeLEcran() {
        QFETCH(QString, fenetre);
        const outils::ImageDeFenetre& attendue = outils::imageDeFenetre(fenetre);
        TForm* f = outils::fenetreParNom(fenetre);
        // Shown as the program shows it; a compositor without input devices may give no window the keyboard.
        f->Show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const int ratio = int(std::ceil(m_echelle));
        QCOMPARE(f->devicePixelRatioF(), qreal(ratio));

        // The part of the picture the window shows (a window smaller than its picture cuts it).
        auto* image = outils::controle<TImage>(f, attendue.controle);
        const QRect partie = image->visibleRegion().boundingRect();
        const QRect place((image->mapTo(f, partie.topLeft())) * ratio, partie.size() * ratio);
        QImage vu;
        QTRY_VERIFY((vu = tamponDe(f)).rect().contains(place));
        const QImage dessin(ratio == 1 ? attendue.chemin : densite::doubleTaille(attendue.chemin));
        QCOMPARE(dessin.size(), attendue.taille * ratio);
        qsizetype comparees = 0;
        const QString faute = outils::ecartImage(image, vu.copy(place), dessin, comparees, partie);
        QVERIFY2(faute.isEmpty(), qPrintable(faute));
        QVERIFY(comparees > partie.width() * partie.height() * ratio * ratio / 2);
    }

    void premierPlanSurUnClicOuUneTouche_data() {
        QTest::addColumn<QString>("depuis");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<bool>("clic");
        for (const bool clic : {true, false}) {
            const char* comment = clic ? "clic" : "Entree";
            QTest::addRow("RETOUR, %s", comment) << "insertion"
                                                 << "bt_retour"
                                                 << "accueil" << clic;
            QTest::addRow("SUPPRIMER, %s", comment) << "accueil"
                                                    << "bt_supprimer"
                                                    << "suppression" << clic;
        }
    }
    void premierPlanSurUnClicOuUneTouche() {
        QFETCH(QString, depuis);
        QFETCH(QString, bouton);
        QFETCH(QString, cible);
        QFETCH(bool, clic);
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            QSKIP("on X11 here: the desktop tests try the activation under each window manager");
        }
        EntreeKwin entree;
        QVERIFY2(entree.disponible(), "no input protocol in the compositor");
        TForm* derriere = outils::fenetreParNom(cible);
        TForm* devant = outils::fenetreParNom(depuis);
        derriere->Show();
        QVERIFY(QTest::qWaitForWindowExposed(derriere));
        QTRY_VERIFY(derriere->isActiveWindow()); // its activation done, before the other's
        // In front, maximised: its client area stands at the screen's corner (no frame here), where the click lands.
        devant->setWindowState(Qt::WindowMaximized);
        devant->Show();
        QVERIFY(QTest::qWaitForWindowExposed(devant));
        QTRY_VERIFY(devant->isActiveWindow() && devant->geometry().topLeft() == QPoint(0, 0));
        QTest::qWait(300); // nothing else on its way from the compositor (an activation asked before comes late)
        QVERIFY(devant->isActiveWindow() && !derriere->isActiveWindow());

        auto* b = outils::controle<TBitBtn>(devant, bouton);
        if (clic) {
            entree.clic(b->mapTo(devant, b->rect().center()));
        } else {
            b->setFocus();
            constexpr uint32_t entreeClavier = 28; // KEY_ENTER
            entree.touche(entreeClavier);
        }
        QTRY_VERIFY(derriere->isActiveWindow());
    }

    // The compositor tells no minimised state: the entry window minimised by the user stays minimised when REMPLIR
    // shows it again (the compositor still does not draw it, and the home window keeps the keyboard).
    void remplirLaisseLaSaisieReduite() {
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            QSKIP("on X11 here: the desktop tests try it under each window manager");
        }
        EntreeKwin entree;
        QVERIFY2(entree.disponible(), "no input protocol in the compositor");
        Uaccueil->setWindowState(Qt::WindowMaximized); // at the screen's corner, where the click lands
        for (TForm* f : {static_cast<TForm*>(Uaccueil), static_cast<TForm*>(Uinsertion)}) {
            f->Show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QTRY_VERIFY(f->isActiveWindow());
        }
        QTRY_COMPARE(Uaccueil->geometry().topLeft(), QPoint(0, 0));
        QVERIFY(reduireDansKwin(QString::fromUtf8(outils::fenetreDuProgramme("insertion").titre)));
        QTRY_VERIFY(!Uinsertion->windowHandle()->isExposed());
        QTRY_VERIFY(Uaccueil->isActiveWindow());

        const auto* remplir = outils::controle<TBitBtn>(Uaccueil, "bt_inserer");
        entree.clic(remplir->mapTo(Uaccueil, remplir->rect().center()));
        QTest::qWait(500); // as long as the compositor would take to show it again
        QVERIFY(!Uinsertion->windowHandle()->isExposed());
        QVERIFY(Uaccueil->isActiveWindow());
    }

private:
    double m_echelle = 0;
};

COMMANDE_TEST_MAIN(TestKwin)
#include "test_kwin.moc"
