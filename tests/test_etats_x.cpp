// Window states under a real window manager, changed as the user changes them from a title bar or a taskbar: a window
// hidden while maximised or minimised comes back so and restores to its normal place and size; the program has one
// taskbar entry; minimising the welcome window takes every window away and brings them back as they were.

#include "outilsx11.h"

#include <QScreen>

namespace {

constexpr quint32 etatNormal = 1; // WM_STATE as the manager sets it: NormalState, IconicState
constexpr quint32 etatIconique = 3;

// The manager's own account of whether the window is on the screen or minimised (WM_STATE).
quint32 etatGestionnaire(const QWidget* fenetre) {
    return x11::propriete(static_cast<xcb_window_t>(fenetre->winId()), "WM_STATE").value(0, 0);
}

// Restored, in Qt's account and in the manager's.
bool restauree(const QWidget* fenetre) {
    return fenetre->isVisible() && !fenetre->isMinimized() && etatGestionnaire(fenetre) == etatNormal &&
           !x11::etatAnnonce(fenetre, "_NET_WM_STATE_HIDDEN");
}

bool reduite(const QWidget* fenetre) {
    return fenetre->isVisible() && fenetre->isMinimized() && etatGestionnaire(fenetre) == etatIconique;
}

bool maximisee(const QWidget* fenetre) {
    return fenetre->isVisible() && fenetre->isMaximized() &&
           x11::etatAnnonce(fenetre, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
           x11::etatAnnonce(fenetre, "_NET_WM_STATE_MAXIMIZED_VERT");
}

void cliquer(TForm* fenetre, const char* bouton) {
    QTest::mouseClick(outils::controle<TBitBtn>(fenetre, QString::fromLatin1(bouton)), Qt::LeftButton);
}

// The program's entries as a taskbar counts them: its windows that the manager lists and that do not ask to be left
// out of the taskbar.
QList<QWidget*> entreesDeLaBarre() {
    QList<QWidget*> entrees;
    const quint32 horsBarre = x11::atome("_NET_WM_STATE_SKIP_TASKBAR");
    for (const quint32 id : x11::propriete(x11::racine(), "_NET_CLIENT_LIST")) {
        if (QWidget* fenetre = QWidget::find(id); fenetre && !x11::propriete(id, "_NET_WM_STATE").contains(horsBarre)) {
            entrees << fenetre;
        }
    }
    return entrees;
}

bool listee(const QWidget* fenetre) {
    return x11::propriete(x11::racine(), "_NET_CLIENT_LIST").contains(quint32(fenetre->winId()));
}

// The whole program minimised from the welcome window, every other window gone from the manager's list, then the
// welcome window restored as a taskbar restores it.
bool reduirePuisRamenerLeProgramme() {
    x11::minimiser(Ubienvenue);
    const bool reduit = QTest::qWaitFor(
        [] { return reduite(Ubienvenue) && !listee(Uaccueil) && !listee(Uinsertion) && !listee(Usuppression); }, 5000);
    x11::ramener(Ubienvenue);
    return reduit && QTest::qWaitFor([] { return restauree(Ubienvenue); }, 5000);
}

} // namespace

class TestEtatsX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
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
        QVERIFY(outils::atteindre(f));
        const QRect normal = x11::cadreStable(f);
        QCOMPARE(normal, f->dispositionStockee());
        const QRect ecran = f->screen()->availableGeometry();

        x11::maximiser(f, true);
        QTRY_VERIFY(maximisee(f));
        QTRY_COMPARE(x11::cadreAnnonce(f), ecran);
        if (parLeGestionnaire) {
            x11::fermer(f);
        } else {
            cliquer(f, "bt_quitter");
        }
        QTRY_VERIFY(f->isHidden());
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
        QVERIFY(outils::atteindre(Uinsertion));
        const QRect normal = x11::cadreStable(Uinsertion);
        x11::minimiser(Uinsertion);
        QTRY_VERIFY(reduite(Uinsertion));
        x11::fermer(Uinsertion);
        QTRY_VERIFY(Uinsertion->isHidden());
        cliquer(Uaccueil, "bt_inserer");
        QTRY_VERIFY(reduite(Uinsertion));
        x11::ramener(Uinsertion);
        QTRY_VERIFY(restauree(Uinsertion));

