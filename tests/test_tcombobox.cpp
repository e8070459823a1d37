// The removal list with a huge entry: the entry keeps its whole text, and the list, closed or open, shows it just as
// it shows any entry too long for it (the list draws only the first characters of an entry).

#include "dessincellule.h"
#include "tcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

class TestTComboBox : public QObject {
    Q_OBJECT

private slots:
    void longuesEntrees() {
        const QString immense(1'000'000, QChar(u'é'));
        const QString longue(DessinCellule::LongueurDessinee + 500, QChar(u'é'));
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
    }
};

QTEST_MAIN(TestTComboBox)
#include "test_tcombobox.moc"
