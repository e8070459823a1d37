// INSERER on the entry window: repeated lines, the list's choice, all-or-nothing, a long pasted name, the keys of
// the fields. What each field's text becomes is tested, row by row, with every kind of text in test_saisies_hostiles.

#include "outilscommande.h"

#include <QClipboard>

using namespace outils;

class TestInsertion : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void insertionsRepetees() {
        for (int i = 0; i < 3; ++i) {
            inserer("Heat", "1", "5");
        }
        QCOMPARE(lignes(), QStringList({"Heat|1|5", "Heat|1|5", "Heat|1|5"}));
        QCOMPARE(entrees(), QStringList({"Heat 1 5", "Heat 1 5", "Heat 1 5"}));
    }

    void ajoutNeChangePasLeChoix() {
        inserer("A", "1", "1");
        inserer("B", "1", "1");
        liste()->setCurrentIndex(0);
        inserer("C", "1", "1");
        QCOMPARE(liste()->currentIndex(), 0);
        QCOMPARE(entrees(), QStringList({"A 1 1", "B 1 1", "C 1 1"}));
    }

    // A list that cannot take the entry leaves the line in neither place, and the error box says so.
    void listePleineNInsereRien() {
        liste()->setMaxCount(2);
        for (const char* nom : {"A", "B"}) {
            const ErreurPreparee erreur;
            inserer(nom, "1", "1");
            QVERIFY2(!erreur.signalee(), qPrintable(erreur.texte()));
        }
        const ErreurPreparee erreur;
        inserer("C", "1", "1");

        QCOMPARE(erreur.texte(), QString("Impossible d'insérer une ligne."));
        QCOMPARE(lignes(), QStringList({"B|1|1", "A|1|1"}));
        QCOMPARE(entrees(), QStringList({"A 1 1", "B 1 1"}));
    }

    void longTexteColleEntier() {
        QVERIFY(atteindre(Uinsertion));
        const QString nom = QString(100'000, QChar(u'é')) + "fin";
        QApplication::clipboard()->setText(nom);
        auto* champ = controle<TEdit>(Uinsertion, "zs_nom");
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(champ->text(), nom);
        QTest::mouseClick(controle<TBitBtn>(Uinsertion, "bt_inserer"), Qt::LeftButton);
        QCOMPARE(cellule(0, 1), nom);
        QCOMPARE(entrees(), QStringList({nom + "  "}));
    }

    void tabulationSelectionneLeChamp() {
        QVERIFY(atteindre(Uinsertion));
        remplir("Alien", "2", "9,90");
        QTRY_COMPARE(nomFocus(), QString("zs_nom"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* quantite = controle<QLineEdit>(Uinsertion, "zs_quantite");
        QCOMPARE(nomFocus(), QString("zs_quantite"));
        QCOMPARE(quantite->selectedText(), QString("2"));
        QTest::keyClicks(quantite, "5");
        QCOMPARE(quantite->text(), QString("5"));
        // Enter in a field inserts nothing.
        QTest::keyClick(quantite, Qt::Key_Return);
        QCOMPARE(grille()->tableau().RowCount(), 1);
    }
};

COMMANDE_TEST_MAIN(TestInsertion)
#include "test_insertion.moc"
