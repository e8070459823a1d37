// Keys in the removal list and in the entry fields, inside their real windows: the arrows choose or move the caret
// and never scroll the window, typed blanks search the list, and a pasted line break becomes one blank.

#include "outilscommande.h"

#include "tedit.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>

using namespace outils;

namespace {

// Each call looks the field up again by its object name, so the tests keep no pointer from one
// window visit to the next.
TEdit* champ(const char* nom) {
    return controle<TEdit>(Uinsertion, nom);
}

} // namespace

// Qt Test runs a slot once for each row filled in by the slot of the same name ending in _data.
// The tests count on starting with an empty order: flechesDansLaListe inserts its three lines on
// every row, then compares the whole list with just those three.
class TestClavier : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void flechesDansLaListe_data();
    void flechesDansLaListe();
    void blancsTapesCherchent();
    void ouvertureParAltBasEtF4();
    void longueEntreeCoupeeAuBord();
    void hautBasDansUnChamp_data();
    void hautBasDansUnChamp();
    void collerRemplaceLesSautsDeLigne_data();
    void collerRemplaceLesSautsDeLigne();
    void collerParLeMenuContextuel();
    void deposerRemplaceLesSautsDeLigne();
    void tapeInchange();
};

// With three entries, 0 to 2, `depart` is the index set before the key and `attendue` the one
// wanted after it; -1 means that no entry is chosen.
void TestClavier::flechesDansLaListe_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("attendue");
    // Qt Test checks that a value has its column's type, so keys and modifiers are stored as int
    // here and cast back in the test.
    const int aucun = int(Qt::NoModifier);
    QTest::newRow("Haut") << 1 << int(Qt::Key_Up) << aucun << 0;
    QTest::newRow("Gauche comme Haut") << 1 << int(Qt::Key_Left) << aucun << 0;
    QTest::newRow("Bas") << 1 << int(Qt::Key_Down) << aucun << 2;
    QTest::newRow("Droite comme Bas") << 1 << int(Qt::Key_Right) << aucun << 2;
    QTest::newRow("Haut sur la première") << 0 << int(Qt::Key_Up) << aucun << 0;
    QTest::newRow("Gauche sur la première") << 0 << int(Qt::Key_Left) << aucun << 0;
    QTest::newRow("Bas sur la dernière") << 2 << int(Qt::Key_Down) << aucun << 2;
    QTest::newRow("Droite sur la dernière") << 2 << int(Qt::Key_Right) << aucun << 2;
    // From -1 both arrows must land on entry 0: Up neither stays without a choice nor wraps round
    // to the last entry.
    QTest::newRow("Bas sans choix") << -1 << int(Qt::Key_Down) << aucun << 0;
    QTest::newRow("Haut sans choix") << -1 << int(Qt::Key_Up) << aucun << 0;
    QTest::newRow("Droite du pavé") << 0 << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Maj+Gauche") << 2 << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 1;
    // Alt with a sideways arrow must change nothing. The start is the middle entry, so a move
    // either way would show.
    QTest::newRow("Alt+Gauche") << 1 << int(Qt::Key_Left) << int(Qt::AltModifier) << 1;
    QTest::newRow("Alt+Droite") << 1 << int(Qt::Key_Right) << int(Qt::AltModifier) << 1;
}

