// The order held once: the removal list is a view of the order table, entry k (oldest first) reading the line of
// row RowCount - 1 - k, whatever changed the table; and the list control shows it keeping the user's choice.

#include "commande.h"
#include "tcombobox.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QTest>

namespace {

QStringList entrees(const QAbstractItemModel& liste) {
    QStringList textes;
    for (int k = 0; k < liste.rowCount(); ++k) {
        textes << liste.index(k, 0).data().toString();
    }
    return textes;
}

// The typed search as the list would walk it: the first entry from `depart` on, wrapping round, that begins with
// `debut`, case ignored as QString compares.
int premiereEnMarchant(const QStringList& textes, const QString& debut, int depart) {
    for (int i = 0; i < textes.size(); ++i) {
        const int k = (depart + i) % textes.size();
        if (textes.at(k).startsWith(debut, Qt::CaseInsensitive)) {
            return k;
        }
    }
    return -1;
}

// A name made of pieces that fold alike or not, outside the Basic Multilingual Plane too, and of bytes that are no
// UTF-8 (a leading byte-order mark, a cut sequence, an encoded surrogate), which the list converts as Qt does.
std::string nomAuHasard(QRandomGenerator& hasard) {
    static const char* const morceaux[] = {"a",    "A",           "h",          "H",          "e",
                                           "é",    "É",           "ß",          "ss",         "ſ",
                                           "s",    "K",           "\u212A",     "k",          " ",
                                           "Σ",    "σ",           "ς",          "İ",          "i",
                                           "ı",    "😀",           "\U00010400", "\U00010428", "\xEF\xBB\xBF",
                                           "\xC3", "\xED\xA0\x80"};
    std::string nom;
    const int n = hasard.bounded(7);
    for (int i = 0; i < n; ++i) {
        nom += morceaux[hasard.bounded(int(std::size(morceaux)))];
    }
    return nom;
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

    // The list's index finds the entry the walk through every entry would find, from every place, for the beginning
    // of every entry in many cases, as lines come and go (the header row's removal too); an entry's beginning as the
    // views draw it is its whole text cut.
    void rechercheParDebut() {
        Commande commande;
        const ModeleListe& liste = *commande.modeleListe();
        QRandomGenerator hasard(18);
        const std::string longue(3000, 'x');
        for (int tour = 0; tour < 30; ++tour) {
            for (int i = 0; i < 20; ++i) {
                const std::string nom = hasard.bounded(50) == 0 ? "é" + longue : nomAuHasard(hasard);
                commande.InsererLigne({nom, std::to_string(hasard.bounded(3)), nomAuHasard(hasard)});
            }
            for (int i = 0; i < 8; ++i) {
                commande.SupprimerLigne(hasard.bounded(commande.tableau().RowCount()));
            }
            const QStringList textes = entrees(liste);
            for (int k = 0; k < textes.size(); ++k) {
                QCOMPARE(liste.index(k).data(ModeleListe::RoleDebutDessine).toString(),
                         textes.at(k).left(LongueurDessinee));
                for (int essai = 0; essai < 3; ++essai) {
                    QString debut = textes.at(k).left(1 + hasard.bounded(textes.at(k).size() + 1));
                    debut = hasard.bounded(2) ? debut.toUpper() : debut.toCaseFolded();
                    const int depart = hasard.bounded(int(textes.size()));
                    QCOMPARE(liste.premiereQuiCommencePar(debut, depart), premiereEnMarchant(textes, debut, depart));
                }
            }
            const QString aucun = QStringLiteral("zzz");
            QCOMPARE(liste.premiereQuiCommencePar(aucun, 0), premiereEnMarchant(textes, aucun, 0));
        }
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
