// A stack of silver optical discs seen from above at an angle, and two loose discs in front of it.
#include "dessins.h"
#include "outils.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr QSize taille(200, 200);

// A disc lying flat, seen at an angle: a circle squashed by `aplatissement`, tilted by `rotation` degrees.
struct Disque {
    QPointF centre;
    double rayon;
    // 1 gives a full circle, smaller values a flatter view. It must not be 0: peindreFace()
    // divides by it.
    double aplatissement;
    double rotation;
};

// The last call applies first: the disc is squashed, then tilted, then put in place. With a
// flattening of 0.4, a tilt of -8 and the centre (62, 160), the point (0, 50) becomes (0, 20),
// then about (2.8, 19.8), and ends at (64.8, 179.8).
QTransform repere(const Disque& d) {
    QTransform t;
    t.translate(d.centre.x(), d.centre.y());
    t.rotate(d.rotation);
    t.scale(1, d.aplatissement);
    return t;
}

// The disc's edge: a thin band below its face.
void peindreTranche(QPainter& p, const Disque& d, double epaisseur) {
    QPainterPath bord;
    const QTransform t = repere(d);
    QPainterPath haut;
    haut.addEllipse(QPointF(0, 0), d.rayon, d.rayon);
    const QPainterPath face = t.map(haut);
    QTransform bas = t;
    // Multiplied on the right, the shift comes after the disc's own frame: the edge drops straight
    // down by its full thickness, neither squashed nor tilted.
    bas = bas * QTransform::fromTranslate(0, epaisseur);
    // Only what sticks out below the face remains, a crescent, so the face can be painted
    // separately.
    bord = bas.map(haut).united(face).subtracted(face);
    // Runs across the disc in picture coordinates, from its leftmost to its rightmost point when
    // it is not tilted.
    QLinearGradient argent(d.centre.x() - d.rayon, 0, d.centre.x() + d.rayon, 0);
    argent.setColorAt(0, QColor(150, 152, 160));
    argent.setColorAt(0.3, QColor(235, 236, 240));
    argent.setColorAt(0.7, QColor(180, 182, 190));
    argent.setColorAt(1, QColor(120, 122, 130));
    p.setPen(QPen(QColor(95, 97, 105), 0.5));
    p.setBrush(argent);
    p.drawPath(bord);
}

void peindreFace(QPainter& p, const Disque& d, double angleReflet) {
    p.save();
    p.setTransform(repere(d), true);
    const double r = d.rayon;
    // Silver with the rainbow sheen of the data side.
    QConicalGradient reflet(QPointF(0, 0), angleReflet);
    // The first and last colours are equal, so the sweep closes without a seam. A change in their
    // number must be carried to the loop and its divisor.
    const QColor teintes[] = {QColor(238, 240, 246), QColor(200, 205, 215), QColor(236, 214, 236),
                              QColor(250, 250, 252), QColor(206, 232, 240), QColor(180, 186, 198),
                              QColor(246, 240, 206), QColor(226, 228, 236), QColor(238, 240, 246)};
    for (int i = 0; i < 9; ++i)
        reflet.setColorAt(i / 8.0, teintes[i]);
    QPainterPath face;
    face.addEllipse(QPointF(0, 0), r, r);
    // A second circle inside the first: the path's default odd-even fill leaves the hole open.
    face.addEllipse(QPointF(0, 0), 0.12 * r, 0.12 * r);
    // The frame squashes the pen as well. At a flattening of 0.36 it is 2.2 wide here, which comes
    // back to 0.8 at the front and back of the disc and stays thicker at the sides.
    p.setPen(QPen(QColor(110, 112, 122), 0.8 / d.aplatissement));
    p.setBrush(reflet);
    p.drawPath(face);
    // Clear plastic ring around the hole.
    p.setPen(QPen(QColor(150, 155, 165, 160), 0.6));
    p.setBrush(QColor(235, 238, 242, 200));
    QPainterPath anneau;
    anneau.addEllipse(QPointF(0, 0), 0.32 * r, 0.32 * r);
    anneau.addEllipse(QPointF(0, 0), 0.12 * r, 0.12 * r);
    p.drawPath(anneau);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.drawEllipse(QPointF(0, 0), 0.24 * r, 0.24 * r);
    // Light sweeping across the face.
    QLinearGradient eclat(-r, -r, r, r);
    // Clear before 0.25 and after 0.55, the gradient leaves one slanting band. Filling `face`
    // again keeps it out of the hole.
    eclat.setColorAt(0.25, QColor(255, 255, 255, 0));
    eclat.setColorAt(0.42, QColor(255, 255, 255, 150));
    eclat.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(eclat);
    p.drawPath(face);
    p.restore();
}

