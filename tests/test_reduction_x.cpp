// Minimising under a real window manager: every window can be minimised by the user, and all are one application to
// the desktop. A window minimised on its own has a taskbar entry of its own for as long as it is minimised and a name
// there, its caption (under a manager that would let no window out of the taskbar be minimised, every window has one);
// its button raises it and it stays minimised; restoring the program brings it back minimised, as it was.

#include "outilsx11.h"

namespace {

using outils::cliquer;

QByteArray titreInsertion() {
    return outils::fenetreDuProgramme("insertion").titre;
}

// The window group a window belongs to (ICCCM: WM_HINTS' window_group, when its flag is set), 0 when none.
quint32 groupe(const QWidget* fenetre) {
    enum : quint32 { IndicationGroupe = 1u << 6 };
    const QList<quint32> indications = x11::serveur().propriete(x11::identifiant(fenetre), "WM_HINTS");
    return indications.size() >= 9 && (indications[0] & IndicationGroupe) ? indications[8] : 0;
}

} // namespace

class TestReductionX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        QVERIFY2(x11::gereParLeGestionnaire("_NET_WM_STATE_SKIP_TASKBAR"), "no taskbar hint in the window manager");
        (void)x11::minimisableHorsBarre(); // asked before the program's windows are on the screen
    }

    // Every window can be minimised by the user: the manager minimises it when a taskbar asks (ICCCM's request, which
    // some managers refuse for a window they let no one minimise), and lists the action among those it allows (a
    // manager may list it only once the window has changed state). All four are one application to the desktop: one
    // class, one window group, one process.
    void touteFenetreMinimisable() {
        QVERIFY(x11::atteindre(Usuppression));
        QVERIFY(outils::activer(Uinsertion));
        for (TForm* f : std::initializer_list<TForm*>{Uaccueil, Uinsertion, Usuppression}) {
            const QString nom = f->objectName();
            x11::minimiser(f);
            QTRY_VERIFY2(x11::reduite(f), qPrintable(nom));
            x11::ramener(f);
            QTRY_VERIFY2(x11::restauree(f), qPrintable(nom));
            QTRY_VERIFY2(x11::actionsPermises(f).contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(nom));
        }
        QVERIFY(x11::actionsPermises(Ubienvenue).contains("_NET_WM_ACTION_MINIMIZE"));
        QVERIFY(x11::reduirePuisRamenerLeProgramme());

        const auto id = [](const QWidget* f) {
            return x11::identifiant(f);
        };
        const QByteArray classe = x11::serveur().texte(id(Ubienvenue), "WM_CLASS");
        QVERIFY(!classe.isEmpty());
        QVERIFY(groupe(Ubienvenue) != 0);
        for (const TForm* f : ensemble().fenetres()) {
            QCOMPARE(x11::serveur().texte(id(f), "WM_CLASS"), classe);
            QCOMPARE(groupe(f), groupe(Ubienvenue));
            QCOMPARE(x11::serveur().propriete(id(f), "_NET_WM_PID"),
                     QList<quint32>{quint32(QCoreApplication::applicationPid())});
        }
    }

    void uneEntreeTantQueReduite() {
        QVERIFY(x11::atteindre(Uinsertion));
        const QList<QWidget*> ouvertes{Ubienvenue, Uaccueil, Uinsertion};
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {}));

        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {Uinsertion}));
        const auto id = static_cast<xcb_window_t>(Uinsertion->winId());
        QCOMPARE(x11::serveur().texte(id, "_NET_WM_ICON_NAME"), titreInsertion());
        QCOMPARE(x11::serveur().texte(id, "WM_ICON_NAME"), titreInsertion());

        // Its button raises it; it stays minimised, with its entry.
        cliquer(Uaccueil, "bt_inserer");
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {Uinsertion}));
        QVERIFY(x11::reduite(Uinsertion));

        // Restored from its entry: the entry goes, where only a minimised window has one.
        x11::ramener(Uinsertion);
        QTRY_VERIFY(x11::restauree(Uinsertion));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {}));

        // Closed while minimised, it has none; shown again by its button, minimised, it has one again.
        x11::minimiser(Uinsertion);
        QTRY_VERIFY(x11::reduite(Uinsertion));
        x11::fermer(Uinsertion);
        QVERIFY(x11::retiree(Uinsertion));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues({Ubienvenue, Uaccueil}, {}));
        cliquer(Uaccueil, "bt_inserer");
        QTRY_VERIFY(x11::reduite(Uinsertion));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {Uinsertion}));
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
        QCOMPARE(x11::entreesAJour(), QSet<QWidget*>{Ubienvenue}); // the manager done with the windows it let go
        x11::ramener(Ubienvenue);
        QTRY_VERIFY(x11::restauree(Ubienvenue) && x11::restauree(Uaccueil) && x11::reduite(Uinsertion));
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues({Ubienvenue, Uaccueil, Uinsertion}, {Uinsertion}));

        x11::ramener(Uinsertion);
        QTRY_VERIFY(x11::restauree(Uinsertion));
        QTRY_COMPARE(x11::cadreAnnonce(Uinsertion), cadre);
    }
};

COMMANDE_TEST_MAIN(TestReductionX)
#include "test_reduction_x.moc"
