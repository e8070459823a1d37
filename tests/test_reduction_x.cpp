// A window minimised on its own under a real window manager: it has a taskbar entry of its own for as long as it is
// minimised and a name there, its caption; its button raises it and it stays minimised; restoring the program brings
// it back minimised, as it was.

#include "outilsx11.h"

namespace {

using outils::cliquer;

// The program's taskbar entries, in no particular order, once the window manager has handled what the program asked
// it; a null entry when the manager does not answer.
QSet<QWidget*> entrees() {
    if (!x11::gestionnaireAJour()) {
        return {nullptr};
    }
    const QList<QWidget*> liste = x11::entreesDeLaBarre();
    return {liste.cbegin(), liste.cend()};
}

QByteArray titreInsertion() {
    return outils::fenetreDuProgramme("insertion").titre;
}

} // namespace

class TestReductionX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        QVERIFY2(x11::gereParLeGestionnaire("_NET_WM_STATE_SKIP_TASKBAR"), "no taskbar hint in the window manager");
    }

    void uneEntreeTantQueReduite() {
        QVERIFY(x11::atteindre(Uinsertion));
        QCOMPARE(entrees(), QSet<QWidget*>{Ubienvenue});

        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));
        QCOMPARE(entrees(), (QSet<QWidget*>{Ubienvenue, Uinsertion}));
        const auto id = static_cast<xcb_window_t>(Uinsertion->winId());
        QCOMPARE(x11::serveur().texte(id, "_NET_WM_ICON_NAME"), titreInsertion());
        QCOMPARE(x11::serveur().texte(id, "WM_ICON_NAME"), titreInsertion());

        // Its button raises it; it stays minimised, with its entry.
        cliquer(Uaccueil, "bt_inserer");
        QCOMPARE(entrees(), (QSet<QWidget*>{Ubienvenue, Uinsertion}));
        QVERIFY(x11::reduite(Uinsertion));

        // Restored from its entry: the entry goes.
        x11::ramener(Uinsertion);
        QTRY_VERIFY(x11::restauree(Uinsertion));
        QCOMPARE(entrees(), QSet<QWidget*>{Ubienvenue});

        // Closed while minimised, it has none; shown again by its button, minimised, it has one again.
        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));
        x11::fermer(Uinsertion);
        QVERIFY(x11::retiree(Uinsertion));
        QCOMPARE(entrees(), QSet<QWidget*>{Ubienvenue});
        cliquer(Uaccueil, "bt_inserer");
        QTRY_VERIFY(x11::reduite(Uinsertion));
        QCOMPARE(entrees(), (QSet<QWidget*>{Ubienvenue, Uinsertion}));
    }

    // The program minimised: one entry, the welcome window's; restored: the window minimised on its own comes back
    // minimised with its entry, the others as they were.
    void leProgrammeRameneLaFenetreReduite() {
        QVERIFY(x11::atteindre(Uinsertion));
        const QRect cadre = x11::cadreStable(Uinsertion);
        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));

        x11::minimiser(Ubienvenue);
        QTRY_VERIFY(x11::reduite(Ubienvenue) && !x11::listee(Uaccueil) && !x11::listee(Uinsertion));
        QCOMPARE(entrees(), QSet<QWidget*>{Ubienvenue}); // the manager done with the windows it let go
        x11::ramener(Ubienvenue);
        QTRY_VERIFY(x11::restauree(Ubienvenue) && x11::restauree(Uaccueil) && x11::reduite(Uinsertion));
        QCOMPARE(entrees(), (QSet<QWidget*>{Ubienvenue, Uinsertion}));

        x11::ramener(Uinsertion);
        QTRY_VERIFY(x11::restauree(Uinsertion));
        QTRY_COMPARE(x11::cadreAnnonce(Uinsertion), cadre);
    }
};

COMMANDE_TEST_MAIN(TestReductionX)
#include "test_reduction_x.moc"