void TestClavier::flechesDansLaListe() {
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, attendue);
    for (const char* nom : {"Alien", "Heat", "Ran"}) {
        inserer(nom, "1", "1");
    }
    QVERIFY(atteindre(Usuppression));
    QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
    liste()->setCurrentIndex(depart);
    // With the scroll bars half-way, a key that reached the window could scroll it in either
    // direction. At an end, a scroll towards that end would pass unseen.
    QVERIFY(defilementAMiChemin(Usuppression));
    const QPoint defilement = positionDefilement(Usuppression);

    QTest::keyClick(liste(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(liste()->currentIndex(), attendue);
    QCOMPARE(positionDefilement(Usuppression), defilement);
    QCOMPARE(nomFocus(), QString("ComboBox1"));
    QVERIFY(!liste()->view()->isVisible());
    // The arrows only choose: the order must still hold its three lines, in the order they were
    // inserted.
    QCOMPARE(entrees(), QStringList({"Alien 1 1", "Heat 1 1", "Ran 1 1"}));
}

void TestClavier::blancsTapesCherchent() {
    // An empty name gives an entry that begins with a blank; three empty fields give two blanks.
    inserer("Heat", "1", "2");
    inserer("", "3", "4");
    inserer("", "", "");
    inserer("Hair", "5", "6");
    QVERIFY(atteindre(Usuppression));
    QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
    // An entry is name, quantity and price joined by single blanks, so the empty name gives " 3 4"
    // and three empty fields give two blanks.
    QCOMPARE(entrees(), QStringList({"Heat 1 2", " 3 4", "  ", "Hair 5 6"}));

    QTest::keyClick(liste(), Qt::Key_Space, Qt::NoModifier);
    QCOMPARE(liste()->currentIndex(), 1);
    QTest::keyClick(liste(), Qt::Key_Space, Qt::NoModifier);
    // Entry 2 is the only one that begins with two blanks.
    QCOMPARE(liste()->currentIndex(), 2);
    QVERIFY(!liste()->view()->isVisible());
    // After a pause a new search begins; a blank inside a name continues it.
    QTest::qWait(TComboBox::PauseRecherche + 50);
    QTest::keyClicks(liste(), "heat 1");
    // Lower-case text finds "Heat 1 2", so case is ignored; "Hair 5 6" shares only its first
    // letter.
    QCOMPARE(liste()->currentIndex(), 0);
    // Without this wait " 3" would be added to the search before it, making "heat 1 3", which no
    // entry begins with.
    QTest::qWait(TComboBox::PauseRecherche + 50);
    QTest::keyClicks(liste(), " 3");
    QCOMPARE(liste()->currentIndex(), 1);
    QVERIFY(!liste()->view()->isVisible());
}

void TestClavier::ouvertureParAltBasEtF4() {
    inserer("Alien", "1", "1");
    QVERIFY(atteindre(Usuppression));
    QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> touches{{Qt::Key_Down, Qt::AltModifier},
                                                               {Qt::Key_F4, Qt::NoModifier}};
    for (const auto& [touche, modificateurs] : touches) {
        QTest::keyClick(liste(), touche, modificateurs);
        QTRY_VERIFY(liste()->view()->isVisible());
        // The list is closed again so that the second key, F4, also starts from a closed list and
        // has to open it itself.
        liste()->hidePopup();
        QTRY_VERIFY(!liste()->view()->isVisible());
    }
}

void TestClavier::longueEntreeCoupeeAuBord() {
    // The open list cuts a long entry at its edge: the last letters on view are letters of the entry, not "…".
    inserer(QString(400, QLatin1Char('M')), "1", "1");
    QVERIFY(atteindre(Usuppression));
    liste()->showPopup();
    QTRY_VERIFY(liste()->view()->isVisible());
    QAbstractItemView* vue = liste()->view();
    // Keeps only the part of the row inside the viewport, so that the image's right side is the
    // edge where the text is cut.
    const QRect ligne = vue->visualRect(vue->model()->index(0, 0)) & vue->viewport()->rect();
    const QImage image = vue->viewport()->grab(ligne).toImage().convertToFormat(QImage::Format_RGB32);
    liste()->hidePopup();
    // An M has ink from its top to its foot; an ellipsis only at its foot. Look at the top half of the letters in the
    // last 12 pixels before the edge (inside the current entry's dotted frame).
    const QFontMetrics mesures(liste()->font());
    const QColor texte = vue->palette().color(QPalette::Text);
    const QColor fond = vue->palette().color(QPalette::Base);
    // Sums the differences of the three channels. A blended pixel counts as ink when it is nearer
    // the text colour: with black on white, a grey of 100 is 300 from black and 465 from white, so
    // it is ink.
    auto distance = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
    };
    // Centres the font's ascent in the row. With a row of 20, an ascent of 14 and a cap height of
    // 10, it gives 4, and the loop reads rows 4 to 8.
    const int hautLettres = (ligne.height() - mesures.ascent()) / 2 + 1;
    int encre = 0;
    for (int y = hautLettres; y < hautLettres + mesures.capHeight() / 2; ++y) {
        // Twelve columns, leaving out the last two: in an image 200 wide, x goes from 186 to 197.
        for (int x = image.width() - 14; x < image.width() - 2; ++x) {
            encre += distance(image.pixel(x, y), texte) < distance(image.pixel(x, y), fond) ? 1 : 0;
        }
    }
    QVERIFY2(encre > 10, qPrintable(QString::number(encre)));
}

