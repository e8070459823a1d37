/*
 * Chooses the monitor a frame belongs to and computes corners that keep the frame on it. The other
 * lookups build on the choice made by de(), and dedans() does the final clamping. Nothing is kept
 * between calls, so the screens are read from Qt afresh each time.
 */
#include "moniteurs.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace moniteurs {

QList<QRect> duBureau() {
    QList<QRect> rectangles;
    if (const QScreen* primaire = QGuiApplication::primaryScreen()) {
        rectangles << primaire->geometry();
        for (const QScreen* ecran : primaire->virtualSiblings()) {
            // virtualSiblings() includes the primary screen itself, already listed first.
            if (ecran != primaire) {
                rectangles << ecran->geometry();
            }
        }
    }
    return rectangles;
}

QScreen* ecranDe(const QRect& cadre) {
    const QRect moniteur = de(cadre, duBureau());
    const auto ecrans = QGuiApplication::screens();
    const auto trouve =
        std::find_if(ecrans.cbegin(), ecrans.cend(), [&](const QScreen* e) { return e->geometry() == moniteur; });
    return trouve != ecrans.cend() ? *trouve : QGuiApplication::primaryScreen();
}

QRect de(const QRect& cadre, const QList<QRect>& moniteurs) {
    for (const QRect& moniteur : moniteurs) {
        if (moniteur.contains(cadre.center())) {
            return moniteur;
        }
    }
    QRect plusGrand;
    qint64 aireMax = 0;
    for (const QRect& moniteur : moniteurs) {
        const QRect commun = moniteur.intersected(cadre);
        // Widened before multiplying so that the area cannot overflow int; on a tie the earlier
        // monitor stays.
        if (const qint64 aire = qint64(commun.width()) * commun.height(); !commun.isEmpty() && aire > aireMax) {
            aireMax = aire;
            plusGrand = moniteur;
        }
    }
    return aireMax > 0 ? plusGrand : moniteurs.value(0);
}

QRect zoneDeTravail(const QRect& cadre) {
    const QScreen* ecran = ecranDe(cadre);
    return ecran ? ecran->availableGeometry() : QRect();
}

QPoint dedans(const QRect& cadre, const QRect& zone) {
    // right() is the last column inside, hence the + 1: in a zone spanning 0 to 1919, a frame 800
    // wide stops at x = 1120. The outer max lets the left and top edges win.
    return {std::max(zone.left(), std::min(cadre.x(), zone.right() + 1 - cadre.width())),
            std::max(zone.top(), std::min(cadre.y(), zone.bottom() + 1 - cadre.height()))};
}

QPoint placeAupresDe(const QRect& cadre, const QRect& active, const QList<QRect>& moniteurs) {
    const QRect origine = de(cadre, moniteurs);
    const QRect cible = de(active, moniteurs);
    if (origine == cible) {
        return cadre.topLeft();
    }
    // From a monitor at x = 0 to one at 1920, a frame at 100 moves to 2020 before clamping.
    return dedans(cadre.translated(cible.topLeft() - origine.topLeft()), cible);
}

} // namespace moniteurs
