// The order's models tell their views the truth: a view that keeps every row's texts from the notifications alone
// (what it reads when rows appear, what it reads again when texts change, nothing else) holds what the models hold
// after every operation, and of the total too.

#include "commande.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QTest>

namespace {

QStringList rangee(const QAbstractItemModel& modele, int row) {
    QStringList textes;
    for (int col = 0; col < modele.columnCount(); ++col) {
        textes << modele.index(row, col).data().toString();
    }
    return textes;
}

QList<QStringList> toutLire(const QAbstractItemModel& modele) {
    QList<QStringList> rangees;
    for (int row = 0; row < modele.rowCount(); ++row) {
        rangees << rangee(modele, row);
    }
    return rangees;
}

// A caching view: it reads texts only where a notification says they appeared or changed, at that moment.
class Enregistreur : public QObject {
public:
    explicit Enregistreur(const QAbstractItemModel& modele) : m_modele(modele), m_rangees(toutLire(modele)) {
        connect(&modele, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int premiere, int derniere) {
                    for (int row = premiere; row <= derniere; ++row) {
                        m_rangees.insert(row, rangee(m_modele, row));
                    }
                });
        connect(&modele, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int premiere, int derniere) {
                    m_rangees.remove(premiere, derniere - premiere + 1);
                });
        connect(&modele, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& haut, const QModelIndex& bas) {
                    for (int row = haut.row(); row <= bas.row(); ++row) {
                        for (int col = haut.column(); col <= bas.column(); ++col) {
                            m_rangees[row][col] = m_modele.index(row, col).data().toString();
                        }
                    }
                });
        // Nothing the order does is a reset, a move or a new layout: any of them would be a fault here.
        connect(&modele, &QAbstractItemModel::modelReset, this, [this] { m_autre = true; });
        connect(&modele, &QAbstractItemModel::layoutChanged, this, [this] { m_autre = true; });
        connect(&modele, &QAbstractItemModel::rowsMoved, this, [this] { m_autre = true; });
    }

    [[nodiscard]] const QList<QStringList>& rangees() const { return m_rangees; }
    [[nodiscard]] bool autreNotification() const { return m_autre; }

private:
    const QAbstractItemModel& m_modele;
    QList<QStringList> m_rangees;
    bool m_autre = false;
};

// The order table as it stands, read from the table itself, with each line's amount under "Total".
QList<QStringList> tableauAttendu(const Commande& commande) {
    const TTableauCommande& t = commande.tableau();
    QList<QStringList> rangees;
    for (int row = 0; row < t.RowCount(); ++row) {
        QStringList textes;
        for (int col = 0; col < TTableauCommande::ColCount; ++col) {
            textes << QString::fromStdString(t.Cells(col, row));
        }
        if (const auto montant = row > 0 ? MontantLigne(t.Ligne(row)) : std::nullopt) {
            textes[3] = QString::fromStdString(FormaterMontant(*montant));
        }
        rangees << textes;
    }
    return rangees;
}

// The removal list as it stands: the lines from the oldest, each "name quantity price".
QList<QStringList> listeAttendue(const Commande& commande) {
    const TTableauCommande& t = commande.tableau();
    QList<QStringList> entrees;
    for (int row = t.RowCount() - 1; row >= 1; --row) {
        entrees << QStringList{QString::fromStdString(LibelleLigne(t.Ligne(row)))};
    }
    return entrees;
}

TotalCommande totalAttendu(const Commande& commande) {
    TotalCommande total;
    for (int row = 1; row < commande.tableau().RowCount(); ++row) {
        total.ajouter(commande.tableau().Ligne(row));
    }
    return total;
}

// The order, its two models' testers and a caching view of each.
struct Observee {
    Observee() {
        commande.modeleTableau()->EcrireEntete();
        // A hidden row keeps the texts a removal left there: an appended row must not be told of with those.
        for (const char* nom : {"A", "B", "C"}) {
            commande.InsererLigne({nom, "2", "1,50"});
        }
        commande.SupprimerLigne(1);
        commande.SupprimerLigne(1);
    }

    void verifier(const char* apres) {
        const QByteArray ou = QByteArray("after ") + apres;
        QVERIFY2(tableau.rangees() == tableauAttendu(commande), ou);
        QVERIFY2(liste.rangees() == listeAttendue(commande), ou);
        QVERIFY2(!tableau.autreNotification() && !liste.autreNotification(), ou);
        QVERIFY2(commande.total() == totalAttendu(commande), ou);
    }

    Commande commande;
    QAbstractItemModelTester testeurTableau{commande.modeleTableau(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester testeurListe{commande.modeleListe(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest};
    Enregistreur tableau{*commande.modeleTableau()};
    Enregistreur liste{*commande.modeleListe()};
};

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT

private slots:
    // Lines D, E, F inserted over the hidden row that held B: then one operation.
    void uneOperation_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("argument");
        QTest::newRow("insertion") << "inserer" << 0;
        QTest::newRow("trois lignes d'un coup") << "lignes" << 3;
        QTest::newRow("en-tête") << "entete" << 0;
        for (int row = 0; row <= 5; ++row) {
            QTest::newRow(qPrintable(QString("rangée %1 retirée").arg(row))) << "supprimer" << row;
        }
        QTest::newRow("les deux plus récentes retirées") << "haut" << 2;
        QTest::newRow("toutes retirées par le haut") << "haut" << 4;
    }
    void uneOperation() {
        QFETCH(QString, operation);
        QFETCH(int, argument);
        Observee o;
        for (const char* nom : {"D", "E", "F"}) {
            o.commande.InsererLigne({nom, "3", "0,10"});
            o.verifier(nom);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        if (operation == "inserer") {
            o.commande.InsererLigne({"G", "deux", "1"});
        } else if (operation == "lignes") {
            const std::vector<LigneCommande> lignes{{"H", "1", "1"}, {"I", "2", "2"}, {"J", "", ""}};
            o.commande.InsererLignes(lignes);
        } else if (operation == "entete") {
            o.commande.modeleTableau()->EcrireEntete();
        } else if (operation == "supprimer") {
            o.commande.SupprimerLigne(argument);
        } else {
            o.commande.RetirerLignesDuHaut(argument);
        }
        o.verifier(qPrintable(operation));
    }

    // Ten thousand steps at random, over a small order so that every row is compared after each of them.
    void dixMillePas() {
        Observee o;
        QRandomGenerator hasard(30);
        static const char* const quantites[] = {"1", "2", "deux", "", "1 000"};
        static const char* const prix[] = {"1,50", "0,10", "", "x", "-2"};
        for (int pas = 0; pas < 10000; ++pas) {
            const int compte = o.commande.tableau().RowCount();
            // Insertions outweigh removals below 30 rows and removals outweigh them above: the order stays small.
            const int choix = hasard.bounded(10) + (compte > 30 ? 2 : 0);
            if (choix < 4 || compte < 3) {
                o.commande.InsererLigne({std::to_string(pas), quantites[hasard.bounded(5)], prix[hasard.bounded(5)]});
            } else if (choix == 4) {
                std::vector<LigneCommande> lignes(std::size_t(hasard.bounded(1, 5)), {"lot", "2", "0,10"});
                o.commande.InsererLignes(lignes);
            } else if (choix == 5) {
                o.commande.modeleTableau()->EcrireEntete();
            } else if (choix < 10) {
                o.commande.SupprimerLigne(hasard.bounded(compte));
            } else {
                o.commande.RetirerLignesDuHaut(hasard.bounded(1, 4));
            }
            o.verifier(qPrintable(QString::number(pas)));
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
