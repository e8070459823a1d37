// A black clapperboard, a pale violet film reel in front of it, and a golden film strip winding across.
#include "dessins.h"
#include "outils.h"
#include "pellicule.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Positions are in these units, whatever the density. The clapperboard has its own tilted frame on
// top of them, while the reel and the strip are placed in them directly.
constexpr QSize taille(450, 406);

// The clapperboard, in its own frame: the slate from (0, 0) to (238, 176), the sticks above it.
constexpr QPointF placeClap(184, 158);
// Degrees. In Qt's y-down space a negative angle turns counterclockwise, so the right end of the
// board rises: the slate's corner (238, 0) lands near (420.7, 133.1) instead of (422, 158).
constexpr double penteClap = -6;
constexpr QRectF ardoise(0, 0, 238, 176);
constexpr double hauteurBaton = 34;
// Added to the board's own tilt: the upper stick ends up at -21 degrees in the picture.
constexpr double ouverture = -15;

// QTransform applies the last call first: a point is tilted about the slate's top left corner,
// then moved to placeClap. Swapping the calls would swing the whole board around the picture's
// origin.
QTransform repereClap() {
    QTransform t;
    t.translate(placeClap.x(), placeClap.y());
    t.rotate(penteClap);
    return t;
}

QTransform repereBras() {
    // The upper stick turns about its hinge, at the top left of the lower stick.
    QTransform t;
    // Read from the last call up: the stick is raised so that its bottom left corner sits on the
    // origin, turned there, then raised onto the lower stick. That corner, (0, 34) in the stick's
    // frame, goes to (0, 0), stays there through the rotation and ends at (0, -34), so the hinge
    // holds still at any opening.
    t.translate(0, -hauteurBaton);
    t.rotate(ouverture);
    t.translate(0, -hauteurBaton);
    // The left factor applies first, so the stick opens within the board's frame and then follows
    // the board's tilt.
    return t * repereClap();
}

// Paints a stick from (0, 0) in the painter's current frame. It leaves its own pen and brush
// behind, which is why peindreClap wraps its calls in save and restore.
void peindreBaton(QPainter& p, bool sensInverse) {
    const QRectF baton(0, 0, ardoise.width(), hauteurBaton);
    QPainterPath forme;
    forme.addRoundedRect(baton, 3, 3);
    p.save();
    // The stripes below overrun the stick on both sides; this clip trims them to its rounded
    // outline.
    p.setClipPath(forme);
    p.fillRect(baton, QColor(18, 18, 20));
    const double pas = 36;
    const double pente = sensInverse ? -18 : 18;
    // A step of two widths leaves a dark gap as wide as each white stripe. Starting at -40 and
    // running 40 past the end fills the corners whichever way the stripes lean: with a slant of
    // 18, the first one reaches x = 14 at the bottom; with -18, the one at 248 comes back to x =
    // 230 there.
    for (double x = -40; x < baton.width() + 40; x += 2 * pas) {
        QPainterPath bande;
        bande.moveTo(x, 0);
        bande.lineTo(x + pas, 0);
        bande.lineTo(x + pas + pente, hauteurBaton);
        bande.lineTo(x + pente, hauteurBaton);
        bande.closeSubpath();
        QLinearGradient blanc(0, 0, 0, hauteurBaton);
        blanc.setColorAt(0, QColor(255, 255, 255));
        blanc.setColorAt(1, QColor(205, 205, 210));
        p.fillPath(bande, blanc);
    }
    // Laid over dark and white stripes alike, so that the stick looks rounded as one piece.
    QLinearGradient relief(0, 0, 0, hauteurBaton);
    relief.setColorAt(0, QColor(255, 255, 255, 70));
    relief.setColorAt(0.45, QColor(255, 255, 255, 0));
    relief.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(baton, relief);
    // The clip goes before the outline is drawn, otherwise the outer half of the line would be cut
    // away.
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forme);
}

