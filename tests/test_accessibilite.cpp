// What a screen reader finds in every window: its caption, minimised too, a name for every control, and the texts of
// the grid's cells and of the removal list's entries.

#include "outilscommande.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>

using namespace outils;

namespace {

// Every control under `racine` in the accessible tree, with a path for messages.
void parcourir(QAccessibleInterface* noeud, const QString& chemin, QStringList& sansNom, int& controles) {
    for (int i = 0; i < noeud->childCount(); ++i) {
        QAccessibleInterface* enfant = noeud->child(i);
        if (!enfant) {
            continue;
        }
        const QString ici = chemin + '/' + (enfant->object() ? enfant->object()->objectName() : QString::number(i));
        const QAccessible::Role role = enfant->role();
        const bool controle = role == QAccessible::PushButton || role == QAccessible::StaticText ||
                              role == QAccessible::Graphic || role == QAccessible::EditableText ||
                              role == QAccessible::ComboBox || role == QAccessible::Table;
        if (controle) {
            ++controles;
            if (enfant->text(QAccessible::Name).trimmed().isEmpty()) {
                sansNom << ici;
            }
        }
        if (role != QAccessible::Table && role != QAccessible::ComboBox) {
            parcourir(enfant, ici, sansNom, controles);
        }
    }
}

} // namespace

class TestAccessibilite : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void chaqueControleANom_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("controles");
        QTest::newRow("bienvenue") << "bienvenue" << 10;
        QTest::newRow("accueil") << "accueil" << 6;
        QTest::newRow("insertion") << "insertion" << 11;
        QTest::newRow("suppression") << "suppression" << 6;
    }
    void chaqueControleANom() {
        QFETCH(QString, fenetre);
        TForm* f = fenetreParNom(fenetre);
        f->show();
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(f);
        QVERIFY(racine);
        QVERIFY(!racine->text(QAccessible::Name).isEmpty());
        f->setWindowState(Qt::WindowMinimized); // a minimised window is named by its icon name: its caption
        QCOMPARE(racine->text(QAccessible::Name), f->windowTitle());
        QStringList sansNom;
        int controles = 0;
        parcourir(racine, f->objectName(), sansNom, controles);
        QCOMPARE(sansNom, QStringList());
        QTEST(controles, "controles");
    }

    void celluleEtEntreesLisibles() {
        QVERIFY(atteindre(Uaccueil));
        inserer("Alien", "2", "9,90");
        inserer("Heat", "1", "5");

        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        QVERIFY(tableau && tableau->tableInterface());
        QCOMPARE(tableau->tableInterface()->rowCount(), 3);
        QAccessibleInterface* cellule = tableau->tableInterface()->cellAt(2, 0);
        QVERIFY(cellule);
        QCOMPARE(cellule->text(QAccessible::Name), QString("Alien"));
        QCOMPARE(tableau->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QString("Quantité"));

        QAccessibleInterface* listeAccessible = QAccessible::queryAccessibleInterface(liste());
        QVERIFY(listeAccessible);
        liste()->setCurrentIndex(1);
        QCOMPARE(listeAccessible->text(QAccessible::Value), QString("Heat 1 5"));
        QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(liste()->view());
        QVERIFY(vue);
        QStringList textes;
        for (int i = 0; i < vue->childCount(); ++i) {
            textes << vue->child(i)->text(QAccessible::Name);
        }
        QVERIFY2(textes.contains("Alien 2 9,90") && textes.contains("Heat 1 5"), qPrintable(textes.join(", ")));
    }
};

COMMANDE_TEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
