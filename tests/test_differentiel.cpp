// Long random sequences of every table operation, checked after each step against the literal reference.
// COMMANDE_GRAINE picks the seed and COMMANDE_ETAPES the number of steps (100,000 by default).

#include "tableaucommande.h"
#include "tableaureference.h"

#include <QTest>

#include <cstdlib>
#include <random>

namespace {

// An unset or empty variable gives the default. Text that does not start with a number gives 0,
// not the default, because that is what strtoull returns for it.
std::uint64_t lireEnvironnement(const char* nom, std::uint64_t parDefaut) {
    const char* valeur = std::getenv(nom);
    return valeur && *valeur ? std::strtoull(valeur, nullptr, 10) : parDefaut;
}

// Every random draw goes through the one generator held here, so a seed replays the same run on
// the same standard library. Adding, removing or reordering a draw changes everything that follows
// it for a given seed.
class Scenario {
public:
    explicit Scenario(std::uint64_t graine) : m_hasard(graine) {}

    std::string texte() {
        // The empty piece stands twice to make empty text likelier. The others bring in multi-byte
        // UTF-8, markup characters, a decimal comma and a tab.
        static const char* morceaux[] = {"", "", "A", "b", "Film", " ", "é", "€", "&", "<b>", "12", "3,50", "\t"};
        std::string resultat;
        const int n = entier(0, 3);
        for (int i = 0; i < n; ++i) {
            // Both bounds of entier() are inclusive, hence the - 1: 13 pieces give the indices 0
            // to 12.
            resultat += morceaux[entier(0, std::size(morceaux) - 1)];
        }
        return resultat;
    }
    // Needs bas <= haut; the distribution is undefined otherwise.
    int entier(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(m_hasard); }

    // Applies one random operation to both tables and says which.
    QString pas(TTableauCommande& tableau, TableauReference& reference) {
        const int compte = tableau.RowCount();
        int tirage = entier(0, 99);
        // At 61 rows a draw of 50 becomes 80 and deletes instead of inserting; at 60 rows it still
        // inserts.
        if (compte > 60 && tirage >= 35 && tirage < 70) {
            tirage = 80; // keep the order at a size the literal table copes with
        }
        if (tirage < 15) {
            // Rows run up to 8 past the current count, so cells outside the table are written too.
            const int col = entier(0, 6), row = entier(0, compte + 8);
            const std::string t = texte();
            tableau.SetCells(col, row, t);
            reference.ecrire(col, row, t);
            return QStringLiteral("ecrire (%1, %2)").arg(col).arg(row);
        }
        if (tirage < 20) {
            // Covers negative and zero counts, shrinking and growing.
            const int n = entier(-2, compte + 8);
            tableau.SetRowCount(n);
            reference.ecrireCompte(n);
            return QStringLiteral("RowCount %1").arg(n);
        }
        if (tirage < 30) {
            // The range needs RowCount() to be at least 1, even after a count of -2 was requested.
            const int col = entier(0, 4), row = entier(0, compte - 1);
            tableau.SetCelluleCourante(col, row);
            reference.col = col;
            reference.row = row;
            return QStringLiteral("cellule courante (%1, %2)").arg(col).arg(row);
        }
        if (tirage < 35) {
            tableau.EcrireEntete();
            reference.entete();
            return QStringLiteral("EcrireEntete");
        }
        if (tirage < 70) {
            // Braces evaluate their items left to right, so the three texts are drawn in a fixed
            // order.
            const LigneCommande ligne{texte(), texte(), texte()};
            tableau.InsererLigne(ligne);
            reference.inserer(ligne);
            return QStringLiteral("InsererLigne");
        }
        const int choix = entier(0, 3);
        // A quarter of the draws each go to row 0 and to the last row, and the other half to any
        // row.
        const int row = choix == 0 ? 0 : choix == 1 ? compte - 1 : entier(0, compte - 1);
        tableau.SupprimerLigne(row);
        reference.supprimer(row);
        return QStringLiteral("SupprimerLigne %1").arg(row);
    }

private:
    std::mt19937_64 m_hasard;
};

// Returns the first mismatch, or an empty string when the tables agree. The row count comes first
// because the cell scan takes its bound from it.
QString difference(const TTableauCommande& tableau, const TableauReference& reference, bool toutesLesCellules) {
    if (tableau.RowCount() != reference.rowCount) {
        return QStringLiteral("RowCount %1 au lieu de %2").arg(tableau.RowCount()).arg(reference.rowCount);
    }
    if (tableau.Col() != reference.col || tableau.Row() != reference.row) {
        return QStringLiteral("cellule courante (%1, %2) au lieu de (%3, %4)")
            .arg(tableau.Col())
            .arg(tableau.Row())
            .arg(reference.col)
            .arg(reference.row);
    }
    // The margin of 8 rows matches the furthest row that pas() can write.
    for (int row = 0; row <= tableau.RowCount() + 8; ++row) {
        for (int col = 0; col <= 6; ++col) {
            if (tableau.Cells(col, row) != reference.cellule(col, row)) {
                return QStringLiteral("cellule (%1, %2)").arg(col).arg(row);
            }
        }
    }
    // Shrinking the table can leave cells far beyond the scanned margin; this pass reaches each
    // one the reference still holds.
    if (toutesLesCellules) {
        for (const auto& [cle, texte] : reference.cellules) {
            if (tableau.Cells(cle.first, cle.second) != texte) {
                return QStringLiteral("cellule cachée (%1, %2)").arg(cle.first).arg(cle.second);
            }
        }
    }
    return {};
}

} // namespace

class TestDifferentiel : public QObject {
    Q_OBJECT
private slots:
    void suitAlaLettreLesEtapesDeReference() {
        const std::uint64_t graine = lireEnvironnement("COMMANDE_GRAINE", 20261215);
        const std::uint64_t etapes = lireEnvironnement("COMMANDE_ETAPES", 100'000);
        qInfo("graine %llu, %llu étapes", static_cast<unsigned long long>(graine),
              static_cast<unsigned long long>(etapes));

        Scenario scenario(graine);
        TTableauCommande tableau;
        TableauReference reference;
        for (std::uint64_t etape = 1; etape <= etapes; ++etape) {
            const QString operation = scenario.pas(tableau, reference);
            // The full pass runs every 500th step, so 200 times in 100,000 steps.
            const QString ecart = difference(tableau, reference, etape % 500 == 0);
            if (!ecart.isEmpty()) {
                // QFAIL leaves the slot, so the run stops at the first divergence, with the seed
                // and step needed to replay it.
                QFAIL(qPrintable(
                    QStringLiteral("graine %1, étape %2 (%3) : %4").arg(graine).arg(etape).arg(operation, ecart)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestDifferentiel)
#include "test_differentiel.moc"
