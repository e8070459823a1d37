// The home window and its grid: the header row written each time the grid gains the focus from elsewhere in the
// window, and never on a mere reactivation.

#include "outilsfenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "commande.h"
#include "insertion.h"
#include "tbitbtn.h"
#include "tstringgrid.h"

namespace {

QString cellule(int col, int row) {
    return QString::fromStdString(Uaccueil->montableau()->tableau().Cells(col, row));
}

bool enteteEcrite() {
    return cellule(0, 0) == "Nom du film" && cellule(1, 0) == "Quantité" && cellule(2, 0) == "Prix unitaire" &&
           cellule(3, 0) == "Total" && cellule(4, 0).isEmpty();
}

// Puts an order line over the header, so that a later write of the header shows; says whether it did.
[[nodiscard]] bool recouvrirEntete() {
    Uaccueil->commande().InsererLigne({"Alien", "2", "9,90"});
    Uaccueil->commande().SupprimerLigne(0);
    return cellule(0, 0) == "Alien";
}

} // namespace

class TestAccueil : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void premiereApparitionEcritEntete() {
        QVERIFY(!enteteEcrite());
        QVERIFY(outils::atteindre(Uaccueil));
        QTRY_COMPARE(outils::nomFocus(), QString("montableau"));
        QVERIFY(enteteEcrite());
        QCOMPARE(QPoint(Uaccueil->montableau()->Col(), Uaccueil->montableau()->Row()), QPoint(0, 0));
    }

    void reactivationNEcritPasEntete() {
        QVERIFY(outils::atteindre(Uaccueil));
        QTRY_COMPARE(outils::nomFocus(), QString("montableau"));
        QVERIFY(recouvrirEntete());
        QVERIFY(outils::activer(Ubienvenue));
        QVERIFY(outils::activer(Uaccueil));
        QTRY_COMPARE(outils::nomFocus(), QString("montableau"));
        QCOMPARE(cellule(0, 0), QString("Alien"));
    }

    // Keys in the grid inside the window: the arrows move the current cell, the others change nothing; Tab and
    // Shift+Tab leave the grid, the window's only tab stop, for the next or previous control in tab order (how every
    // key moves the cell is the grid's own test).
    void touchesDansLaGrille_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QPoint>("courante"); // (column, row) after the key, from (0, 0)
        QTest::addColumn<QString>("focus");
        QTest::newRow("Bas") << int(Qt::Key_Down) << QPoint(0, 1) << "montableau";
        QTest::newRow("Droite") << int(Qt::Key_Right) << QPoint(1, 0) << "montableau";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << QPoint(0, 0) << "bt_inserer";
        QTest::newRow("Maj+Tab") << int(Qt::Key_Backtab) << QPoint(0, 0) << "bt_quitter";
        QTest::newRow("une lettre") << int(Qt::Key_A) << QPoint(0, 0) << "montableau";
        QTest::newRow("Entrée") << int(Qt::Key_Return) << QPoint(0, 0) << "montableau";
        QTest::newRow("F2") << int(Qt::Key_F2) << QPoint(0, 0) << "montableau";
    }
    void touchesDansLaGrille() {
        QFETCH(int, touche);
        QVERIFY(outils::atteindre(Uaccueil));
        QTRY_COMPARE(outils::nomFocus(), QString("montableau"));
        TStringGrid* grille = Uaccueil->montableau();
        Uaccueil->commande().InsererLigne({"Alien", "2", "9,90"});
        QTest::keyClick(grille, Qt::Key(touche));
        QTEST(outils::nomFocus(), "focus");
        QTEST(QPoint(grille->Col(), grille->Row()), "courante");
        QVERIFY(enteteEcrite());
        QCOMPARE(cellule(0, 1), QString("Alien"));
    }

    // After REMPLIR and RETOUR the focus is back on REMPLIR; the header comes back only once the grid is entered.
    void entreeDansLaGrille_data() {
        QTest::addColumn<QString>("depuis"); // the button that has the focus
        QTest::addColumn<int>("touche");     // 0: a click on a cell
        QTest::newRow("clic sur une cellule") << "bt_inserer" << 0;
        QTest::newRow("Tab depuis REMPLIR") << "bt_inserer" << int(Qt::Key_Tab);
        QTest::newRow("Maj+Tab depuis SUPPRIMER") << "bt_supprimer" << int(Qt::Key_Backtab);
        QTest::newRow("Gauche depuis REMPLIR") << "bt_inserer" << int(Qt::Key_Left);
        QTest::newRow("Haut depuis REMPLIR") << "bt_inserer" << int(Qt::Key_Up);
        QTest::newRow("Droite depuis QUITTER") << "bt_quitter" << int(Qt::Key_Right);
    }
    void entreeDansLaGrille() {
        QFETCH(QString, depuis);
        QFETCH(int, touche);
        QVERIFY(outils::atteindre(Uaccueil));
        auto* bouton = outils::controle<TBitBtn>(Uaccueil, depuis);
        if (depuis == "bt_inserer") {
            QTest::mouseClick(bouton, Qt::LeftButton); // REMPLIR, then RETOUR
            QTRY_VERIFY(Uinsertion->isActiveWindow());
            QTest::mouseClick(outils::controle<TBitBtn>(Uinsertion, "bt_retour"), Qt::LeftButton);
            QTRY_VERIFY(Uaccueil->isActiveWindow());
        } else {
            bouton->setFocus(Qt::MouseFocusReason);
        }
        QTRY_COMPARE(outils::nomFocus(), depuis);
        QVERIFY(recouvrirEntete());

        TStringGrid* grille = Uaccueil->montableau();
        if (touche == 0) {
            const QPoint centre = grille->visualRect(grille->model()->index(1, 1)).center();
            QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
        }
        QTRY_COMPARE(outils::nomFocus(), QString("montableau"));
        QVERIFY(enteteEcrite());
    }
};

COMMANDE_TEST_MAIN(TestAccueil)
#include "test_accueil.moc"
