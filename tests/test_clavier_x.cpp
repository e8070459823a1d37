// Keys and clicks as a real keyboard and mouse send them through the X server, in the removal list and in an entry
// field: the arrows choose or move the caret and never scroll the window, a blank searches the list without opening
// it, the middle button pastes the selection on one line; and the menus a real right-click opens, on a field and on a
// scroll bar, in French whatever the locale, as Qt's own texts are.

#include "outilscommande.h"
#include "outilsx11.h"

#include "tedit.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

using namespace outils;

namespace {

// Both scroll bars of the window half-way (defilementAMiChemin), once its frame has settled: the program corrects the
// window's outer size once, when the manager's frame becomes known, which would undo a size given before.
bool defilementAMiCheminCadreConnu(TForm* fenetre) {
    return !x11::cadreStable(fenetre).isEmpty() && defilementAMiChemin(fenetre);
}

// The menu's entries as shown, without their accelerator marks and shortcuts.
QStringList textes(const QWidget* menu) {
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
    const QuandOuvert menu(QuandOuvert::Menu, [&lus](QWidget* ouvert) {
        lus = textes(ouvert);
        ouvert->close();
    });
    if (!x11::clic(widget, point, 3)) {
        return {QStringLiteral("clic impossible")};
    }
    if (!QTest::qWaitFor([&menu] { return menu.ouvert(); }, 5000)) {
        return {QStringLiteral("aucun menu")};
    }
    return lus;
}

} // namespace

class TestClavierX : public TestFenetresX {
    Q_OBJECT

private slots:
    void flechesDansLaListe_data() {
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<int>("attendue");
        QTest::newRow("Gauche") << QStringList{"Left"} << 0;
        QTest::newRow("Haut") << QStringList{"Up"} << 0;
        QTest::newRow("Droite") << QStringList{"Right"} << 2;
        QTest::newRow("Bas") << QStringList{"Down"} << 2;
        QTest::newRow("Gauche deux fois, au bout") << QStringList{"Left", "Left"} << 0;
        QTest::newRow("Droite deux fois, au bout") << QStringList{"Right", "Right"} << 2;
        QTest::newRow("Gauche du pavé") << QStringList{"KP_Left"} << 0;
        QTest::newRow("Droite du pavé") << QStringList{"KP_Right"} << 2;
    }
    void flechesDansLaListe() {
        QFETCH(QStringList, touches);
        QFETCH(int, attendue);
        for (const char* nom : {"Alien", "Heat", "Ran"}) {
            inserer(nom, "1", "1");
        }
        QVERIFY(x11::atteindre(Usuppression));
        QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
        liste()->setCurrentIndex(1);
        QVERIFY(defilementAMiCheminCadreConnu(Usuppression));
        const QPoint avant = positionDefilement(Usuppression);
        QVERIFY(x11::touches(Usuppression, touches));
        QTRY_COMPARE(liste()->currentIndex(), attendue);
        QTest::qWait(50); // a key the list had let through would have scrolled the window by now
        QCOMPARE(positionDefilement(Usuppression), avant);
        QVERIFY(!liste()->view()->isVisible());
    }

    void blancDansLaListe() {
        inserer("Heat", "1", "2");
        inserer("", "3", "4"); // an empty name: the entry begins with a blank
        QVERIFY(x11::atteindre(Usuppression));
        QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
        QVERIFY(x11::touches(Usuppression, {"space"}));
        QTRY_COMPARE(liste()->currentIndex(), 1);
        QTest::qWait(50);
        QVERIFY(!liste()->view()->isVisible());
        QVERIFY(x11::touches(Usuppression, {"alt+Down"}));
        QTRY_VERIFY(liste()->view()->isVisible());
        liste()->hidePopup();
    }

    void hautBasDansUnChamp_data() {
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<int>("curseur");
        QTest::newRow("Haut") << QStringList{"Up"} << 2;
        QTest::newRow("Bas") << QStringList{"Down"} << 4;
        QTest::newRow("Haut jusqu'au début") << QStringList{"Up", "Up", "Up", "Up"} << 0;
        QTest::newRow("Bas jusqu'à la fin") << QStringList{"Down", "Down", "Down", "Down"} << 6;
        QTest::newRow("Haut du pavé") << QStringList{"KP_Up"} << 2;
    }
    void hautBasDansUnChamp() {
        QFETCH(QStringList, touches);
        QFETCH(int, curseur);
        QVERIFY(x11::atteindre(Uinsertion));
        QTRY_COMPARE(nomFocus(), QString("zs_nom"));
        auto* nom = controle<TEdit>(Uinsertion, "zs_nom");
        nom->setText("abcdef");
        nom->setCursorPosition(3);
        QVERIFY(defilementAMiCheminCadreConnu(Uinsertion));
        const QPoint avant = positionDefilement(Uinsertion);
        QVERIFY(x11::touches(Uinsertion, touches));
        QTRY_COMPARE(nom->cursorPosition(), curseur);
        QTest::qWait(50);
        QCOMPARE(positionDefilement(Uinsertion), avant);
        QCOMPARE(nom->text(), QString("abcdef"));
        QCOMPARE(nomFocus(), QString("zs_nom"));
    }

    void clicDuMilieuColleSurUneLigne() {
        // The X selection, pasted by the middle button: its line breaks become blanks.
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QVERIFY(x11::atteindre(Uinsertion));
        auto* quantite = controle<TEdit>(Uinsertion, "zs_quantite");
        quantite->clear();
        QGuiApplication::clipboard()->setText("12\r\nboîtes\n", QClipboard::Selection);
        QVERIFY(x11::clic(quantite, quantite->rect().center(), 2));
        QTRY_COMPARE(quantite->text(), QString("12 boîtes "));
    }

    void menuDuChamp() {
        QVERIFY(x11::atteindre(Uinsertion));
        auto* nom = controle<QLineEdit>(Uinsertion, "zs_nom");
        nom->setText(QStringLiteral("Metropolis"));
        QCOMPARE(menuDe(nom, nom->rect().center()),
                 QStringList({"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"}));
        QCOMPARE(nom->text(), QString("Metropolis"));
    }

    void menuDeLaBarreDeDefilement() {
        QVERIFY(x11::atteindre(Uaccueil));
        QScrollBar* barre = Uaccueil->zoneDefilement()->horizontalScrollBar();
        QVERIFY(barre->isVisible());
        const int position = barre->value();
        QCOMPARE(menuDe(barre, barre->rect().center()),
                 QStringList({"Défiler jusqu'ici", "Bord gauche", "Bord droit", "Page précédente", "Page suivante",
                              "Défiler vers la gauche", "Défiler vers la droite"}));
        QCOMPARE(barre->value(), position);
    }
};

COMMANDE_TEST_MAIN(TestClavierX)
#include "test_clavier_x.moc"