void TestClavier::hautBasDansUnChamp_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("curseur");
    QTest::addColumn<QString>("choisi");
    const int aucun = int(Qt::NoModifier);
    QTest::newRow("Haut comme Gauche") << 3 << int(Qt::Key_Up) << aucun << 2 << "";
    QTest::newRow("Bas comme Droite") << 3 << int(Qt::Key_Down) << aucun << 4 << "";
    // The caret stands between letters: 3 lies between "c" and "d". Going to 2 therefore selects
    // "c", and going to 4 selects "d".
    QTest::newRow("Maj+Haut choisit à gauche") << 3 << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 2 << "c";
    QTest::newRow("Maj+Bas choisit à droite") << 3 << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 4 << "d";
    // At either end the caret has nowhere to go, yet the key must still stop at the field: the
    // test also checks that neither the focus nor the scroll position has changed.
    QTest::newRow("Haut au début") << 0 << int(Qt::Key_Up) << aucun << 0 << "";
    QTest::newRow("Bas à la fin") << 6 << int(Qt::Key_Down) << aucun << 6 << "";
    QTest::newRow("Gauche au début") << 0 << int(Qt::Key_Left) << aucun << 0 << "";
    QTest::newRow("Droite à la fin") << 6 << int(Qt::Key_Right) << aucun << 6 << "";
    QTest::newRow("Haut du pavé") << 3 << int(Qt::Key_Up) << int(Qt::KeypadModifier) << 2 << "";
}

void TestClavier::hautBasDansUnChamp() {
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, curseur);
    QFETCH(QString, choisi);
    QVERIFY(atteindre(Uinsertion));
    for (const char* nom : {"zs_nom", "zs_quantite", "zs_pu"}) {
        TEdit* c = champ(nom);
        c->setFocus();
        QTRY_COMPARE(nomFocus(), QString(nom));
        c->setText("abcdef");
        // setText leaves the caret at the end of the text, so the starting place has to be set
        // after it.
        c->setCursorPosition(depart);
        // Done after the focus and the text are set, so that anything they do to the view comes
        // before the position is noted.
        QVERIFY(defilementAMiChemin(Uinsertion));
        const QPoint defilement = positionDefilement(Uinsertion);
        QTest::keyClick(c, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(c->cursorPosition(), curseur);
        QCOMPARE(c->selectedText(), choisi);
        QCOMPARE(c->text(), QString("abcdef"));
        QCOMPARE(nomFocus(), QString(nom));
        QCOMPARE(positionDefilement(Uinsertion), defilement);
    }
}

void TestClavier::collerRemplaceLesSautsDeLigne_data() {
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("LF") << "Le\nfilm"
                        << "Le film";
    QTest::newRow("CR") << "Le\rfilm"
                        << "Le film";
    QTest::newRow("CR LF") << "Le\r\nfilm"
                           << "Le film";
    // Only CR followed by LF counts as one break. In this order they are two breaks and give two
    // blanks.
    QTest::newRow("LF CR: deux sauts") << "Le\n\rfilm"
                                       << "Le  film";
    QTest::newRow("deux CR LF") << "Le\r\n\r\nfilm"
                                << "Le  film";
    QTest::newRow("à la fin") << "Le film\r\n"
                              << "Le film ";
    QTest::newRow("seul") << "\n"
                          << " ";
    QTest::newRow("tabulation et blancs gardés") << " a\tb  "
                                                 << " a\tb  ";
}

