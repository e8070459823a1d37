// Keys as a real keyboard sends them through the X server: Enter on the numeric keypad comes with the keypad modifier
// and must click the focused button exactly as Enter does (in the question too: test_suppression_x).

#include "outilsx11.h"

class TestFocusX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void entree_data() { x11::uneLigneParToucheEntree(); }

    // SUIVANT, once clicked, keeps the focus when the welcome window comes back; the key then clicks it again.
    void entree() {
        QFETCH(QString, touche);
        QVERIFY(outils::retourSurSuivantClique());
        QVERIFY(x11::touches(Ubienvenue, {touche}));
        QTRY_VERIFY(Uaccueil->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Uaccueil);
    }
};

COMMANDE_TEST_MAIN(TestFocusX)
#include "test_focus_x.moc"
