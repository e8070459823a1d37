// The program's icon: a blue film reel with the end of its film unrolled, readable down to 16 pixels. One list of
// shapes is both written as SVG and painted into the PNG files.
#include "icone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// One filled and outlined shape; all measures on a 256 grid.
struct Trace {
    // May hold several subpaths. Both outputs fill it by the odd-even rule, so a subpath inside
    // another one is a hole.
    QPainterPath forme;
    QPointF debut, fin; // the fill's gradient runs from `debut` to `fin`
    QColor couleurDebut, couleurFin;
    // Ignored when `epaisseur` is 0.
    QColor contour;
    // The outline is centred on the path, half of it outside; 0 means no outline in either output.
    double epaisseur = 0;
    // When false, the gradient's ends and colours are not used.
    bool rempli = true;
};

const QColor bleuClair(120, 170, 240);
const QColor bleuFonce(22, 70, 150);
const QColor bleuNuit(12, 38, 88);
const QColor moyeuClair(236, 242, 252);
const QColor moyeuFonce(170, 190, 220);
const QColor filmClair(70, 70, 80);
const QColor filmFonce(22, 22, 28);
const QColor imageClaire(255, 214, 120);
const QColor imageFoncee(230, 150, 50);

QPainterPath cercle(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// The reel centred on `c`, of outer radius `r`, with `fenetres` round windows.
void bobine(std::vector<Trace>& traces, QPointF c, double r, int fenetres, bool avecMoyeu) {
    // The hubless reel is the one for small sizes, hence its much thicker rim: at 16 pixels, 0.19
    // * 118 = 22.4 units still make 1.4 pixels.
    const double bord = avecMoyeu ? r * 0.086 : r * 0.19;
    // Drawn in by half the outline, so that the outline's outer edge falls exactly on `r`: for r =
    // 100, 95.7 + 4.3.
    QPainterPath flasque = cercle(c, r - bord / 2);
    // With a hub and r = 100, the windows span 28 to 82 from the centre, clear of the hub at 19
    // and of the rim's inner edge at 91.4. Five of them have centres about 64.7 apart, which
    // leaves some 2 units between their outlines.
    const double distance = r * (avecMoyeu ? 0.55 : 0.53);
    const double rayonFenetre = r * (avecMoyeu ? 0.27 : 0.29);
    // The first window is at the top, except with four: an eighth of a turn sets those on the
    // diagonals.
    const double depart = -std::numbers::pi / 2 + (fenetres == 4 ? std::numbers::pi / 4 : 0);
    for (int i = 0; i < fenetres; ++i) {
        const double a = depart + 2 * std::numbers::pi * i / fenetres;
        flasque = flasque.subtracted(cercle(c + QPointF(std::cos(a), std::sin(a)) * distance, rayonFenetre));
    }
    const QPointF diagonale(r, r);
    if (avecMoyeu) {
        traces.push_back({flasque, c - diagonale, c + diagonale, bleuClair, bleuFonce, bleuNuit, bord});
        // The hub's hole is cut out of its path, so whatever lies behind the icon shows through.
        const QPainterPath moyeu = cercle(c, r * 0.19).subtracted(cercle(c, r * 0.078));
        traces.push_back({moyeu, c - diagonale * 0.2, c + diagonale * 0.2, moyeuClair, moyeuFonce, bleuNuit, bord / 2});
    } else {
        // Outlined windows would close up at small sizes: only the rim is outlined.
        traces.push_back({flasque, c - diagonale, c + diagonale, bleuClair, bleuFonce, QColor(), 0});
        // A separate shape, added after the flange so that it is painted over it and covers the
        // windows' outermost edge.
        Trace rebord{cercle(c, r - bord / 2), {}, {}, {}, {}, bleuNuit, bord};
        rebord.rempli = false;
        traces.push_back(rebord);
    }
}

// The film's end leaving the bottom of the reel towards the right: perforations and golden frames.
void film(std::vector<Trace>& traces, double haut, double bas, double gauche, double droite) {
    // All measures follow from the strip's height. With dessin()'s values, 180 to 240, h is 60:
    // perforations of 7.8 every 18 units, frames 46.8 wide.
    const double h = bas - haut;
    QPainterPath bande;
    bande.addRoundedRect(QRectF(gauche, haut, droite - gauche, h), 5, 5);
    const double cote = h * 0.13;
    const double pas = h * 0.3;
    // Laid out from the right end, the visible one, each hole centred in its step. From 100 to
    // 252, the first is at 239.1 and the last at 113.1; the next, at 95.1, would fall outside.
    for (double x = droite - pas + (pas - cote) / 2; x > gauche; x -= pas) {
        // Added inside the band rather than subtracted from it: the odd-even fill makes them
        // holes.
        bande.addRoundedRect(QRectF(x, haut + h * 0.08, cote, cote), 2, 2);
        bande.addRoundedRect(QRectF(x, bas - h * 0.08 - cote, cote, cote), 2, 2);
    }
    traces.push_back({bande, QPointF(0, haut), QPointF(0, bas), filmClair, filmFonce, bleuNuit, 4});
    const double largeurImage = h * 0.78;
    QPainterPath images;
    // Also from the right, with gaps of 6: frames at 199.2 and 146.4, the next one falling off the
    // left end.
    for (double x = droite - 6 - largeurImage; x > gauche; x -= largeurImage + 6)
        images.addRoundedRect(QRectF(x, haut + h * 0.27, largeurImage, h * 0.46), 3, 3);
    traces.push_back({images, QPointF(0, haut), QPointF(0, bas), imageClaire, imageFoncee, QColor(), 0});
}

// `taille` only picks the version; coordinates stay on the 256 grid. The order of the list is the
// order of painting.
std::vector<Trace> dessin(int taille) {
    std::vector<Trace> traces;
    // Under 32 pixels the film and the hub are dropped and the reel fills the grid, from 10 to
    // 246.
    if (taille < 32) {
        bobine(traces, QPointF(128, 128), 118, 4, false);
    } else {
        // Film first: the reel then covers its upper left part and the strip seems to come out
        // from behind.
        film(traces, 180, 240, 100, 252);
        bobine(traces, QPointF(106, 106), 100, 5, true);
    }
    return traces;
}

// QString::number ignores the locale, so the decimal mark is a point, as SVG requires.
QString nombre(double v) {
    return QString::number(v, 'f', 2);
}

QString cheminSvg(const QPainterPath& p) {
    QString d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2 ").arg(nombre(e.x), nombre(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2 ").arg(nombre(e.x), nombre(e.y));
        } else if (e.isCurveTo()) {
            // A curve takes three elements: this one holds the first control point, the next two
            // the second control point and the end. The index then skips those two, which are
            // neither moves nor lines.
            const QPainterPath::Element c2 = p.elementAt(i + 1);
            const QPainterPath::Element f = p.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(nombre(e.x), nombre(e.y), nombre(c2.x), nombre(c2.y), nombre(f.x), nombre(f.y));
            i += 2;
        }
    }
    return d.trimmed();
}

} // namespace

