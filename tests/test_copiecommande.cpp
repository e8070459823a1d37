// The order as the clipboard takes it and gives it back: the selection and the whole order as tab-separated text
// (exactly) and as an HTML table (read back as an HTML reader reads it), each cell as the grid shows it; and the lines
// a pasted text holds, the program's own header and total rows left out, in the order they go in.

#include "lecturehtml.h"

#include "affichage.h"
#include "collage.h"
#include "copiecommande.h"

#include <QTest>

using outils::CelluleHtml;

namespace {

// A computed amount carries a no-break space before the sign, so the expected texts append this
// constant to totals; a typed price such as "12,50 €" is compared as it was typed.
const QString euro = QStringLiteral("\u00A0€");

// Header, then C, B, A from row 1: B has no amount.
struct Commande {
    // Table and running total are separate objects that don't feed each other: a line must go into
    // both for the copied total row to match the copied lines.
    TTableauCommande tableau;
    TotalCommande total;

    // Each insertion lands at row 1 under the header and pushes the earlier lines down, so the
    // last line given is the first one copied. Total: 2 x 9,90 + 1 x 12,50 = 32,30; "deux" is no
    // number, so Brazil adds no amount and is counted apart.
    Commande() {
        tableau.EcrireEntete();
        for (const LigneCommande& ligne : {LigneCommande{"Alien", "2", "9,90"}, LigneCommande{"Brazil", "deux", "5"},
                                           LigneCommande{"Le \"grand\" <bleu>", "1", "12,50 €"}}) {
            tableau.InsererLigne(ligne);
            total.ajouter(ligne);
        }
    }
};

// An expected HTML row whose cells all bear the same tag, since a row is either all header cells
// or all data cells.
QList<CelluleHtml> rangee(const QString& balise, const QStringList& textes) {
    QList<CelluleHtml> cellules;
    for (const QString& texte : textes) {
        cellules.push_back({balise, texte});
    }
    return cellules;
}

// The bars keep empty fields visible: a line holding only a name reads "A||", distinct from
// "A|1|".
QStringList enClair(const std::vector<LigneCommande>& lignes) {
    QStringList resultat;
    for (const LigneCommande& l : lignes) {
        resultat << QString::fromStdString(l.nom + "|" + l.quantite + "|" + l.pu);
    }
    return resultat;
}

} // namespace

class TestCopieCommande : public QObject {
    Q_OBJECT
private slots:
    void commandeEntiere() {
        const Commande c;
        const CopieCommande copie = CopierCommande(c.tableau, c.total);
        // In the text form a cell holding quotes is enclosed in quotes and its own are doubled,
        // while angle brackets stay bare. An empty cell keeps its tab, as Brazil's missing amount
        // does, so the columns stay aligned.
        QCOMPARE(QString::fromStdString(copie.texte), "Nom du film\tQuantité\tPrix unitaire\tTotal\n"
                                                      "\"Le \"\"grand\"\" <bleu>\"\t1\t12,50 €\t12,50" +
                                                          euro +
                                                          "\n"
                                                          "Brazil\tdeux\t5\t\n"
                                                          "Alien\t2\t9,90\t19,80" +
                                                          euro +
                                                          "\n"
                                                          "Montant total à payer\t(1 ligne sans montant)\t\t32,30" +
                                                          euro + "\n");
        const QString html = QString::fromStdString(copie.html);
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        QCOMPARE(html.count("<table>"), 1);
        // Read back from HTML, the same cells come without the doubled quotes, which belong to the
        // tab-separated form alone, and with "<bleu>" as plain text, not as an element.
        const QList<QList<CelluleHtml>> attendu = {
            rangee("th", {"Nom du film", "Quantité", "Prix unitaire", "Total"}),
            rangee("td", {"Le \"grand\" <bleu>", "1", "12,50 €", "12,50" + euro}),
            rangee("td", {"Brazil", "deux", "5", ""}),
            rangee("td", {"Alien", "2", "9,90", "19,80" + euro}),
            rangee("td", {"Montant total à payer", "(1 ligne sans montant)", "", "32,30" + euro}),
        };
        QCOMPARE(outils::lireTableHtml(html), attendu);
    }

