// The focus rules shared by every window: first activation, return, Tab, arrows, Enter and
// Space on a focused button, and the entry handler.

#include "outilsfenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "insertion.h"
#include "suppresion.h"
#include "tbitbtn.h"

#include <QSignalSpy>

namespace {

// Brings a window up the way the user would reach it.
bool atteindre(TForm* fenetre) {
    if (!outils::activer(Ubienvenue)) {
        return false;
    }
    if (fenetre != Ubienvenue && !outils::activer(Uaccueil)) {
        return false;
    }
    return outils::activer(fenetre);
}
} // namespace

class TestFocus : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void premiereActivation_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("focus");
        for (const outils::FenetreDuProgramme& f : outils::fenetresDuProgramme) {
            QTest::newRow(f.nom) << QString::fromLatin1(f.nom) << QString::fromLatin1(f.focus);
        }
    }
    void premiereActivation() {
        QFETCH(QString, fenetre);
        QFETCH(QString, focus);
        QVERIFY(atteindre(outils::fenetreParNom(fenetre)));
        QTRY_COMPARE(outils::nomFocus(), focus);
    }

    // Starting from a control (given the focus by a click for buttons), one key press.
    void touchesDeDeplacement_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("majuscule");
        QTest::addColumn<QString>("arrivee");
        const auto ligne = [](const char* nom, const char* f, const char* d, int t, bool m, const char* a) {
            QTest::newRow(nom) << f << d << t << m << a;
        };
        // Arrows from a button or the static text: every control in tab order, wrapping.
        ligne("bienvenue SUIVANT Gauche", "bienvenue", "bt_suivant", Qt::Key_Left, false, "bt_quitter");
        ligne("bienvenue SUIVANT Haut", "bienvenue", "bt_suivant", Qt::Key_Up, false, "bt_quitter");
        ligne("bienvenue SUIVANT Droite", "bienvenue", "bt_suivant", Qt::Key_Right, false, "txt_bienvenue");
        ligne("bienvenue SUIVANT Bas", "bienvenue", "bt_suivant", Qt::Key_Down, false, "txt_bienvenue");
        ligne("bienvenue texte Gauche", "bienvenue", "txt_bienvenue", Qt::Key_Left, false, "bt_suivant");
        ligne("bienvenue texte Droite", "bienvenue", "txt_bienvenue", Qt::Key_Right, false, "bt_quitter");
        ligne("accueil REMPLIR Gauche", "accueil", "bt_inserer", Qt::Key_Left, false, "montableau");
        ligne("accueil QUITTER Droite", "accueil", "bt_quitter", Qt::Key_Right, false, "montableau");
        ligne("accueil SUPPRIMER Droite", "accueil", "bt_supprimer", Qt::Key_Right, false, "bt_quitter");
        ligne("insertion RETOUR Droite", "insertion", "bt_retour", Qt::Key_Right, false, "bt_inserer");
        ligne("insertion INSERER Bas", "insertion", "bt_inserer", Qt::Key_Down, false, "bt_quitter");
        ligne("insertion QUITTER Haut", "insertion", "bt_quitter", Qt::Key_Up, false, "bt_inserer");
        ligne("suppression QUITTER Droite", "suppression", "bt_quitter", Qt::Key_Right, false, "ComboBox1");
        ligne("suppression RETOUR Gauche", "suppression", "bt_retour", Qt::Key_Left, false, "ComboBox1");
        // A field keeps its arrows for the caret.
        ligne("insertion champ Droite", "insertion", "zs_nom", Qt::Key_Right, false, "zs_nom");
        ligne("insertion champ Bas", "insertion", "zs_quantite", Qt::Key_Down, false, "zs_quantite");
        // Tab and Shift+Tab: tab stops only, wrapping.
        ligne("insertion Tab champ", "insertion", "zs_pu", Qt::Key_Tab, false, "bt_inserer");
        ligne("insertion Tab boucle", "insertion", "bt_inserer", Qt::Key_Tab, false, "zs_nom");
        ligne("insertion Maj+Tab boucle", "insertion", "zs_nom", Qt::Key_Backtab, true, "bt_inserer");
        ligne("insertion Tab depuis RETOUR", "insertion", "bt_retour", Qt::Key_Tab, false, "bt_inserer");
        ligne("insertion Tab depuis QUITTER", "insertion", "bt_quitter", Qt::Key_Tab, false, "zs_nom");
        ligne("suppression Tab", "suppression", "ComboBox1", Qt::Key_Tab, false, "bt_supprimer");
        ligne("suppression Tab boucle", "suppression", "bt_supprimer", Qt::Key_Tab, false, "ComboBox1");
        ligne("accueil Tab seul arret", "accueil", "bt_inserer", Qt::Key_Tab, false, "montableau");
        ligne("accueil Maj+Tab seul arret", "accueil", "bt_supprimer", Qt::Key_Backtab, true, "montableau");
        // Where the tab stops give Tab nowhere else to go, it goes to the next or previous control in tab order, tab
        // stop or not: the keyboard is never caught in the grid, and reaches the welcome window's buttons.
        ligne("accueil Tab depuis la grille", "accueil", "montableau", Qt::Key_Tab, false, "bt_inserer");
        ligne("accueil Maj+Tab depuis la grille", "accueil", "montableau", Qt::Key_Backtab, true, "bt_quitter");
        ligne("bienvenue Tab sans arret", "bienvenue", "bt_suivant", Qt::Key_Tab, false, "txt_bienvenue");
        ligne("bienvenue Tab depuis le texte", "bienvenue", "txt_bienvenue", Qt::Key_Tab, false, "bt_quitter");
        ligne("bienvenue Maj+Tab sans arret", "bienvenue", "bt_quitter", Qt::Key_Backtab, true, "txt_bienvenue");
    }
    void touchesDeDeplacement() {
        QFETCH(QString, fenetre);
        QFETCH(QString, depart);
        QFETCH(int, touche);
        QFETCH(bool, majuscule);
        QFETCH(QString, arrivee);
        TForm* f = outils::fenetreParNom(fenetre);
        QVERIFY(atteindre(f));
        auto* controle = outils::controle(f, depart);
        if (qobject_cast<TBitBtn*>(controle)) {
            controle->setFocus(Qt::MouseFocusReason); // what a mouse press does, without its click
        } else {
            controle->setFocus(Qt::OtherFocusReason);
        }
        QTRY_COMPARE(outils::nomFocus(), depart);
        QTest::keyClick(controle, Qt::Key(touche), majuscule ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(outils::nomFocus(), arrivee);
        QCOMPARE(QApplication::activeWindow(), f);
    }

    // The welcome window at first: no control has the focus. Tab and the arrows reach its controls in tab order,
    // forwards or backwards; Enter, Space and Escape do nothing.
    void bienvenueSansFocus_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("majuscule");
        QTest::addColumn<QString>("arrivee");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << "txt_bienvenue";
        QTest::newRow("Maj+Tab") << int(Qt::Key_Backtab) << true << "bt_suivant";
        QTest::newRow("Droite") << int(Qt::Key_Right) << false << "txt_bienvenue";
        QTest::newRow("Bas") << int(Qt::Key_Down) << false << "txt_bienvenue";
        QTest::newRow("Gauche") << int(Qt::Key_Left) << false << "bt_suivant";
        QTest::newRow("Haut") << int(Qt::Key_Up) << false << "bt_suivant";
        QTest::newRow("Entree") << int(Qt::Key_Return) << false << "";
        QTest::newRow("Espace") << int(Qt::Key_Space) << false << "";
        QTest::newRow("Echap") << int(Qt::Key_Escape) << false << "";
    }
    void bienvenueSansFocus() {
        QFETCH(int, touche);
        QFETCH(bool, majuscule);
        QVERIFY(outils::activer(Ubienvenue));
        QCOMPARE(outils::nomFocus(), QString());
        QTest::keyClick(Ubienvenue, Qt::Key(touche), majuscule ? Qt::ShiftModifier : Qt::NoModifier);
        QTEST(outils::nomFocus(), "arrivee");
        QVERIFY(Uaccueil->isHidden());
        QCOMPARE(QApplication::activeWindow(), Ubienvenue);
    }

    // A clicked button keeps the focus across activations; Enter or Space then clicks it.
    void retourAuBoutonClique_data() {
        QTest::addColumn<int>("touche");
        QTest::newRow("Entree") << int(Qt::Key_Return);
        QTest::newRow("Entree du pave") << int(Qt::Key_Enter);
        QTest::newRow("Espace") << int(Qt::Key_Space);
    }
    void retourAuBoutonClique() {
        QFETCH(int, touche);
        QVERIFY(outils::retourSurSuivantClique());
        QTest::keyClick(outils::controle<TBitBtn>(Ubienvenue, "bt_suivant"), Qt::Key(touche));
        QTRY_COMPARE(QApplication::activeWindow(), Uaccueil);
    }

    // Enter on QUITTER reached by the arrows ends the program; Enter on the static text does nothing. The static
    // text shows that it has the focus.
    void entreeSurQuitterEtSurLeTexte() {
        QVERIFY(outils::activer(Ubienvenue));
        auto* texte = outils::controle(Ubienvenue, "txt_bienvenue");
        const QImage sansFocus = texte->grab().toImage();
        texte->setFocus();
        QVERIFY(texte->grab().toImage() != sansFocus);
        QTest::keyClick(texte, Qt::Key_Return);
        QCOMPARE(outils::nomFocus(), QString("txt_bienvenue"));
        QVERIFY(Uaccueil->isHidden());
        QTest::keyClick(texte, Qt::Key_Right);
        QCOMPARE(outils::nomFocus(), QString("bt_quitter"));
        QSignalSpy quitter(outils::controle<TBitBtn>(Ubienvenue, "bt_quitter"), &TBitBtn::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(quitter.count(), 1);
    }

    // The entry handler runs when the focus comes to a control from elsewhere in its
    // window, at the first activation too, and not on a mere reactivation.
    void gestionnaireEntree() {
        int entrees = 0;
        auto* nom = outils::controle(Uinsertion, "zs_nom");
        Uinsertion->setOnEnter(nom, [&entrees] { ++entrees; });
        QSignalSpy signal(Uinsertion, &TForm::entree);
        QVERIFY(atteindre(Uinsertion));
        QTRY_COMPARE(entrees, 1);
        QCOMPARE(signal.count(), 1);
        QCOMPARE(signal.at(0).at(0).value<QWidget*>(), nom);

        QVERIFY(outils::activer(Uaccueil));
        QVERIFY(outils::activer(Uinsertion));
        QCOMPARE(outils::nomFocus(), QString("zs_nom"));
        QCOMPARE(entrees, 1);

        QTest::keyClick(nom, Qt::Key_Tab);
        QCOMPARE(outils::nomFocus(), QString("zs_quantite"));
        QCOMPARE(entrees, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(entrees, 2);
        QTest::mouseClick(outils::controle(Uinsertion, "bt_retour"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), Uaccueil);
        QVERIFY(outils::activer(Uinsertion));
        QCOMPARE(outils::nomFocus(), QString("bt_retour"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to INSERER
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // back to the name
        QCOMPARE(outils::nomFocus(), QString("zs_nom"));
        QCOMPARE(entrees, 3);
    }
};

COMMANDE_TEST_MAIN(TestFocus)
#include "test_focus.moc"
