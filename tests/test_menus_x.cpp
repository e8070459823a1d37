// Qt's own texts are French whatever the locale: the menus that a real right-click opens on an entry field and on a
// scroll bar.

#include "outilsfenetres.h"
#include "outilsx11.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The menu's entries as shown, without their accelerator marks and shortcuts.
QStringList textes(const QMenu* menu) {
    QStringList resultat;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            resultat << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    return resultat;
}

// Right-clicks at a point of a widget and reads the menu that opens, then closes it.
QStringList menuDe(QWidget* widget, QPoint point) {
    QStringList lus;
    x11::quandMenu([&lus](QMenu* menu) {
        lus = textes(menu);
        menu->close();
    });
    if (!x11::clic(widget->mapToGlobal(point), 3)) {
        return {QStringLiteral("clic impossible")};
    }
    if (!QTest::qWaitFor([&lus] { return !lus.isEmpty(); }, 5000)) {
        return {QStringLiteral("aucun menu")};
    }
    return lus;
}

} // namespace

class TestMenusX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void menuDuChamp() {
        const outils::Fenetres fenetres;
        QVERIFY(outils::atteindre(Uinsertion));
        auto* nom = outils::controle<QLineEdit>(Uinsertion, "zs_nom");
        nom->setText(QStringLiteral("Metropolis"));
        QCOMPARE(menuDe(nom, nom->rect().center()),
                 QStringList({"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"}));
        QCOMPARE(nom->text(), QString("Metropolis"));
    }

    void menuDeLaBarreDeDefilement() {
        const outils::Fenetres fenetres;
        QVERIFY(outils::atteindre(Uaccueil));
        QScrollBar* barre = Uaccueil->zoneDefilement()->horizontalScrollBar();
        QVERIFY(barre->isVisible());
        const int position = barre->value();
        QCOMPARE(menuDe(barre, barre->rect().center()),
                 QStringList({"Défiler jusqu'ici", "Bord gauche", "Bord droit", "Page précédente", "Page suivante",
                              "Défiler vers la gauche", "Défiler vers la droite"}));
        QCOMPARE(barre->value(), position);
    }
};

COMMANDE_TEST_MAIN(TestMenusX)
#include "test_menus_x.moc"
