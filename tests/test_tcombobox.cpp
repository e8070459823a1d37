// The removal list with a huge entry: the entry keeps its whole text, and the list, closed or open, draws and
// measures only its first characters, so two entries alike in those characters look alike, and two that differ in
// them do not.

#include "dessincellule.h"
#include "tcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// A list of two entries shown with the second one chosen.
std::unique_ptr<TComboBox> listeAvec(const QString& entree) {
    auto liste = std::make_unique<TComboBox>();
    liste->resize(300, 21);
    liste->addItem(QStringLiteral("Film 1 2"));
    liste->addItem(entree);
    liste->setCurrentIndex(1);
    liste->show();
    return liste;
}

QImage fermee(TComboBox& liste) {
    return liste.grab().toImage();
}

// One popup is open at a time.
QImage ouverte(TComboBox& liste) {
    liste.showPopup();
    if (!QTest::qWaitFor([&liste] { return liste.view()->isVisible(); })) {
        return {};
    }
    const QImage image = liste.view()->viewport()->grab().toImage();
    liste.hidePopup();
    return image;
}

} // namespace

class TestTComboBox : public QObject {
    Q_OBJECT

private slots:
    void longuesEntrees() {
        // Right-to-left entries: the list's left edge shows their ends, which differ beyond the characters drawn.
        const QString debut(DessinCellule::LongueurDessinee, QChar(u'א'));
        const QString immense = debut + QString(1'000'000, QChar(u'ב'));
        const auto avecImmense = listeAvec(immense);
        const auto avecLongue = listeAvec(debut + QString(500, QChar(u'ג')));
        // Another beginning, within the characters drawn: what the list draws of its entries shows.
        const auto autreDebut = listeAvec(QString(DessinCellule::LongueurDessinee, QChar(u'ד')) + QString(500, u'ג'));
        for (TComboBox* liste : {avecImmense.get(), avecLongue.get(), autreDebut.get()}) {
            QVERIFY(QTest::qWaitForWindowExposed(liste));
        }
        QCOMPARE(avecImmense->itemText(1), immense);
        QCOMPARE(avecImmense->itemData(1, Qt::DisplayRole).toString(), immense);
        QCOMPARE(fermee(*avecImmense), fermee(*avecLongue));
        QVERIFY(fermee(*autreDebut) != fermee(*avecLongue));

        const QImage ouverteImmense = ouverte(*avecImmense);
        QVERIFY(!ouverteImmense.isNull());
        QCOMPARE(ouverteImmense, ouverte(*avecLongue));
        QVERIFY(ouverte(*autreDebut) != ouverteImmense);
        QCOMPARE(avecImmense->itemText(1), immense);

        // Measured on the same characters too.
        const QStyleOptionViewItem option;
        QCOMPARE(avecImmense->itemDelegate()->sizeHint(option, avecImmense->model()->index(1, 0)),
                 avecLongue->itemDelegate()->sizeHint(option, avecLongue->model()->index(1, 0)));
    }
};

QTEST_MAIN(TestTComboBox)
#include "test_tcombobox.moc"
