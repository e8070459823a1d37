// The order grid as a user drives it: keys, mouse, wheel, selection, and how it follows the table's changes.

#include "enteterangees.h"
#include "tstringgrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// A window holding a button and the grid at its place and size on the home window.
struct Fenetre {
    // Builds the window with the header in row 0 and `lignes` order lines under it. The order of
    // the steps matters: the focus goes to the grid only once the window is shown and active,
    // because QApplication::focusWidget(), which many tests compare, reports a widget of the
    // active window only.
    explicit Fenetre(int lignes) {
        // The grid with REMPLIR where the home window has them.
        fenetre.resize(600, 360);
        bouton = new QPushButton("REMPLIR", &fenetre);
        bouton->setGeometry(224, 312, 129, 41);
        grille = new TStringGrid(&fenetre);
        grille->setGeometry(QRect(QPoint(8, 40), TStringGrid::TailleSurLAccueil));
        grille->EcrireEntete();
        // InsererLigne puts a new line at row 1, under the header, and pushes the others down, so
        // the names count backwards to end up in order: with 20 lines, "Film 20" goes in first and
        // sinks to row 20, and "Film 1" goes in last at row 1. Row r therefore holds "Film r" with
        // the number lignes + 1 - r beside it.
        for (int i = 1; i <= lignes; ++i) {
            grille->modele()->InsererLigne({"Film " + std::to_string(lignes + 1 - i), std::to_string(i), "1"});
        }
        fenetre.show();
        fenetre.activateWindow();
        QApplication::setActiveWindow(&fenetre);
        grille->setFocus();
        (void)QTest::qWaitForWindowExposed(&fenetre);
    }
    // Parent of the button and the grid, which it deletes when the structure goes out of scope;
    // the two pointers below own nothing.
    QWidget fenetre;
    QPushButton* bouton;
    TStringGrid* grille;
};

// The middle of a cell in viewport coordinates, so mouse events aimed at it must be sent to the
// grid's viewport and not to the grid. The arguments are column then row, as in Cells, whereas the
// model's index takes row then column.
QPoint centre(const TStringGrid* g, int col, int row) {
    return g->visualRect(g->model()->index(row, col)).center();
}

} // namespace

// Every test except modeleConforme builds its own Fenetre, so no current cell, selection or scroll
// position carries over from one to the next. Positions are written as (column, row) points and
// selections as rectangles counted in cells.
class TestGrille : public QObject {
    Q_OBJECT
private slots:
    // One fixed style for all the tests: the frame and scroll bar sizes come from the style, and
    // the viewport width and the number of rows in a page depend on them.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Windows")); }