void peindrePile(QPainter& p) {
    const int nombre = 13;
    const double epaisseur = 3.2;
    const QPointF base(112, 118);
    // From the bottom up, edges only, since just the top face is seen. Each disc is raised by
    // exactly one thickness, so the crescents meet without gaps; centres go from y = 118 to 79.6.
    for (int i = 0; i < nombre; ++i) {
        const Disque d{base - QPointF(0, i * epaisseur), 68, 0.36, 0};
        peindreTranche(p, d, epaisseur);
    }
    // Half a unit above the highest edge, so that the face overlaps the seam.
    const Disque dessus{base - QPointF(0, (nombre - 1) * epaisseur + 0.5), 68, 0.36, 0};
    peindreFace(p, dessus, 20);
    // The hole goes down through the whole stack.
    p.save();
    p.setTransform(repere(dessus), true);
    // Slightly more than the face's hole, 0.12 * 68 = 8.16, so that no pale line remains around
    // it.
    QRadialGradient trou(QPointF(0, 0), 8.2);
    trou.setColorAt(0, QColor(90, 92, 100));
    trou.setColorAt(1, QColor(150, 152, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(trou);
    p.drawEllipse(QPointF(0, 0), 8.2, 8.2);
    p.restore();
}

void peindreDisqueSeul(QPainter& p, const Disque& d, double angleReflet) {
    // Edge before face, so the face's outline covers the join.
    peindreTranche(p, d, 2.2);
    peindreFace(p, d, angleReflet);
}

} // namespace

QImage dessinerInsertion(int densite) {
    const Disque gauche{QPointF(62, 160), 50, 0.4, -8};
    const Disque droit{QPointF(140, 158), 46, 0.62, 18};
    QImage image = dessinerSurechantillonne(taille, densite, 6, Qt::white, [&](QPainter& p) {
        // The group a little larger and higher, centred in the square.
        p.translate(100, 100);
        // Together with the moves around it, this enlarges the group about (100, 118), which lands
        // on the picture's centre, (100, 100).
        p.scale(1.04, 1.04);
        p.translate(-100, -118);
        peindreOmbre(p, taille, densite, 8, 0.3, [](QPainter& q) { q.drawEllipse(QPointF(118, 124), 70, 26); });
        // Over its own shadow but before the loose discs' shadows, which can then fall on it.
        peindrePile(p);
        peindreOmbre(p, taille, densite, 6, 0.3, [&](QPainter& q) {
            q.setTransform(repere(gauche) * QTransform::fromTranslate(3, 6), true);
            q.drawEllipse(QPointF(0, 0), gauche.rayon, gauche.rayon);
            q.resetTransform();
            q.setTransform(repere(droit) * QTransform::fromTranslate(3, 6), true);
            q.drawEllipse(QPointF(0, 0), droit.rayon, droit.rayon);
        });
        peindreDisqueSeul(p, gauche, 200);
        // Last, as the two discs' extents overlap and this one lies on top.
        peindreDisqueSeul(p, droit, 110);
    });
    blanchir(image, 252);
    return image;
}