    // The header row whatever row 0 holds, and a total of no line.
    void commandeSansEnteteNiLigne() {
        // EcrireEntete isn't called here, so the labels expected below can't come from the table's
        // row 0.
        TTableauCommande tableau;
        const CopieCommande copie = CopierCommande(tableau, TotalCommande{});
        QCOMPARE(QString::fromStdString(copie.texte), "Nom du film\tQuantité\tPrix unitaire\tTotal\n"
                                                      "Montant total à payer\t\t\t0,00" +
                                                          euro + "\n");
    }

    void selection_data() {
        // The rectangle is x, y, width, height: QRect(2, 2, 2, 2) covers columns 2 and 3 of rows 2
        // and 3.
        QTest::addColumn<QRect>("cellules");   // x the column, y the row, as the grid's selection
        QTest::addColumn<bool>("ligneEnTete"); // row 0 overwritten by the removal of row 0
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("balise"); // of the first row
        QTest::newRow("une cellule") << QRect(0, 3, 1, 1) << false << "Alien\n"
                                     << "td";
        QTest::newRow("une cellule citée") << QRect(0, 1, 1, 1) << false << "\"Le \"\"grand\"\" <bleu>\"\n"
                                           << "td";
        QTest::newRow("montants") << QRect(2, 2, 2, 2) << false << "5\t\n9,90\t19,80" + euro + "\n"
                                  << "td";
        QTest::newRow("l'en-tête et une ligne")
            << QRect(1, 0, 3, 2) << false << "Quantité\tPrix unitaire\tTotal\n1\t12,50 €\t12,50" + euro + "\n"
            << "th";
        // Columns 3 and 4 are selected; column 4 lies past the last label, and gives an empty cell
        // after its tab.
        QTest::newRow("colonne 4 vide") << QRect(3, 0, 2, 1) << false << "Total\t\n"
                                        << "th";
        // After two removals Brazil stands on row 0 with its three fields, but column 3 there
        // still reads "Total"; the row is tagged as data because it no longer holds the header.
        QTest::newRow("rangée 0 recouverte") << QRect(0, 0, 4, 1) << true << "Brazil\tdeux\t5\tTotal\n"
                                             << "td";
    }
    void selection() {
        QFETCH(QRect, cellules);
        QFETCH(bool, ligneEnTete);
        QFETCH(QString, balise);
        Commande c;
        if (ligneEnTete) {
            c.tableau.SupprimerLigne(0);
            c.tableau.SupprimerLigne(0);
        }
        // QRect's right() and bottom() are the last column and row inside the rectangle (left +
        // width - 1), so the bounds passed are inclusive.
        const CopieCommande copie =
            CopierCellules(c.tableau, cellules.left(), cellules.top(), cellules.right(), cellules.bottom());
        QTEST(QString::fromStdString(copie.texte), "texte");
        const QList<QList<CelluleHtml>> html = outils::lireTableHtml(QString::fromStdString(copie.html));
        // Checked before html[r] is read: a failed comparison leaves the test, so the indexing
        // below stays in range.
        QCOMPARE(html.size(), cellules.height());
        for (int r = 0; r < cellules.height(); ++r) {
            QCOMPARE(html[r].size(), cellules.width());
            for (int col = 0; col < cellules.width(); ++col) {
                // Each cell as the grid shows it.
                QCOMPARE(html[r][col].texte,
                         QString::fromStdString(TexteAffiche(c.tableau, cellules.left() + col, cellules.top() + r)));
                // Only the first copied row can be a header row; those under it are expected as
                // data cells.
                QCOMPARE(html[r][col].balise, r == 0 ? balise : QString("td"));
            }
        }
    }

