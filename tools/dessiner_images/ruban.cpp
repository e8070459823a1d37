/*
 * Builds a strip in space from a curve and paints it as small flat quadrilaterals. The strip is
 * first resampled at even steps, so that an index times the step gives the position along it that
 * the colouring function expects. Painting then sorts the facets by depth, asks for colours across
 * each one, lights them and projects their corners. The silhouette takes the same strip and
 * projection but fills with the caller's brush, without colours, sorting or lighting.
 */
#include "ruban.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numeric>

Ruban construireRuban(const std::function<QVector3D(double)>& courbe, const std::function<QVector3D(double)>& sens,
                      double largeur, double pas) {
    // The curve's own parameter need not advance at constant speed, so the curve is cut into 40000
    // chords whose running lengths serve as a table from distance to parameter.
    constexpr int finesse = 40000;
    std::vector<QVector3D> points(finesse + 1);
    std::vector<double> abscisses(finesse + 1, 0.0);
    for (int i = 0; i <= finesse; ++i) {
        points[i] = courbe(double(i) / finesse);
        if (i > 0)
            abscisses[i] = abscisses[i - 1] + double((points[i] - points[i - 1]).length());
    }
    Ruban r;
    r.pas = pas;
    r.largeur = largeur;
    int j = 0;
    // The samples stop at the last whole step within the length; a shorter remainder is dropped.
    // Since `s` only grows, `j` never has to go back.
    for (double s = 0; s <= abscisses.back(); s += pas) {
        while (j < finesse - 1 && abscisses[j + 1] < s)
            ++j;
        // The lower bound avoids dividing by zero where two neighbouring points coincide.
        const double part = (s - abscisses[j]) / std::max(1e-9, abscisses[j + 1] - abscisses[j]);
        const double t = (j + part) / finesse;
        const QVector3D c = points[j] + (points[j + 1] - points[j]) * float(part);
        const QVector3D tangente = (points[j + 1] - points[j]).normalized();
        QVector3D b = sens(t);
        // Takes away the part that runs along the curve, leaving a unit vector square to it. The
        // wished direction must not be parallel to the curve, or nothing would remain to
        // normalise.
        b = (b - tangente * QVector3D::dotProduct(b, tangente)).normalized();
        r.centres.push_back(c);
        r.travers.push_back(b);
    }
    return r;
}

Projection projectionOrthogonale(QPointF centre) {
    return [centre](const QVector3D& q) {
        return centre + QPointF(q.x(), q.y());
    };
}

Projection projectionPerspective(QPointF centre, double distance) {
    return [centre, distance](const QVector3D& q) {
        // Sizes are unchanged at z = 0 and grow towards the viewer: at distance 1300, z = 150
        // gives 1.13 and z = -150 gives 0.90. Points must stay below z = distance.
        const double f = distance / (distance - q.z());
        return centre + QPointF(q.x() * f, q.y() * f);
    };
}

namespace {

QColor eclairer(const QColor& base, const QVector3D& normale, const Eclairage& e) {
    const QVector3D l = e.lumiere.normalized();
    // Halfway between the light and a viewer on the z axis; the highlight peaks where the normal
    // points this way. It is added as white, whereas ambient and diffuse light multiply the base
    // colour.
    const QVector3D h = (l + QVector3D(0, 0, 1)).normalized();
    const double d = std::max(0.0f, QVector3D::dotProduct(normale, l));
    const double s = std::pow(std::max(0.0f, QVector3D::dotProduct(normale, h)), e.brillance) * e.speculaire +
                     e.rasant * std::pow(1.0 - std::abs(normale.z()), 3);
    const double k = e.ambiante + e.diffuse * d;
    auto canal = [&](int v) {
        return std::clamp(int(std::lround(v * k + 255 * s)), 0, 255);
    };
    return QColor(canal(base.red()), canal(base.green()), canal(base.blue()));
}

std::vector<size_t> duFondVersLAvant(const Ruban& r) {
    std::vector<size_t> ordre(r.centres.size() - 1);
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    // Comparing the sums of both ends' depths orders the facets by their middles. The stable sort
    // keeps facets of equal depth in strip order, so the painting order is repeatable.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        return r.centres[a].z() + r.centres[a + 1].z() < r.centres[b].z() + r.centres[b + 1].z();
    });
    return ordre;
}

} // namespace

void peindreRuban(QPainter& p, const Ruban& r, const Teinte& teinte, const Eclairage& e, const Projection& proj) {
    if (r.centres.size() < 2)
        return;
    p.save();
    // Facets share their edges exactly; antialiasing would show every seam. The caller draws on a larger canvas.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const double dv = 0.35;
    // Rounding up keeps cells no wider than 0.35: a width of 118 gives 338 cells.
    const int cellules = int(std::ceil(r.largeur / dv));
    const double pasV = r.largeur / cellules;
    for (const size_t i : duFondVersLAvant(r)) {
        const QVector3D a = r.centres[i];
        const QVector3D b = r.centres[i + 1];
        const QVector3D ta = r.travers[i];
        const QVector3D tb = r.travers[i + 1];
        QVector3D normale = QVector3D::crossProduct((b - a).normalized(), (ta + tb).normalized()).normalized();
        const bool recto = normale.z() >= 0;
        // The normal is turned towards the viewer so that both faces are lit alike; `recto` has
        // already kept which face is seen.
        if (!recto)
            normale = -normale;
        const double s = (double(i) + 0.5) * r.pas;
        int k = 0;
        while (k < cellules) {
            const auto couleur = teinte(s, -r.largeur / 2 + (k + 0.5) * pasV, recto);
            int fin = k + 1;
            // Neighbouring cells of equal colour merge into one quadrilateral. Empty values
            // compare equal too, so a hole is crossed in one run and left unpainted.
            while (fin < cellules && teinte(s, -r.largeur / 2 + (fin + 0.5) * pasV, recto) == couleur)
                ++fin;
            if (couleur) {
                const float v0 = float(-r.largeur / 2 + k * pasV);
                const float v1 = float(-r.largeur / 2 + fin * pasV);
                const QPointF coins[4] = {proj(a + ta * v0), proj(a + ta * v1), proj(b + tb * v1), proj(b + tb * v0)};
                p.setBrush(eclairer(*couleur, normale, e));
                p.drawPolygon(coins, 4);
            }
            k = fin;
        }
    }
    p.restore();
}

void peindreSilhouette(QPainter& p, const Ruban& r, const Projection& proj, QPointF decalage, double sol) {
    const float demi = float(r.largeur / 2);
    auto pose = [&](const QVector3D& q) {
        // A point at height `sol` is not moved; the further above it, the larger the shift, as
        // with a shadow cast aslant.
        return proj(q) + decalage * (q.z() - sol);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (size_t i = 0; i + 1 < r.centres.size(); ++i) {
        const QVector3D a = r.centres[i];
        const QVector3D b = r.centres[i + 1];
        const QPointF coins[4] = {pose(a - r.travers[i] * demi), pose(a + r.travers[i] * demi),
                                  pose(b + r.travers[i + 1] * demi), pose(b - r.travers[i + 1] * demi)};
        p.drawPolygon(coins, 4);
    }
    p.restore();
}
