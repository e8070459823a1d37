// The X11 primitives' memory of the server: atoms and properties asked for together come back each to its own
// question, and the window manager's supported hints, read once, follow a manager that changes them.

#include "x11.h"

#include <QGuiApplication>
#include <QTest>

class TestGestionnaireX : public QObject {
    Q_OBJECT

private slots:
    void demandesGroupees() {
        // Names not asked for before, so that every answer comes from the server, read in another order than asked.
        x11::prevoirAtomes({"_COMMANDE_ESSAI_A", "_COMMANDE_ESSAI_B", "_COMMANDE_ESSAI_C"});
        const QList<quint32> atomes = {x11::atome("_COMMANDE_ESSAI_C"), x11::atome("_COMMANDE_ESSAI_A"),
                                       x11::atome("_COMMANDE_ESSAI_B")};
        QCOMPARE(x11::nomsAtomes(atomes), QStringList({"_COMMANDE_ESSAI_C", "_COMMANDE_ESSAI_A", "_COMMANDE_ESSAI_B"}));
        QCOMPARE(x11::atome("_COMMANDE_ESSAI_A"), atomes[1]);

        const xcb_window_t racine = x11::racine();
        const xcb_atom_t verification = x11::atome("_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t supportes = x11::atome("_NET_SUPPORTED");
        const QList<QList<quint32>> lues = x11::proprietes({{racine, supportes}, {racine, verification}});
        QCOMPARE(lues.size(), 2);
        QVERIFY(!lues[0].isEmpty() && lues[1].size() == 1); // the desktop's manager is there
        QCOMPARE(lues[0], x11::propriete(racine, supportes));
        QCOMPARE(lues[1], x11::propriete(racine, verification));
    }

    void indicationsDuGestionnaireSuivies() {
        const xcb_window_t racine = x11::racine();
        const xcb_atom_t nom = x11::atome("_NET_SUPPORTED");
        const QList<quint32> avant = x11::propriete(racine, nom);
        QVERIFY(x11::gereParLeGestionnaire("_NET_WM_STATE"));
        QVERIFY(!x11::gereParLeGestionnaire("_COMMANDE_ESSAI_INDICATION"));

        // The manager announces one more hint, then withdraws it, as a manager replaced by another would.
        x11::ecrirePropriete(racine, nom, XCB_ATOM_ATOM,
                             avant + QList<quint32>{x11::atome("_COMMANDE_ESSAI_INDICATION")});
        x11::envoyer();
        QTRY_VERIFY(x11::gereParLeGestionnaire("_COMMANDE_ESSAI_INDICATION"));
        x11::ecrirePropriete(racine, nom, XCB_ATOM_ATOM, avant);
        x11::envoyer();
        QTRY_VERIFY(!x11::gereParLeGestionnaire("_COMMANDE_ESSAI_INDICATION"));
        QVERIFY(x11::gereParLeGestionnaire("_NET_WM_STATE"));
    }
};

QTEST_MAIN(TestGestionnaireX)
#include "test_gestionnaire_x.moc"