void TestClavier::collerRemplaceLesSautsDeLigne() {
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    QVERIFY(atteindre(Uinsertion));
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> touches{{Qt::Key_V, Qt::ControlModifier},
                                                               {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& [touche, modificateurs] : touches) {
        TEdit* nom = champ("zs_nom");
        nom->setFocus();
        // The caret between the brackets makes blanks at either end of the pasted text visible,
        // and shows that the text around it is kept.
        nom->setText("[]");
        nom->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(colle);
        QTest::keyClick(nom, touche, modificateurs);
        QCOMPARE(nom->text(), "[" + attendu + "]");
        // The caret follows the converted text, not the clipboard's: "Le\r\n\r\nfilm" becomes 8
        // characters, so the caret stands at 9.
        QCOMPARE(nom->cursorPosition(), 1 + attendu.size());
        // The order gets exactly what the field shows, on one line in the list.
        QTest::mouseClick(controle<TBitBtn>(Uinsertion, "bt_inserer"), Qt::LeftButton);
        // The newest line goes into row 1, under the header, but comes last in the list, so both
        // passes find their own line in the same places.
        QCOMPARE(cellule(0, 1), "[" + attendu + "]");
        QCOMPARE(entrees().constLast(),
                 "[" + attendu + "] " + champ("zs_quantite")->text() + " " + champ("zs_pu")->text());
        QVERIFY(!entrees().constLast().contains('\n') && !entrees().constLast().contains('\r'));
    }
}

void TestClavier::collerParLeMenuContextuel() {
    QVERIFY(atteindre(Uinsertion));
    TEdit* nom = champ("zs_nom");
    nom->setFocus();
    nom->setText("abc");
    nom->selectAll(); // pasting replaces the selection
    QGuiApplication::clipboard()->setText("Un\r\ndeux\ntrois");
    // Qt's own entry, in the program's language.
    bool trouvee = false;
    bool active = false;
    // Set up before the right-click is sent, so that it is waiting when the menu opens. The
    // callback writes to the two flags by reference.
    const QuandOuvert menu(QuandOuvert::Menu, [&](QWidget* ouvert) {
        for (QAction* action : ouvert->actions()) {
            // A menu text may carry its shortcut after a tab, which is cut off here; the
            // accelerator mark stays on both sides of the comparison.
            if (action->text().section('\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) {
                trouvee = true;
                active = action->isEnabled();
                action->trigger();
            }
        }
        ouvert->close();
    });
    QContextMenuEvent clicDroit(QContextMenuEvent::Mouse, QPoint(5, 5), nom->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(nom, &clicDroit);
    QTRY_VERIFY(menu.ouvert());
    QVERIFY(trouvee);
    QVERIFY(active);
    QCOMPARE(nom->text(), QString("Un deux trois"));
    // Undo gives back what was there.
    nom->undo();
    // A single undo brings back the selected text that the paste replaced, so removal and
    // insertion form one step.
    QCOMPARE(nom->text(), QString("abc"));
}

void TestClavier::deposerRemplaceLesSautsDeLigne() {
    // Text dragged from elsewhere and dropped on the field goes in as a paste does.
    QVERIFY(atteindre(Uinsertion));
    TEdit* nom = champ("zs_nom");
    nom->setText("[]");
    // The drag and drop events keep only a pointer to this data, so it must outlive them both.
    QMimeData donnees;
    donnees.setText("Un\r\ndeux\rtrois");
    // A point near the right edge, beyond the short text, so the drop lands after "[]" and not
    // between the brackets.
    const QPointF fin(nom->width() - 4, nom->height() / 2);
    QDragEnterEvent entree(fin.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nom, &entree);
    QDropEvent depot(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nom, &depot);
    QVERIFY(depot.isAccepted());
    QCOMPARE(nom->text(), QString("[]Un deux trois"));
}

void TestClavier::tapeInchange() {
    // Typed text is kept as typed, blanks included; a text set by the program keeps its line breaks.
    QVERIFY(atteindre(Uinsertion));
    TEdit* nom = champ("zs_nom");
    nom->setFocus();
    nom->clear();
    QTest::keyClicks(nom, "  Le  film ");
    QCOMPARE(nom->text(), QString("  Le  film "));
    nom->setText("a\nb");
    QCOMPARE(nom->text(), QString("a\nb"));
    // CR LF, CR and CR give three blanks between the letters, and the last LF gives one more after
    // "b".
    QCOMPARE(TEdit::sansSautsDeLigne("a\r\n\r\rb\n"), QString("a   b "));
}

// The class is declared in a .cpp file, so the moc output is included after it; without that, what
// Q_OBJECT declares would have no definition.
COMMANDE_TEST_MAIN(TestClavier)
#include "test_clavier.moc"