void peindreClap(QPainter& p) {
    p.save();
    // The true argument combines the frame with the painter's transform instead of replacing it,
    // so scaling already set on the painter is kept.
    p.setTransform(repereClap(), true);
    QPainterPath corps;
    corps.addRoundedRect(ardoise, 6, 6);
    QLinearGradient noir(0, 0, ardoise.width(), ardoise.height());
    noir.setColorAt(0, QColor(62, 62, 66));
    noir.setColorAt(0.5, QColor(30, 30, 33));
    noir.setColorAt(1, QColor(12, 12, 14));
    p.setPen(QPen(QColor(0, 0, 0), 1.6));
    p.setBrush(noir);
    p.drawPath(corps);
    // Chalk lines dividing the slate, as on a real one.
    p.setPen(QPen(QColor(235, 235, 235, 210), 2.2, Qt::SolidLine, Qt::RoundCap));
    const double w = ardoise.width();
    const double h = ardoise.height();
    p.drawLine(QPointF(14, 0.34 * h), QPointF(w - 14, 0.34 * h));
    p.drawLine(QPointF(14, 0.65 * h), QPointF(w - 14, 0.65 * h));
    p.drawLine(QPointF(0.36 * w, 0.34 * h), QPointF(0.36 * w, 0.65 * h));
    p.drawLine(QPointF(0.68 * w, 0.34 * h), QPointF(0.68 * w, 0.65 * h));
    p.drawLine(QPointF(0.5 * w, 0.65 * h), QPointF(0.5 * w, h - 12));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    p.drawLine(QPointF(5, 3), QPointF(w - 5, 3));

    // Still in the slate's frame: the lower stick rests directly on its top edge.
    p.translate(0, -hauteurBaton);
    peindreBaton(p, false);
    p.restore();

    p.save();
    p.setTransform(repereBras(), true);
    peindreBaton(p, true);
    p.restore();

    // The hinge.
    const QPointF charniere = repereClap().map(QPointF(8, -hauteurBaton));
    // The painter is back in picture coordinates here, so the centre was mapped by hand: (8, -34)
    // on the board becomes about (188.4, 123.3). The gradient's centre is shifted up and left to
    // put the highlight there.
    QRadialGradient metal(charniere - QPointF(2, 2), 8);
    metal.setColorAt(0, QColor(250, 250, 250));
    metal.setColorAt(1, QColor(110, 110, 115));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(metal);
    p.drawEllipse(charniere, 6, 6);
}

// The outline used for the shadow, in picture coordinates. The wedge between the two sticks is not
// part of it, so the shadow shows the board open.
QPainterPath silhouetteClap() {
    QPainterPath corps;
    // Stretched upwards by one stick height, the slate's rectangle takes in the lower stick too.
    corps.addRoundedRect(ardoise.adjusted(0, -hauteurBaton, 0, 0), 6, 6);
    QPainterPath bras;
    bras.addRect(0, 0, ardoise.width(), hauteurBaton);
    return repereClap().map(corps).united(repereBras().map(bras));
}

// The reel, seen from the front.
constexpr QPointF centreBobine(142, 262);
constexpr double rayonBobine = 116;
// The windows reach from 36 to 90 units from the centre (63 less or plus 27), so the wound film
// stops inside them and a band of back flange shows beyond it.
constexpr double rayonFilm = 80;
constexpr int nombreFenetres = 6;

QPainterPath fenetres() {
    QPainterPath f;
    for (int i = 0; i < nombreFenetres; ++i) {
        // Starts at the top, since y points down, and goes round by 60 degrees. Neighbouring
        // centres are 63 apart for a diameter of 54, so the windows never touch.
        const double a = std::numbers::pi * (-0.5 + 2.0 * i / nombreFenetres);
        const QPointF c = centreBobine + QPointF(std::cos(a), std::sin(a)) * 63;
        f.addEllipse(c, 27, 27);
    }
    return f;
}