    // The tester listens to the model's signals and fails the test as soon as one breaks Qt's
    // model rules, so it has to be attached before the first change.
    void modeleConforme() {
        TStringGrid grille;
        QAbstractItemModelTester testeur(grille.modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        grille.EcrireEntete();
        for (int i = 0; i < 30; ++i) {
            grille.modele()->InsererLigne({"F" + std::to_string(i), "1", "2"});
        }
        // Removes the first row, one in the middle and the last, the places where row arithmetic
        // differs. The header and 30 lines make 31 rows, and three removals leave 28; row 0 can be
        // removed like the others.
        grille.modele()->SupprimerLigne(0);
        grille.modele()->SupprimerLigne(12);
        grille.modele()->SupprimerLigne(grille.tableau().RowCount() - 1);
        QCOMPARE(grille.model()->rowCount(), 28);
        QCOMPARE(grille.model()->columnCount(), 5);
    }

    void touches_data() {
        QTest::addColumn<QPoint>("depart"); // (column, row)
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QPoint>("courante");
        // In cells, not pixels: left column, top row, number of columns, number of rows.
        QTest::addColumn<QRect>("selection");

        const int aucun = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        auto cellule = [](int c, int r) {
            return QRect(c, r, 1, 1);
        };
        // 21 rows (the header and 20 lines); nine rows are wholly on view, so a page is eight rows.
        QTest::newRow("bas") << QPoint(0, 0) << int(Qt::Key_Down) << aucun << QPoint(0, 1) << cellule(0, 1);
        // The header row is an ordinary row for the keyboard: it can be current, and movement
        // stops there instead of wrapping to the last row.
        QTest::newRow("haut sur la rangée 0")
            << QPoint(2, 0) << int(Qt::Key_Up) << aucun << QPoint(2, 0) << cellule(2, 0);
        QTest::newRow("bas sur la dernière")
            << QPoint(1, 20) << int(Qt::Key_Down) << aucun << QPoint(1, 20) << cellule(1, 20);
        QTest::newRow("droite") << QPoint(0, 3) << int(Qt::Key_Right) << aucun << QPoint(1, 3) << cellule(1, 3);
        QTest::newRow("gauche en colonne 0")
            << QPoint(0, 3) << int(Qt::Key_Left) << aucun << QPoint(0, 3) << cellule(0, 3);
        QTest::newRow("droite en colonne 4")
            << QPoint(4, 3) << int(Qt::Key_Right) << aucun << QPoint(4, 3) << cellule(4, 3);
        QTest::newRow("début") << QPoint(3, 5) << int(Qt::Key_Home) << aucun << QPoint(0, 5) << cellule(0, 5);
        QTest::newRow("fin") << QPoint(1, 5) << int(Qt::Key_End) << aucun << QPoint(4, 5) << cellule(4, 5);
        QTest::newRow("ctrl début") << QPoint(3, 5) << int(Qt::Key_Home) << ctrl << QPoint(0, 0) << cellule(0, 0);
        QTest::newRow("ctrl fin") << QPoint(1, 5) << int(Qt::Key_End) << ctrl << QPoint(4, 20) << cellule(4, 20);
        QTest::newRow("page suivante") << QPoint(1, 0) << int(Qt::Key_PageDown) << aucun << QPoint(1, 8)
                                       << cellule(1, 8);
        // A page from row 15 would reach row 23, so the move is cut to the last row, 20.
        QTest::newRow("page suivante en fin")
            << QPoint(1, 15) << int(Qt::Key_PageDown) << aucun << QPoint(1, 20) << cellule(1, 20);
        QTest::newRow("page précédente") << QPoint(1, 12) << int(Qt::Key_PageUp) << aucun << QPoint(1, 4)
                                         << cellule(1, 4);
        // Rows 0 to 8 are on view when row 5 is current, so the expected row is the top one on
        // view.
        QTest::newRow("ctrl page précédente")
            << QPoint(2, 5) << int(Qt::Key_PageUp) << ctrl << QPoint(2, 0) << cellule(2, 0);
        // The last of the nine rows wholly on view, 0 to 8.
        QTest::newRow("ctrl page suivante")
            << QPoint(2, 0) << int(Qt::Key_PageDown) << ctrl << QPoint(2, 8) << cellule(2, 8);
        // Three columns are wholly on view, 0 to 2, and the fourth is cut by the right edge; the
        // expected column is the last whole one.
        QTest::newRow("ctrl droite") << QPoint(0, 0) << int(Qt::Key_Right) << ctrl << QPoint(2, 0) << cellule(2, 0);
        // Making column 4 current has scrolled the view to columns 2 to 4, so column 2 is the
        // first one on view.
        QTest::newRow("ctrl gauche") << QPoint(4, 0) << int(Qt::Key_Left) << ctrl << QPoint(2, 0) << cellule(2, 0);
        QTest::newRow("ctrl bas ne bouge que la vue")
            << QPoint(0, 0) << int(Qt::Key_Down) << ctrl << QPoint(0, 0) << cellule(0, 0);
        // With Shift, the keys move the current cell and the selection stretches from the starting
        // cell to it, unlike Shift+click, which leaves the current cell alone (see souris).
        QTest::newRow("maj bas") << QPoint(0, 0) << int(Qt::Key_Down) << shift << QPoint(0, 1) << QRect(0, 0, 1, 2);
        QTest::newRow("maj droite") << QPoint(1, 1) << int(Qt::Key_Right) << shift << QPoint(2, 1) << QRect(1, 1, 2, 1);
        // From (3, 2) to (4, 20): columns 3 and 4 make a width of 2, rows 2 to 20 a height of 19.
        QTest::newRow("maj ctrl fin") << QPoint(3, 2) << int(Qt::Key_End) << (ctrl | shift) << QPoint(4, 20)
                                      << QRect(3, 2, 2, 19);
        QTest::newRow("maj page suivante")
            << QPoint(0, 0) << int(Qt::Key_PageDown) << shift << QPoint(0, 8) << QRect(0, 0, 1, 9);
        // This row and the next two start on cell (1, 1), the one whose text touches() compares
        // before and after, so a key that opened an editor or typed into the cell would show.
        QTest::newRow("lettre") << QPoint(1, 1) << int(Qt::Key_A) << aucun << QPoint(1, 1) << cellule(1, 1);
        QTest::newRow("entrée") << QPoint(1, 1) << int(Qt::Key_Return) << aucun << QPoint(1, 1) << cellule(1, 1);
        QTest::newRow("F2") << QPoint(1, 1) << int(Qt::Key_F2) << aucun << QPoint(1, 1) << cellule(1, 1);
        QTest::newRow("tab") << QPoint(1, 1) << int(Qt::Key_Tab) << aucun << QPoint(1, 1) << cellule(1, 1);
        QTest::newRow("maj tab") << QPoint(1, 1) << int(Qt::Key_Backtab) << shift << QPoint(1, 1) << cellule(1, 1);
    }

    void touches() {
        QFETCH(QPoint, depart);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        Fenetre f(20);
        f.grille->setCelluleCourante(depart.x(), depart.y());
        const std::string avant = f.grille->tableau().Cells(1, 1);

        QTest::keyClick(f.grille, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));

        // Col() and Row() are checked here against the expected cell and further down against Qt's
        // currentIndex(), since the two descriptions of the current cell must stay in step.
        QTEST(QPoint(f.grille->Col(), f.grille->Row()), "courante");
        QTEST(f.grille->selectionCellules(), "selection");
        QCOMPARE(f.grille->tableau().Cells(1, 1), avant);
        // Tab and Shift+Tab are the window's: they take the focus to its next control.
        QCOMPARE(QApplication::focusWidget() == f.grille, touche != Qt::Key_Tab && touche != Qt::Key_Backtab);
        const QModelIndex courant = f.grille->currentIndex();
        QCOMPARE(QPoint(courant.column(), courant.row()), QPoint(f.grille->Col(), f.grille->Row()));
        // Ctrl+Down scrolls the view without moving the current cell, so row 0 leaves the view;
        // after the other keys the current cell must be wholly visible.
        if (!(touche == Qt::Key_Down && modificateurs == Qt::ControlModifier)) {
            QVERIFY(f.grille->viewport()->rect().contains(f.grille->visualRect(courant)));
        }
    }

