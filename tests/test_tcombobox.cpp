// The removal list with a huge entry: the entry keeps its whole text, and the list, closed or open, draws and
// measures only its first characters, so two entries alike in those characters look alike.

#include "dessincellule.h"
#include "tcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

class TestTComboBox : public QObject {
    Q_OBJECT

private slots:
    void longuesEntrees() {
        // Right-to-left entries: the list's left edge shows their ends, which differ beyond the characters drawn.
        const QString debut(DessinCellule::LongueurDessinee, QChar(u'א'));
        const QString immense = debut + QString(1'000'000, QChar(u'ב'));
        const QString longue = debut + QString(500, QChar(u'ג'));
        TComboBox avecImmense;
        TComboBox avecLongue;
        for (TComboBox* liste : {&avecImmense, &avecLongue}) {
            liste->resize(300, 21);
            liste->addItem(QStringLiteral("Film 1 2"));
            liste->addItem(liste == &avecImmense ? immense : longue);
            liste->setCurrentIndex(1);
            liste->show();
            QVERIFY(QTest::qWaitForWindowExposed(liste));
        }
        QCOMPARE(avecImmense.itemText(1), immense);
        QCOMPARE(avecImmense.itemData(1, Qt::DisplayRole).toString(), immense);
        QCOMPARE(avecImmense.grab().toImage(), avecLongue.grab().toImage());

        // One popup is open at a time.
        QList<QImage> ouvertes;
        for (TComboBox* liste : {&avecImmense, &avecLongue}) {
            liste->showPopup();
            QTRY_VERIFY(liste->view()->isVisible());
            ouvertes << liste->view()->viewport()->grab().toImage();
            liste->hidePopup();
        }
        QCOMPARE(ouvertes.at(0), ouvertes.at(1));
        QCOMPARE(avecImmense.itemText(1), immense);

        // Measured on the same characters too.
        const QStyleOptionViewItem option;
        QCOMPARE(avecImmense.itemDelegate()->sizeHint(option, avecImmense.model()->index(1, 0)),
                 avecLongue.itemDelegate()->sizeHint(option, avecLongue.model()->index(1, 0)));
    }
};

QTEST_MAIN(TestTComboBox)
#include "test_tcombobox.moc"