void peindreBobine(QPainter& p) {
    const QColor violet(214, 198, 240);
    const QColor violetFonce(150, 128, 196);
    // Back flange and the flange's thickness.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 100, 168));
    // Shifted down and right, it shows past the front flange as a crescent, which gives the reel
    // its thickness.
    p.drawEllipse(centreBobine + QPointF(5, 6), rayonBobine, rayonBobine);
    // The film wound on the hub, seen through the windows, over the back flange.
    QPainterPath disque;
    disque.addEllipse(centreBobine, rayonBobine, rayonBobine);
    QPainterPath flasque = disque.subtracted(fenetres());
    p.save();
    // Everything up to the matching restore shows through the windows only.
    p.setClipPath(fenetres());
    QRadialGradient fond(centreBobine, rayonBobine);
    fond.setColorAt(0, QColor(170, 150, 210));
    fond.setColorAt(1, QColor(130, 110, 178));
    p.setBrush(fond);
    p.drawEllipse(centreBobine, rayonBobine, rayonBobine);
    QRadialGradient film(centreBobine, rayonFilm);
    film.setColorAt(0, QColor(60, 48, 40));
    film.setColorAt(0.9, QColor(38, 30, 26));
    film.setColorAt(1, QColor(20, 16, 14));
    p.setBrush(film);
    p.drawEllipse(centreBobine, rayonFilm, rayonFilm);
    p.setBrush(Qt::NoBrush);
    // Turns of film, at radii from 30 to 79.5. The first two are hidden, as the windows begin at
    // 36.
    for (double r = 30; r < rayonFilm; r += 4.5) {
        p.setPen(QPen(QColor(120, 100, 80, 60), 0.8));
        p.drawEllipse(centreBobine, r, r);
    }
    // Shade inside the windows, cast by the front flange.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The disc less the shifted windows, clipped by the unshifted ones, leaves a dark crescent at
    // the top left of each window.
    p.drawPath(disque.subtracted(fenetres().translated(3, 4)));
    p.restore();

    QLinearGradient face(centreBobine - QPointF(rayonBobine, rayonBobine),
                         centreBobine + QPointF(rayonBobine, rayonBobine));
    face.setColorAt(0, QColor(240, 233, 252));
    face.setColorAt(0.45, violet);
    face.setColorAt(1, violetFonce);
    p.setPen(QPen(QColor(110, 90, 160), 1.4));
    p.setBrush(face);
    p.drawPath(flasque);
    // Raised rim and ring pressed into the flange.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.0));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: this
    // one runs from 40 to 190 degrees, over the top left.
    p.drawArc(QRectF(centreBobine - QPointF(rayonBobine - 4, rayonBobine - 4), QSizeF(2, 2) * (rayonBobine - 4)),
              40 * 16, 150 * 16);
    p.setPen(QPen(QColor(120, 100, 170, 120), 1.6));
    p.drawEllipse(centreBobine, rayonBobine - 9, rayonBobine - 9);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
    p.drawEllipse(centreBobine + QPointF(0.8, 1), rayonBobine - 9, rayonBobine - 9);
    // Window edges: light on the far side, dark on the near side.
    for (int i = 0; i < nombreFenetres; ++i) {
        // Same centres and radius as in fenetres(); change them together, or the edges part from
        // the holes.
        const double a = std::numbers::pi * (-0.5 + 2.0 * i / nombreFenetres);
        const QPointF c = centreBobine + QPointF(std::cos(a), std::sin(a)) * 63;
        const QRectF cadre(c - QPointF(27, 27), QSizeF(54, 54));
        p.setPen(QPen(QColor(90, 70, 140), 1.6));
        // From 30 to 210 degrees, then from 210 to 390: the two halves close the circle.
        p.drawArc(cadre, 30 * 16, 180 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
        p.drawArc(cadre, 210 * 16, 180 * 16);
    }
    // The hub.
    QRadialGradient moyeu(centreBobine - QPointF(6, 6), 26);
    moyeu.setColorAt(0, QColor(250, 246, 255));
    moyeu.setColorAt(1, QColor(170, 150, 210));
    p.setPen(QPen(QColor(110, 90, 160), 1.4));
    p.setBrush(moyeu);
    p.drawEllipse(centreBobine, 21, 21);
    // The square hole that takes the projector's spindle.
    const QRectF carre(centreBobine - QPointF(6, 6), QSizeF(12, 12));
    QLinearGradient creux(carre.topLeft(), carre.bottomRight());
    creux.setColorAt(0, QColor(40, 32, 60));
    creux.setColorAt(1, QColor(95, 82, 125));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.setBrush(creux);
    p.drawRoundedRect(carre, 2, 2);
}

// The golden strip, from the left edge across to the clapperboard's far side, turning over on its way.
Ruban rubanDore() {
    return construireRuban(
        [](double t) {
            // x runs from -70, outside the picture, to 430. The centre line starts near y = 339
            // and ends near 211, rising with a wave on top.
            const double x = -70 + 500 * t;
            const double y = 370 - 0.36 * (x + 70) + 34 * std::sin(x / 62.0);
            const double z = 40 * std::sin(x / 80.0);
            return QVector3D(float(x), float(y), float(z));
        },
        [](double t) {
            // The width direction rocks by up to 1.05 radians either way, 1.3 times along the
            // strip. Its y part thus stays above 0.49, while its z part changes sign and shows the
            // strip tilting one way, then the other.
            const double phi = 1.05 * std::sin(2 * std::numbers::pi * (1.3 * t + 0.1));
            return QVector3D(float(0.25 * std::sin(phi)), float(std::cos(phi)), float(std::sin(phi)));
        },
        46, 0.4);
}

// The frame number is ignored: all frames look alike. The weights add up to 1, so x and y between
// 0 and 1 keep the mix in that range.
QColor imageDoree(int, double x, double y) {
    return melange(QColor(250, 222, 140), QColor(226, 178, 70), 0.6 * y + 0.4 * x);
}

} // namespace

QImage dessinerBienvenue(int densite) {
    Pellicule film;
    // The same width as the one rubanDore() gives the strip; the two must agree.
    film.largeur = 46;
    film.support = QColor(196, 142, 36);
    film.vue = imageDoree;
    film.decalage = 5;
    Eclairage eclairage;
    eclairage.ambiante = 0.55;
    eclairage.diffuse = 0.55;
    eclairage.speculaire = 0.7;
    eclairage.brillance = 14;
    const Ruban ruban = rubanDore();
    const Projection vue = projectionOrthogonale(QPointF(0, 0));
    QImage image = dessinerSurechantillonne(taille, densite, 4, Qt::white, [&](QPainter& p) {
        // Back to front, each shadow just before its object, so that it falls on what is already
        // painted: the reel's on the clapperboard, the strip's on both.
        peindreOmbre(p, taille, densite, 12, 0.35, [](QPainter& q) { q.drawPath(silhouetteClap().translated(7, 9)); });
        peindreClap(p);
        peindreOmbre(p, taille, densite, 12, 0.4,
                     [](QPainter& q) { q.drawEllipse(centreBobine + QPointF(9, 11), rayonBobine, rayonBobine); });
        peindreBobine(p);
        peindreOmbre(p, taille, densite, 8, 0.3,
                     [&](QPainter& q) { peindreSilhouette(q, ruban, vue, QPointF(0.05, 0.1), -80); });
        peindreRuban(p, ruban, teintePellicule(film), eclairage, vue);
    });
    blanchir(image, 252);
    return image;
}
