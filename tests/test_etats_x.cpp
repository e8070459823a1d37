// Window states under a real window manager, changed as the user changes them from a title bar or a taskbar: a window
// hidden while maximised or minimised comes back so and restores to its normal place and size; the program has one
// taskbar entry (one per window, where the manager would let no window out of the taskbar be minimised); minimising
// the welcome window takes every window away and brings them back as they were.

#include "outilsx11.h"

#include <QScreen>

namespace {

bool maximisee(const QWidget* fenetre) {
    return fenetre->isVisible() && fenetre->isMaximized() &&
           x11::etatAnnonce(fenetre, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
           x11::etatAnnonce(fenetre, "_NET_WM_STATE_MAXIMIZED_VERT");
}

} // namespace

using outils::cliquer;

class TestEtatsX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        (void)x11::minimisableHorsBarre(); // asked before the program's windows are on the screen
    }

    // Maximised, hidden (QUITTER or the manager's close), shown again by its button: maximised, and the manager
    // restores it to the place and size it had before.
    void maximiseeCachee_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("parLeGestionnaire");
        QTest::addColumn<QString>("ouvrant");
        QTest::addColumn<QByteArray>("bouton");
        QTest::newRow("accueil, QUITTER") << "accueil" << false << "bienvenue" << QByteArray("bt_suivant");
        QTest::newRow("accueil, fermee") << "accueil" << true << "bienvenue" << QByteArray("bt_suivant");
        QTest::newRow("insertion, QUITTER") << "insertion" << false << "accueil" << QByteArray("bt_inserer");
        QTest::newRow("suppression, fermee") << "suppression" << true << "accueil" << QByteArray("bt_supprimer");
    }
    void maximiseeCachee() {
        QFETCH(QString, fenetre);
        QFETCH(bool, parLeGestionnaire);
        QFETCH(QString, ouvrant);
        QFETCH(QByteArray, bouton);
        TForm* f = outils::fenetreParNom(fenetre);
        QVERIFY(x11::atteindre(f));
        const QRect normal = x11::cadreStable(f);
        QCOMPARE(normal, outils::fenetreDuProgramme(fenetre).place);
        const QRect ecran = f->screen()->availableGeometry();

        x11::maximiser(f, true);
        QTRY_VERIFY(maximisee(f));
        QTRY_COMPARE(x11::cadreAnnonce(f), ecran);
        if (parLeGestionnaire) {
            x11::fermer(f);
        } else {
            cliquer(f, "bt_quitter");
        }
        QVERIFY(x11::retiree(f));
        cliquer(outils::fenetreParNom(ouvrant), bouton.constData());
        QTRY_VERIFY(maximisee(f));
        QTRY_COMPARE(x11::cadreAnnonce(f), ecran);

        x11::maximiser(f, false);
        QTRY_VERIFY(f->isVisible() && !f->isMaximized());
        QTRY_COMPARE(x11::cadreAnnonce(f), normal);
    }

    // Minimised, closed by the manager, shown again (minimised), restored by the user; then the whole program
    // minimised and restored from the welcome window: the entry window comes back as it was when the program was
    // minimised, not as it once was.
    void reduireToutApresUnEtatAncien() {
        QVERIFY(x11::atteindre(Uinsertion));
        const QRect normal = x11::cadreStable(Uinsertion);
        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));
        x11::fermer(Uinsertion);
        QVERIFY(x11::retiree(Uinsertion));
        cliquer(Uaccueil, "bt_inserer");
        QTRY_VERIFY(x11::reduite(Uinsertion));
        x11::ramener(Uinsertion);
        QTRY_VERIFY(x11::restauree(Uinsertion));

        QVERIFY(x11::reduirePuisRamenerLeProgramme());
        QTRY_VERIFY(x11::restauree(Uaccueil) && x11::restauree(Uinsertion));
        QTRY_COMPARE(x11::cadreAnnonce(Uinsertion), normal);
        QVERIFY(x11::restauree(Uinsertion));
        QVERIFY(Usuppression->isHidden()); // it was not on the screen
    }

    // Restoring the program brings every window back as it was: the home window maximised (restoring to its normal
    // place), the removal window minimised on its own minimised, with its own taskbar entry to come back from.
    void reduireToutRameneUneFenetreReduite() {
        QVERIFY(x11::atteindre(Usuppression));
        const QRect normalAccueil = x11::cadreStable(Uaccueil);
        const QRect normalSuppression = x11::cadreStable(Usuppression);
        x11::maximiser(Uaccueil, true);
        QTRY_VERIFY(maximisee(Uaccueil));
        x11::minimiser(Usuppression);
        QTRY_VERIFY(x11::reduite(Usuppression));

        QVERIFY(x11::reduirePuisRamenerLeProgramme());
        QTRY_VERIFY(x11::reduite(Usuppression) && maximisee(Uaccueil));
        QTRY_VERIFY(x11::entreesDeLaBarre().contains(Usuppression));
        QVERIFY(Uinsertion->isHidden());
        x11::ramener(Usuppression);
        QTRY_VERIFY(x11::restauree(Usuppression));
        QTRY_COMPARE(x11::cadreAnnonce(Usuppression), normalSuppression);
        x11::maximiser(Uaccueil, false);
        QTRY_VERIFY(Uaccueil->isVisible() && !Uaccueil->isMaximized());
        QTRY_COMPARE(x11::cadreAnnonce(Uaccueil), normalAccueil);
    }

    // One taskbar entry, the welcome window's, whatever the windows on the screen, across hiding and showing and
    // across minimising the program; the other windows stay ordinary windows that the manager lists. Under a manager
    // that would let no window out of the taskbar be minimised, each window on the screen has an entry instead.
    void entreesDansLaBarre() {
        QVERIFY2(x11::gereParLeGestionnaire("_NET_WM_STATE_SKIP_TASKBAR"), "no taskbar hint in the window manager");
        const QList<QWidget*> toutes{Ubienvenue, Uaccueil, Uinsertion, Usuppression};
        const auto toutesListees = [] {
            return x11::listee(Ubienvenue) && x11::listee(Uaccueil) && x11::listee(Uinsertion) &&
                   x11::listee(Usuppression);
        };
        QVERIFY(x11::atteindre(Usuppression));
        QVERIFY(outils::activer(Uinsertion));
        QTRY_VERIFY(toutesListees());
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(toutes, {}));
        for (const QWidget* f : std::initializer_list<const QWidget*>{Uaccueil, Uinsertion, Usuppression}) {
            const auto id = static_cast<xcb_window_t>(f->winId());
            QCOMPARE(x11::nomsAtomes(x11::serveur().propriete(id, "_NET_WM_WINDOW_TYPE")),
                     QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"});
        }

        cliquer(Uinsertion, "bt_quitter");
        x11::fermer(Usuppression);
        QVERIFY(x11::retiree(Uinsertion) && x11::retiree(Usuppression));
        cliquer(Uaccueil, "bt_inserer");
        cliquer(Uaccueil, "bt_supprimer");
        QTRY_VERIFY(toutesListees());
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(toutes, {}));

        x11::minimiser(Ubienvenue);
        QTRY_VERIFY(x11::reduite(Ubienvenue) && !x11::listee(Uaccueil) && !x11::listee(Uinsertion) &&
                    !x11::listee(Usuppression));
        QCOMPARE(x11::entreesAJour(), QSet<QWidget*>{Ubienvenue});
        x11::ramener(Ubienvenue);
        QTRY_VERIFY(toutesListees() && x11::restauree(Uaccueil));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(toutes, {}));
    }
};

COMMANDE_TEST_MAIN(TestEtatsX)
#include "test_etats_x.moc"