    // The scroll bar counts rows, not pixels: a value of 1 means that one row has gone past the
    // top.
    void ctrlBasDefileLaVue() {
        Fenetre f(20);
        QTest::keyClick(f.grille, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(f.grille->verticalScrollBar()->value(), 1);
        QCOMPARE(f.grille->Row(), 0);
    }

    void souris() {
        Fenetre f(20);
        // The focus is moved away first, so that the click has to bring it back to the grid.
        f.bouton->setFocus();
        QTest::mouseClick(f.grille->viewport(), Qt::LeftButton, {}, centre(f.grille, 1, 2));
        QCOMPARE(QApplication::focusWidget(), f.grille);
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(1, 2));

        // Shift+click stretches the selection and keeps the current cell, so the row a removal takes.
        QTest::mouseClick(f.grille->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(f.grille, 2, 5));
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(1, 2));
        // Columns 1 to 2 and rows 2 to 5: two columns by four rows.
        QCOMPARE(f.grille->selectionCellules(), QRect(1, 2, 2, 4));

        // Right and middle buttons only take the focus.
        for (Qt::MouseButton bouton : {Qt::RightButton, Qt::MiddleButton}) {
            f.bouton->setFocus();
            QTest::mouseClick(f.grille->viewport(), bouton, {}, centre(f.grille, 0, 7));
            QCOMPARE(QApplication::focusWidget(), f.grille);
            QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(1, 2));
        }

        // A double click does nothing beyond its first press.
        QTest::mouseDClick(f.grille->viewport(), Qt::LeftButton, {}, centre(f.grille, 0, 3));
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(0, 3));
        QCOMPARE(f.grille->tableau().Cells(0, 3), std::string("Film 3"));

        // Clicking a cell of column 3 brings it wholly into view.
        QTest::mouseClick(f.grille->viewport(), Qt::LeftButton, {}, centre(f.grille, 3, 1));
        // The horizontal bar counts columns: hiding column 0 is enough to show columns 1 to 3
        // whole, 3 × 136 = 408 px in a viewport of 541.
        QCOMPARE(f.grille->horizontalScrollBar()->value(), 1);
    }

    // The header and two lines cover 75 px, so a click at y = 200 falls on the empty area below
    // them: it gives the grid the focus and leaves the current cell as it was.
    void clicHorsDesCellules() {
        Fenetre f(2);
        f.grille->setCelluleCourante(1, 1);
        f.bouton->setFocus();
        QTest::mouseClick(f.grille->viewport(), Qt::LeftButton, {}, QPoint(50, 200));
        QCOMPARE(QApplication::focusWidget(), f.grille);
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(1, 1));
    }

    void glisser() {
        Fenetre f(20);
        QWidget* vue = f.grille->viewport();
        QTest::mousePress(vue, Qt::LeftButton, {}, centre(f.grille, 0, 1));
        QTest::mouseMove(vue, centre(f.grille, 1, 3));
        // From (0, 1) to (1, 3): two columns by three rows. The current cell stays where the
        // button was pressed, during the drag and after the release.
        QCOMPARE(f.grille->selectionCellules(), QRect(0, 1, 2, 3));
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(0, 1));
        // Past the bottom edge the selection keeps growing and the view follows.
        QTest::mouseMove(vue, QPoint(centre(f.grille, 1, 3).x(), vue->height() + 10));
        // Scrolling goes on while the pointer is held still below the grid, hence the wait. Row 12
        // is well past the nine rows first on view, so it can only be reached if the view has
        // moved.
        QTRY_VERIFY(f.grille->selectionCellules().bottom() >= 12);
        QVERIFY(f.grille->verticalScrollBar()->value() > 0);
        QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(centre(f.grille, 1, 3).x(), vue->height() + 10));
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(0, 1));
    }

    // A wheel notch, 120 in Qt's units, moves the current cell by one row: 0, 1, 2, then back to
    // 1. The six rows all fit in the view, so there is nothing to scroll.
    void roulette() {
        Fenetre f(5);
        auto tourner = [&](int delta) {
            QWheelEvent e(QPointF(40, 40), f.grille->viewport()->mapToGlobal(QPointF(40, 40)), {}, QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.grille->viewport(), &e);
        };
        tourner(-120);
        tourner(-120);
        QCOMPARE(f.grille->Row(), 2);
        tourner(120);
        QCOMPARE(f.grille->Row(), 1);
    }

    void insertionSousLaRangeeCourante() {
        Fenetre f(3);
        f.grille->setCelluleCourante(1, 2);
        QTest::keyClick(f.grille, Qt::Key_Down, Qt::ShiftModifier); // a selection that the insertion shrinks
        // Shift+Down has made row 3 current; this goes back to row 2 before the insertion.
        f.grille->setCelluleCourante(1, 2, true);
        f.grille->modele()->InsererLigne({"Nouveau", "1", "2"});
        // The current cell keeps its place, not its line: row 2 stays current although "Film 2"
        // has moved down to row 3. Qt left to itself would move the current index along with the
        // line.
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(1, 2));
        QCOMPARE(f.grille->currentIndex(), f.grille->model()->index(2, 1));
        QCOMPARE(f.grille->selectionCellules(), QRect(1, 2, 1, 1));
        QCOMPARE(f.grille->model()->index(1, 0).data().toString(), QString("Nouveau"));
    }

    // The current row no longer exists after the removal, so the current cell moves up to the new
    // last row, 2, in the same column.
    void suppressionDeLaDerniereRangeeCourante() {
        Fenetre f(3);
        f.grille->setCelluleCourante(2, 3);
        f.grille->modele()->SupprimerLigne(3);
        QCOMPARE(QPoint(f.grille->Col(), f.grille->Row()), QPoint(2, 2));
        QCOMPARE(f.grille->currentIndex(), f.grille->model()->index(2, 2));
        QCOMPARE(f.grille->model()->rowCount(), 3);
    }

    // Rows go from the top, the middle and the end: the grid lays out exactly the rows left, 25 px each, and the
    // last one can still be reached and shown; its row header handles the removals itself, at a cost that does not
    // grow with the order.
    void rangeesApresSuppressions() {
        Fenetre f(20);
        const auto* entete = qobject_cast<const EnteteRangees*>(f.grille->verticalHeader());
        // The cast gives null if the grid has another kind of row header, and the test then stops
        // before calling it.
        QVERIFY(entete && entete->retraitRepris());
        // Each number applies to the rows left at that moment: 21 rows, then 20, then 19, where 18
        // is the last one, then 18. Seventeen remain.
        for (const int row : {10, 1, 18, 5}) {
            f.grille->modele()->SupprimerLigne(row);
        }
        const int rangees = f.grille->model()->rowCount();
        QCOMPARE(rangees, 17);
        QCOMPARE(f.grille->verticalHeader()->count(), rangees);
        QCOMPARE(f.grille->verticalHeader()->length(), rangees * (TStringGrid::HauteurRangee + TStringGrid::Trait));
        for (int row = 0; row < rangees; ++row) {
            // Each row starts where the previous one ends, so a removed row leaves no gap: row 16
            // starts at 400 px and the total length is 425.
            QCOMPARE(f.grille->verticalHeader()->sectionPosition(row),
                     row * (TStringGrid::HauteurRangee + TStringGrid::Trait));
        }
        QTest::keyClick(f.grille, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f.grille->Row(), rangees - 1);
        QVERIFY(f.grille->viewport()->rect().contains(f.grille->visualRect(f.grille->currentIndex())));
    }

    // The header and eight lines make nine rows, which just fit above the horizontal bar; the
    // tenth brings the vertical bar, and removing one takes it away. The bars are updated after
    // the change, hence the waits.
    void ascenseurVerticalADixRangees() {
        Fenetre f(8);
        QVERIFY(f.grille->horizontalScrollBar()->isVisible());
        QVERIFY(!f.grille->verticalScrollBar()->isVisible());
        f.grille->modele()->InsererLigne({"Neuvième", "", ""});
        QTRY_VERIFY(f.grille->verticalScrollBar()->isVisible());
        f.grille->modele()->SupprimerLigne(1);
        QTRY_VERIFY(!f.grille->verticalScrollBar()->isVisible());
    }

    // Under "Total", each line's amount, quantity times price, derived and never written into the table; the fifth
    // column stays empty.
    void colonneTotalEtCinquiemeColonne() {
        Fenetre f(4);
        for (int row = 0; row < 5; ++row) {
            // With four lines, row r holds the numbers 5 - r and 1, so row 1 shows 4,00 and row 4
            // shows 1,00. A no-break space stands before the euro sign.
            const QString montant = QString::number(5 - row) + ",00\u00A0€";
            QCOMPARE(f.grille->model()->index(row, 3).data().toString(), row == 0 ? QString("Total") : montant);
            QCOMPARE(f.grille->model()->index(row, 4).data().toString(), QString());
            // The table's own cell stays empty under the heading: the amount exists only in what
            // the model answers.
            QCOMPARE(f.grille->tableau().Cells(3, row), row == 0 ? std::string("Total") : std::string());
        }
        f.grille->setCelluleCourante(4, 2);
        QVERIFY(f.grille->viewport()->rect().contains(f.grille->visualRect(f.grille->currentIndex())));
    }

    // The sizes that the other tests' expectations rest on. A column is 135 px plus a 1 px line, a
    // row 24 plus 1. Four columns would need 544 px and the viewport has 541, which is why only
    // three are wholly on view.
    void mesures() {
        Fenetre f(1);
        QCOMPARE(f.grille->columnWidth(0), 136);
        QCOMPARE(f.grille->rowHeight(0), 25);
        QCOMPARE(f.grille->visualRect(f.grille->model()->index(0, 0)).size(), QSize(135, 24));
        QCOMPARE(f.grille->viewport()->width(), 541);
    }
};

QTEST_MAIN(TestGrille)
#include "test_grille.moc"
