// A dark film strip curling into a coil, as on a photograph: glossy film, perforations, a soft shadow.
#include "dessins.h"
#include "outils.h"
#include "pellicule.h"

#include <QMatrix4x4>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr QSize taille(800, 532);
constexpr double largeur = 64;
constexpr double rayon = 105;
constexpr double tours = 1.6;
constexpr double avance = 92;  // along the coil's axis, per turn
constexpr double entree = 430; // straight film before the coil
constexpr double sortie = 260; // and after it
constexpr double courbureBouts = 0.0005;

// The coil in its own frame: it winds around the z axis, the film's width along that axis.
QVector3D pointLocal(double t) {
    const double tourLong = 2 * std::numbers::pi * rayon * tours;
    const double total = entree + tourLong + sortie;
    const double s = t * total;
    const double angleFin = 2 * std::numbers::pi * tours;
    auto helice = [](double a) {
        return QVector3D(float(rayon * std::cos(a)), float(rayon * std::sin(a)),
                         float(avance * a / (2 * std::numbers::pi)));
    };
    auto tangente = [](double a) {
        return QVector3D(float(-rayon * std::sin(a)), float(rayon * std::cos(a)),
                         float(avance / (2 * std::numbers::pi)))
            .normalized();
    };
    // Out of the coil, the film slowly uncurls: it bends away from the axis more and more.
    auto dehors = [](double a, double d) {
        return QVector3D(float(std::cos(a)), float(std::sin(a)), 0) * float(courbureBouts * d * d);
    };
    if (s < entree)
        return helice(0) - tangente(0) * float(entree - s) + dehors(0, entree - s);
    if (s < entree + tourLong)
        return helice((s - entree) / tourLong * angleFin);
    const double d = s - entree - tourLong;
    return helice(angleFin) + tangente(angleFin) * float(d) + dehors(angleFin, d);
}

QMatrix4x4 pose() {
    QMatrix4x4 m;
    m.rotate(-135, 0, 0, 1);
    m.rotate(55, 0, 1, 0);
    m.rotate(-25, 1, 0, 0);
    return m;
}

Ruban ruban() {
    const QMatrix4x4 m = pose();
    return construireRuban([&m](double t) { return m.map(pointLocal(t)); },
                           [&m](double) { return m.mapVector(QVector3D(0, 0, 1)); }, largeur, 0.5);
}

QColor imageSombre(int image, double x, double y) {
    // Exposed frames: the colour scenes, dimmed and warmed as on a developed strip seen against a white ground.
    const QColor c = scene(image, x, y);
    const double gris = (0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue()) / 255;
    return melange(QColor(30, 24, 20), QColor(92, 78, 64), gris);
}

} // namespace

QImage dessinerAccueil(int densite) {
    Pellicule film;
    film.largeur = largeur;
    film.support = QColor(22, 19, 17);
    film.vue = imageSombre;
    film.decalage = 3;
    Eclairage eclairage;
    eclairage.ambiante = 0.5;
    eclairage.diffuse = 0.6;
    eclairage.speculaire = 0.6;
    eclairage.brillance = 14;
    eclairage.rasant = 0.35;
    const Ruban r = ruban();
    const Projection vue = projectionOrthogonale(QPointF(605, 282));
    const double sol = std::min_element(r.centres.begin(), r.centres.end(), [](const QVector3D& a, const QVector3D& b) {
                           return a.z() < b.z();
                       })->z();
    QImage image = dessinerSurechantillonne(taille, densite, 3, Qt::white, [&](QPainter& p) {
        peindreOmbre(p, taille, densite, 14, 0.35,
                     [&](QPainter& q) { peindreSilhouette(q, r, vue, QPointF(0.06, 0.16), sol); });
        peindreRuban(p, r, teintePellicule(film), eclairage, vue);
    });
    blanchir(image, 252);
    return image;
}
