// The order held once: the removal list is a view of the order table, entry k (oldest first) reading the line of
// row RowCount - 1 - k, whatever changed the table; and the list control shows it keeping the user's choice.

#include "commande.h"
#include "tcombobox.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

QStringList entrees(const QAbstractItemModel& liste) {
    QStringList textes;
    for (int k = 0; k < liste.rowCount(); ++k) {
        textes << liste.index(k, 0).data().toString();
    }
    return textes;
}

} // namespace

class TestCommande : public QObject {
    Q_OBJECT

private slots:
    // Lines A, B, C, D inserted in that order (rows D, C, B, A), then one operation on the table.
    void listeVueDuTableau_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("entreesApres");
        QTest::newRow("rien") << "" << 0 << QStringList{"A 1 1", "B 2 2", "C 3 3", "D 4 4"};
        QTest::newRow("la ligne la plus récente") << "supprimer" << 1 << QStringList{"A 1 1", "B 2 2", "C 3 3"};
        QTest::newRow("une ligne du milieu") << "supprimer" << 3 << QStringList{"A 1 1", "C 3 3", "D 4 4"};
        QTest::newRow("la plus ancienne") << "supprimer" << 4 << QStringList{"B 2 2", "C 3 3", "D 4 4"};
        // Row 0 taken out: the newest line moves onto the header's row and out of the order lines.
        QTest::newRow("l'en-tête") << "supprimer" << 0 << QStringList{"A 1 1", "B 2 2", "C 3 3"};
        QTest::newRow("hors des rangées") << "supprimer" << 5 << QStringList{"A 1 1", "B 2 2", "C 3 3", "D 4 4"};
        QTest::newRow("l'en-tête écrit") << "entete" << 0 << QStringList{"A 1 1", "B 2 2", "C 3 3", "D 4 4"};
    }
    void listeVueDuTableau() {
        QFETCH(QString, operation);
        QFETCH(int, row);
        Commande commande;
        QAbstractItemModelTester testeurListe(commande.modeleListe(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester testeurTableau(commande.modeleTableau(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        commande.modeleTableau()->EcrireEntete();
        for (const char* nom : {"A", "B", "C", "D"}) {
            const std::string n = nom;
            const std::string chiffre = std::to_string(n[0] - 'A' + 1);
            commande.InsererLigne({n, chiffre, chiffre});
        }
        if (operation == "supprimer") {
            commande.SupprimerLigne(row);
        } else if (operation == "entete") {
            commande.modeleTableau()->EcrireEntete();
        }
        QTEST(entrees(*commande.modeleListe()), "entreesApres");
        for (int k = 0; k < commande.modeleListe()->rowCount(); ++k) {
            const int r = commande.rangeeDEntree(k);
            QCOMPARE(r, commande.tableau().RowCount() - 1 - k);
            QCOMPARE(commande.entreeDeRangee(r), k);
        }
        QCOMPARE(commande.rangeeDEntree(-1), -1);
        QCOMPARE(commande.rangeeDEntree(commande.modeleListe()->rowCount()), -1);
        QCOMPARE(commande.entreeDeRangee(0), -1);
    }

    // A list that was empty stays with no entry chosen when lines come; a choice stays where it was.
    void lesAjoutsGardentLeChoix() {
        Commande commande;
        TComboBox liste;
        liste.setModel(commande.modeleListe());
        commande.InsererLigne({"A", "1", "1"});
        QCOMPARE(liste.count(), 1);
        QCOMPARE(liste.currentIndex(), -1);
        commande.InsererLigne({"B", "1", "1"});
        QCOMPARE(liste.currentIndex(), -1);
        liste.setCurrentIndex(0);
        commande.InsererLigne({"C", "1", "1"});
        QCOMPARE(liste.currentIndex(), 0);
        QCOMPARE(liste.currentText(), QString("A 1 1"));
        QCOMPARE(liste.itemText(2), QString("C 1 1"));
    }
};

QTEST_MAIN(TestCommande)
#include "test_commande.moc"
