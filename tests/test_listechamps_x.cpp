// Keys as a real keyboard sends them through the X server, in the removal list and in an entry field: the arrows
// choose or move the caret and never scroll the window, a blank searches the list without opening it; and the
// middle button pastes the selection on one line.

#include "outilscommande.h"
#include "outilsx11.h"

#include "tedit.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>

using namespace outils;

namespace {

// Makes the window small enough for both scroll bars and puts them half-way, so that a key reaching the scroll area
// would move one of them.
bool defilementAMiChemin(TForm* fenetre) {
    fenetre->resize(300, 200);
    QScrollArea* zone = fenetre->zoneDefilement();
    if (!QTest::qWaitFor([zone] {
            return zone->horizontalScrollBar()->maximum() >= 4 && zone->verticalScrollBar()->maximum() >= 4;
        })) {
        return false;
    }
    for (QScrollBar* barre : {zone->horizontalScrollBar(), zone->verticalScrollBar()}) {
        barre->setValue(barre->maximum() / 2);
    }
    return true;
}

QPoint defilement(TForm* fenetre) {
    return {fenetre->zoneDefilement()->horizontalScrollBar()->value(),
            fenetre->zoneDefilement()->verticalScrollBar()->value()};
}

} // namespace

class TestListeChampsX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void init() { m_fenetres = std::make_unique<Fenetres>(); }
    void cleanup() { m_fenetres.reset(); }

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
        QVERIFY(atteindre(Usuppression));
        QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
        liste()->setCurrentIndex(1);
        QVERIFY(defilementAMiChemin(Usuppression));
        const QPoint avant = defilement(Usuppression);
        QVERIFY(x11::touches(Usuppression, touches));
        QTRY_COMPARE(liste()->currentIndex(), attendue);
        QTest::qWait(50); // a key the list had let through would have scrolled the window by now
        QCOMPARE(defilement(Usuppression), avant);
        QVERIFY(!liste()->view()->isVisible());
    }

    void blancDansLaListe() {
        inserer("Heat", "1", "2");
        inserer("", "3", "4"); // an empty name: the entry begins with a blank
        QVERIFY(atteindre(Usuppression));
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
        QVERIFY(atteindre(Uinsertion));
        QTRY_COMPARE(nomFocus(), QString("zs_nom"));
        auto* nom = controle<TEdit>(Uinsertion, "zs_nom");
        nom->setText("abcdef");
        nom->setCursorPosition(3);
        QVERIFY(defilementAMiChemin(Uinsertion));
        const QPoint avant = defilement(Uinsertion);
        QVERIFY(x11::touches(Uinsertion, touches));
        QTRY_COMPARE(nom->cursorPosition(), curseur);
        QTest::qWait(50);
        QCOMPARE(defilement(Uinsertion), avant);
        QCOMPARE(nom->text(), QString("abcdef"));
        QCOMPARE(nomFocus(), QString("zs_nom"));
    }

    void clicDuMilieuColleSurUneLigne() {
        // The X selection, pasted by the middle button: its line breaks become blanks.
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QVERIFY(atteindre(Uinsertion));
        auto* quantite = controle<TEdit>(Uinsertion, "zs_quantite");
        quantite->clear();
        QGuiApplication::clipboard()->setText("12\r\nboîtes\n", QClipboard::Selection);
        QVERIFY(x11::clic(quantite->mapToGlobal(quantite->rect().center()), 2));
        QTRY_COMPARE(quantite->text(), QString("12 boîtes "));
    }

private:
    std::unique_ptr<Fenetres> m_fenetres;
};

COMMANDE_TEST_MAIN(TestListeChampsX)
#include "test_listechamps_x.moc"
