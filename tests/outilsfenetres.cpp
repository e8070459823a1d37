/*
 * Scrolls a window's area to its middle and reads that position back, and owns each test's window
 * set from init() until cleanup() or an earlier detruireFenetres().
 */
#include "outilsfenetres.h"

#include <QScrollArea>
#include <QScrollBar>

namespace outils {

bool defilementAMiChemin(TForm* fenetre) {
    fenetre->resize(300, 200);
    QScrollArea* zone = fenetre->zoneDefilement();
    if (!QTest::qWaitFor([zone] {
            // With a maximum of 4 the half-way value is 2, so a key could move the bar either way.
            return zone->horizontalScrollBar()->maximum() >= 4 && zone->verticalScrollBar()->maximum() >= 4;
        })) {
        return false;
    }
    for (QScrollBar* barre : {zone->horizontalScrollBar(), zone->verticalScrollBar()}) {
        barre->setValue(barre->maximum() / 2);
    }
    return true;
}

QPoint positionDefilement(const TForm* fenetre) {
    const QScrollArea* zone = fenetre->zoneDefilement();
    return {zone->horizontalScrollBar()->value(), zone->verticalScrollBar()->value()};
}

void TestFenetres::init() {
    m_ensemble = std::make_unique<EnsembleFenetres>(*TApplication::instance());
}

void TestFenetres::cleanup() {
    // Has no effect after detruireFenetres(), which already emptied the pointer.
    m_ensemble.reset();
}

EnsembleFenetres& TestFenetres::ensemble() const {
    if (!m_ensemble) {
        qFatal("no window set: it was destroyed");
    }
    return *m_ensemble;
}

void TestFenetres::detruireFenetres() {
    m_ensemble.reset();
}

} // namespace outils