QString iconeSvg() {
    QString defs;
    QString corps;
    int n = 0;
    for (const Trace& t : dessin(256)) {
        QString remplissage = QStringLiteral("none");
        if (t.rempli) {
            // Only filled shapes take a number, so the ids run from degrade1 without gaps and each
            // one is defined once.
            const QString id = QStringLiteral("degrade%1").arg(++n);
            // userSpaceOnUse places the gradient in the path's own coordinates, as QLinearGradient
            // does in iconePng(); the default would measure it against each shape's bounding box.
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                                   "x2=\"%4\" y2=\"%5\">\n"
                                   "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
                                   "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
                                   "    </linearGradient>\n")
                        .arg(id, nombre(t.debut.x()), nombre(t.debut.y()), nombre(t.fin.x()), nombre(t.fin.y()),
                             t.couleurDebut.name(), t.couleurFin.name());
            remplissage = QStringLiteral("url(#%1)").arg(id);
        }
        const QString trait = t.epaisseur > 0 ? QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" "
                                                               "stroke-linejoin=\"round\"")
                                                    .arg(t.contour.name(), nombre(t.epaisseur))
                                              : QString();
        corps += QStringLiteral("  <path fill=\"%1\" fill-rule=\"evenodd\"%2 d=\"%3\"/>\n")
                     .arg(remplissage, trait, cheminSvg(t.forme));
    }
    // One arg call inserts both texts at once, so neither is searched for place markers.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, corps);
}

// `taille` must be positive, as a QImage of size 0 is null and cannot be painted on.
QImage iconePng(int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes and outline widths shrink together: at 64 pixels, an outline of 4 units is 1 pixel
    // wide.
    p.scale(taille / 256.0, taille / 256.0);
    for (const Trace& t : dessin(taille)) {
        QPainterPath forme = t.forme;
        // Matches the fill-rule written in the SVG and keeps the perforations open.
        forme.setFillRule(Qt::OddEvenFill);
        if (t.epaisseur > 0)
            p.setPen(QPen(t.contour, t.epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        if (t.rempli) {
            QLinearGradient degrade(t.debut, t.fin);
            degrade.setColorAt(0, t.couleurDebut);
            degrade.setColorAt(1, t.couleurFin);
            p.setBrush(degrade);
        } else {
            p.setBrush(Qt::NoBrush);
        }
        p.drawPath(forme);
    }
    // The painter must let go of the image before it is converted and returned.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
