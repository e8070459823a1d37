// The order table's rules on the cases that matter: each row is a script of operations and the table it must give.

#include "tableaucommande.h"

#include <QTest>

#include <vector>

namespace {

using Rangees = QList<QStringList>; // expected columns 0-4 of rows 0, 1, ...

// Cells takes the column before the row. The bytes are read as UTF-8, so a text that is not valid
// UTF-8 would not come back unchanged through here.
QString cellule(const TTableauCommande& t, int col, int row) {
    return QString::fromStdString(t.Cells(col, row));
}

// Runs a script of operations: "E" header, "I:nom:qte:pu" insert, "S:n" remove row n, "C:n" RowCount n,
// "R:n" current row n, "W:col:row:text" write a cell.
void jouer(TTableauCommande& t, const QStringList& script) {
    for (const QString& pas : script) {
        // split keeps empty parts, so "I:::" still gives p[1] to p[3], all empty. A ':' inside a
        // text would cut it, and a step whose letter is unknown does nothing.
        const QStringList p = pas.split(':');
        if (p[0] == "E") {
            t.EcrireEntete();
        } else if (p[0] == "I") {
            t.InsererLigne({p[1].toStdString(), p[2].toStdString(), p[3].toStdString()});
        } else if (p[0] == "S") {
            t.SupprimerLigne(p[1].toInt());
        } else if (p[0] == "C") {
            t.SetRowCount(p[1].toInt());
        } else if (p[0] == "R") {
            // The column is always 0: the scripts only follow the current row.
            t.SetCelluleCourante(0, p[1].toInt());
        } else if (p[0] == "W") {
            t.SetCells(p[1].toInt(), p[2].toInt(), p[3].toStdString());
        }
    }
}

const QStringList entete{"Nom du film", "Quantité", "Prix unitaire", "Total", ""};
// Columns 3 and 4 are expected empty, since an insertion fills columns 0 to 2 only.
QStringList ligne(const QString& n, const QString& q = "", const QString& p = "") {
    return {n, q, p, "", ""};
}

} // namespace

// Each data row runs on a new TTableauCommande, so no case depends on the one before it.
class TestTableauCommande : public QObject {
    Q_OBJECT
private slots:
    void regles_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("row");
        QTest::addColumn<Rangees>("rangees"); // rows 0.. read back, shown or not