        QVERIFY(reduirePuisRamenerLeProgramme());
        QTRY_VERIFY(restauree(Uaccueil) && restauree(Uinsertion));
        QTRY_COMPARE(x11::cadreAnnonce(Uinsertion), normal);
        QVERIFY(restauree(Uinsertion));
        QVERIFY(Usuppression->isHidden()); // it was not on the screen
    }

    // A window minimised on its own has no taskbar entry to come back from: restoring the program brings it back
    // restored, the others as they were (the home window maximised, restoring to its normal place).
    void reduireToutRameneUneFenetreReduite() {
        if (!x11::gereParLeGestionnaire("_NET_WM_STATE_SKIP_TASKBAR")) {
            QSKIP("the window manager keeps every window in its taskbar");
        }
        QVERIFY(outils::atteindre(Usuppression));
        const QRect normalAccueil = x11::cadreStable(Uaccueil);
        const QRect normalSuppression = x11::cadreStable(Usuppression);
        x11::maximiser(Uaccueil, true);
        QTRY_VERIFY(maximisee(Uaccueil));
        x11::minimiser(Usuppression);
        QTRY_VERIFY(reduite(Usuppression));

        QVERIFY(reduirePuisRamenerLeProgramme());
        QTRY_VERIFY(restauree(Usuppression) && maximisee(Uaccueil));
        QTRY_COMPARE(x11::cadreAnnonce(Usuppression), normalSuppression);
        QVERIFY(Uinsertion->isHidden());
        x11::maximiser(Uaccueil, false);
        QTRY_VERIFY(Uaccueil->isVisible() && !Uaccueil->isMaximized());
        QTRY_COMPARE(x11::cadreAnnonce(Uaccueil), normalAccueil);
    }

    // One taskbar entry, the welcome window's, whatever the windows on the screen, across hiding and showing and
    // across minimising the program; the other windows stay ordinary windows that the manager lists.
    void uneSeuleEntreeDansLaBarre() {
        if (!x11::gereParLeGestionnaire("_NET_WM_STATE_SKIP_TASKBAR")) {
            QSKIP("the window manager keeps every window in its taskbar");
        }
        const auto toutesListees = [] {
            return listee(Ubienvenue) && listee(Uaccueil) && listee(Uinsertion) && listee(Usuppression);
        };
        QVERIFY(outils::atteindre(Usuppression));
        QVERIFY(outils::activer(Uinsertion));
        QTRY_VERIFY(toutesListees());
        QCOMPARE(entreesDeLaBarre(), QList<QWidget*>{Ubienvenue});
        for (const QWidget* f : std::initializer_list<const QWidget*>{Uaccueil, Uinsertion, Usuppression}) {
            const auto id = static_cast<xcb_window_t>(f->winId());
            QCOMPARE(x11::nomsAtomes(x11::propriete(id, "_NET_WM_WINDOW_TYPE")),
                     QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"});
        }

        cliquer(Uinsertion, "bt_quitter");
        x11::fermer(Usuppression);
        QTRY_VERIFY(Uinsertion->isHidden() && Usuppression->isHidden());
        QTRY_VERIFY(!listee(Uinsertion) && !listee(Usuppression));
        cliquer(Uaccueil, "bt_inserer");
        cliquer(Uaccueil, "bt_supprimer");
        QTRY_VERIFY(toutesListees());
        QCOMPARE(entreesDeLaBarre(), QList<QWidget*>{Ubienvenue});

        x11::minimiser(Ubienvenue);
        QTRY_VERIFY(reduite(Ubienvenue) && !listee(Uaccueil) && !listee(Uinsertion) && !listee(Usuppression));
        QCOMPARE(entreesDeLaBarre(), QList<QWidget*>{Ubienvenue});
        x11::ramener(Ubienvenue);
        QTRY_VERIFY(toutesListees() && restauree(Uaccueil));
        QCOMPARE(entreesDeLaBarre(), QList<QWidget*>{Ubienvenue});
    }
};

COMMANDE_TEST_MAIN(TestEtatsX)
#include "test_etats_x.moc"