    void lignesCollees_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("lignes"); // in the order they go in: the last row first
        const Commande c;
        // A round trip: the copy lists the newest line first, and the lines come back oldest
        // first, so inserting them one by one at row 1 rebuilds the same order.
        QTest::newRow("copie de la commande")
            << QString::fromStdString(CopierCommande(c.tableau, c.total).texte)
            << QStringList{"Alien|2|9,90", "Brazil|deux|5", "Le \"grand\" <bleu>|1|12,50 €"};
        QTest::newRow("en-tête seul") << "Nom du film\tQuantité\tPrix unitaire\tTotal\n" << QStringList{};
        // Three labels are enough for a header row, with or without further columns; two labels,
        // as in "en-tête incomplet", make an ordinary line.
        QTest::newRow("en-tête de trois colonnes")
            << "Nom du film\tQuantité\tPrix unitaire\nA\t1\t2" << QStringList{"A|1|2"};
        QTest::newRow("en-tête de cinq colonnes")
            << "Nom du film\tQuantité\tPrix unitaire\tTotal\t\nA" << QStringList{"A||"};
        // Header labels are dropped on the first row only; further down they are read as a line.
        QTest::newRow("en-tête ailleurs qu'en tête") << "A\nNom du film\tQuantité\tPrix unitaire\tTotal"
                                                     << QStringList{"Nom du film|Quantité|Prix unitaire", "A||"};
        QTest::newRow("en-tête incomplet") << "Nom du film\tQuantité" << QStringList{"Nom du film|Quantité|"};
        QTest::newRow("quatrième champ et suivants ignorés") << "A\t1\t2\t99,00 €\tx\ty" << QStringList{"A|1|2"};
        QTest::newRow("champs manquants vides") << "A\t1\nB" << QStringList{"B||", "A|1|"};
        QTest::newRow("blancs gardés") << " A \t 1 \t 2 " << QStringList{" A | 1 | 2 "};
        QTest::newRow("un mot") << "Alien" << QStringList{"Alien||"};
        QTest::newRow("lignes de texte") << "Alien\nBrazil\n" << QStringList{"Brazil||", "Alien||"};
        // Tabs alone make a line of empty fields, whereas bare line ends, in the last row of this
        // data, make none.
        QTest::newRow("rangée de champs vides") << "\t\t\t" << QStringList{"||"};
        // The total row is left out only when it comes last and its fourth field holds an amount;
        // here it comes first, and in the next row the amount is empty, so both stay as lines.
        QTest::newRow("total au milieu") << "Montant total à payer\t\t\t1,00 €\nA"
                                         << QStringList{"A||", "Montant total à payer||"};
        QTest::newRow("ligne nommée comme le total, sans montant")
            << "A\nMontant total à payer\t\t\t" << QStringList{"Montant total à payer||", "A||"};
        QTest::newRow("total seul") << "Montant total à payer\t(2 lignes sans montant)\t\t0,00 €\n" << QStringList{};
        QTest::newRow("rien que des fins de ligne") << "\n\r\n\n" << QStringList{};
    }
    void lignesCollees() {
        QFETCH(QString, texte);
        QTEST(enClair(LignesCollees(texte.toStdString())), "lignes");
    }

    void millionDeCaracteresSansTabulation() {
        const std::string nom(1'000'000, 'e');
        const std::vector<LigneCommande> lignes = LignesCollees(nom);
        // The size comes first because lignes[0] is read just after.
        QCOMPARE(lignes.size(), std::size_t{1});
        QVERIFY(lignes[0].nom == nom);
        QVERIFY(lignes[0].quantite.empty() && lignes[0].pu.empty());
    }
};

// No application object is created, so a test added here can't use the clipboard or widgets
// without another main macro.
QTEST_APPLESS_MAIN(TestCopieCommande)
#include "test_copiecommande.moc"