        QTest::newRow("table neuve") << QStringList{} << 1 << 0 << Rangees{ligne(""), ligne("")};
        QTest::newRow("en-tête") << QStringList{"E"} << 1 << 0 << Rangees{entete, ligne("")};
        QTest::newRow("en-tête deux fois") << QStringList{"E", "E"} << 1 << 0 << Rangees{entete, ligne("")};
        // Writing the header again restores columns 0 to 3 ("x" becomes "Quantité") and leaves
        // column 4 alone, so "y" stays.
        QTest::newRow("en-tête rétabli") << QStringList{"E", "W:1:0:x", "W:4:0:y", "E"} << 1 << 0
                                         << Rangees{{"Nom du film", "Quantité", "Prix unitaire", "Total", "y"}};
        QTest::newRow("première ligne") << QStringList{"E", "I:Alien:2:9,90"} << 2 << 0
                                        << Rangees{entete, ligne("Alien", "2", "9,90"), ligne("")};
        // Each insertion goes in at row 1 and pushes the others down: A, then B A, then C B A,
        // with a count of 1 + 3 = 4.
        QTest::newRow("A, B puis C") << QStringList{"E", "I:A:1:1", "I:B:2:2", "I:C:3:3"} << 4 << 0
                                     << Rangees{entete, ligne("C", "3", "3"), ligne("B", "2", "2"),
                                                ligne("A", "1", "1")};
        QTest::newRow("ligne vide") << QStringList{"E", "I:::"} << 2 << 0 << Rangees{entete, ligne("")};
        // The current row is neither the place of insertion nor tied to its text: it stays 2,
        // where A stood before and B stands after.
        QTest::newRow("insertion sous la ligne courante 2") << QStringList{"E", "I:A::", "I:B::", "R:2", "I:C::"} << 4
                                                            << 2 << Rangees{entete, ligne("C"), ligne("B"), ligne("A")};
        // A removal moves the rows below up by one and lowers the count without clearing the last
        // one: row 3 still holds A, although the count is 3.
        QTest::newRow("suppression de la ligne 1") << QStringList{"E", "I:A::", "I:B::", "I:C::", "S:1"} << 3 << 0
                                                   << Rangees{entete, ligne("B"), ligne("A"), ligne("A")};
        // The insertion also moves the row just past the count: the A left in row 3 goes to row 4,
        // the A of row 2 to row 3, B to row 2, and D takes row 1.
        QTest::newRow("suppression puis insertion")
            << QStringList{"E", "I:A::", "I:B::", "I:C::", "S:1", "I:D::"} << 4 << 0
            << Rangees{entete, ligne("D"), ligne("B"), ligne("A"), ligne("A")};
        // The count falls from 4 to 3, so current row 3 no longer exists and becomes 2, the last
        // one.
        QTest::newRow("dernière ligne courante supprimée")
            << QStringList{"E", "I:A::", "I:B::", "I:C::", "R:3", "S:3"} << 3 << 2
            << Rangees{entete, ligne("C"), ligne("B"), ligne("A")};
        // Row 0 is removed like any other: B's three fields replace the header's, but "Total"
        // stays because column 3 does not move.
        QTest::newRow("suppression de la ligne 0")
            << QStringList{"E", "I:A:1:5", "I:B:2:6", "S:0"} << 2 << 0
            << Rangees{{"B", "2", "6", "Total", ""}, ligne("A", "1", "5"), ligne("A", "1", "5")};
        // The last remaining row cannot be removed: the count stays 1 and the header is untouched.
        QTest::newRow("suppression sur une seule rangée")
            << QStringList{"E", "S:0"} << 1 << 0 << Rangees{entete, ligne("")};
        QTest::newRow("rangée hors compte ignorée")
            << QStringList{"E", "I:A::", "S:5", "S:-1"} << 2 << 0 << Rangees{entete, ligne("A")};
        // The count never goes below 1, and the current row comes back from 2 to 0 with it. The
        // empty Rangees means that no cell is compared.
        QTest::newRow("RowCount 0") << QStringList{"C:3", "R:2", "C:0"} << 1 << 0 << Rangees{};
        QTest::newRow("RowCount négatif") << QStringList{"C:4", "C:-7"} << 1 << 0 << Rangees{};
        QTest::newRow("croître ne bouge pas la ligne courante")
            << QStringList{"C:3", "R:1", "C:9"} << 9 << 1 << Rangees{};
        // Writing to row 5 while the count is 1 keeps the text without raising the count, and
        // lowering the count later does not erase it.
        QTest::newRow("texte au-delà du compte")
            << QStringList{"W:0:5:loin", "C:7", "C:2"} << 2 << 0
            << Rangees{ligne(""), ligne(""), ligne(""), ligne(""), ligne(""), ligne("loin")};
        QTest::newRow("texte caché par une baisse puis revu")
            << QStringList{"E", "I:A::", "I:B::", "C:1", "C:3"} << 3 << 0 << Rangees{entete, ligne("B"), ligne("A")};
        // "t" and "u" stay in rows 1 and 2 while A enters row 1 and is then copied up to row 0;
        // row 1 keeps its own A, now past the count.
        QTest::newRow("colonnes 3 et 4 jamais déplacées")
            << QStringList{"E", "W:3:1:t", "W:4:2:u", "I:A::", "S:0"} << 1 << 0
            << Rangees{{"A", "", "", "Total", ""}, {"A", "", "", "t", ""}, {"", "", "", "", "u"}};
    }

    void regles() {
        QFETCH(QStringList, script);
        QFETCH(int, rowCount);
        QFETCH(int, row);
        QFETCH(Rangees, rangees);

        TTableauCommande t;
        jouer(t, script);
        QCOMPARE(t.RowCount(), rowCount);
        QCOMPARE(t.Row(), row);
        QCOMPARE(t.ColCount, 5);
        // The bound is the expected list, not RowCount, so that texts past the count are compared
        // too.
        for (int r = 0; r < rangees.size(); ++r) {
            for (int c = 0; c < 5; ++c) {
                QCOMPARE(cellule(t, c, r), rangees[r][c]);
            }
        }
    }

    void textesGardesOctetPourOctet() {
        // The length 7 is needed: without it the string would end at its leading zero byte.
        const std::string nom = std::string("\0\xff\xe9 \t\r\n", 7) + std::string(100'000, 'x');
        TTableauCommande t;
        t.InsererLigne({nom, " 3 ", ""});
        // Compared as bytes, since cellule() would replace \xff and \xe9, which are not valid
        // UTF-8 here.
        QVERIFY(t.Cells(0, 1) == nom);
        QVERIFY(t.Ligne(1) == (LigneCommande{nom, " 3 ", ""}));
    }

    void libelleEtQuestion_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("quantite");
        QTest::addColumn<QString>("pu");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("question");

        QTest::newRow("ligne ordinaire") << "Alien"
                                         << "2"
                                         << "9,90"
                                         << "Alien 2 9,90"
                                         << "Voulez vous vraiment supprimer l element : Alien - 2 ?";
        // With three empty fields, only the label's two separating spaces remain.
        QTest::newRow("champs vides") << ""
                                      << ""
                                      << ""
                                      << "  "
                                      << "Voulez vous vraiment supprimer l element :  -  ?";
        QTest::newRow("blancs gardés") << " Le Cid "
                                       << "1"
                                       << ""
                                       << " Le Cid  1 "
                                       << "Voulez vous vraiment supprimer l element :  Le Cid  - 1 ?";
        QTest::newRow("esperluette") << "Tom & Jerry"
                                     << "1"
                                     << "2"
                                     << "Tom & Jerry 1 2"
                                     << "Voulez vous vraiment supprimer l element : Tom & Jerry - 1 ?";
    }

    void libelleEtQuestion() {
        QFETCH(QString, nom);
        QFETCH(QString, quantite);
        QFETCH(QString, pu);
        const LigneCommande l{nom.toStdString(), quantite.toStdString(), pu.toStdString()};
        QTEST(QString::fromStdString(LibelleLigne(l)), "libelle");

        TTableauCommande t;
        t.InsererLigne(l);
        // The question is read from row 1, where the insertion has just put the line.
        QTEST(QString::fromStdString(QuestionSuppression(t, 1)), "question");
        // Read from the cells, the label's beginning is the label cut, at every length.
        const std::string libelle = LibelleLigne(l);
        // The last turn asks for one byte more than the label has ("Alien 2 9,90" is 12 bytes, so
        // up to 13) and must give the whole label, as substr does.
        for (std::size_t octets = 0; octets <= libelle.size() + 1; ++octets) {
            QCOMPARE(DebutLibelle(t, 1, octets), libelle.substr(0, octets));
        }
    }
};

// No application object is created: these tests need neither a window nor an event loop.
QTEST_APPLESS_MAIN(TestTableauCommande)
#include "test_tableaucommande.moc"
