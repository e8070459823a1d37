// A film strip with colour frames winding across the picture, mirrored on a glossy floor.
#include "dessins.h"
#include "outils.h"
#include "pellicule.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize taille(753, 502);
constexpr double largeur = 118;
constexpr double sol = 86; // height of the floor under the strip, in space

QVector3D pointDuRuban(double t, bool reflet) {
    const double x = -470 + 940 * t;
    const double phase = 2 * std::numbers::pi * (x + 150) / 760;
    const double z = 150 * std::sin(phase);
    const double y = -12 * std::cos(phase) - 0.05 * x;
    // Its mirror image lies as far below the floor as the strip lies above it.
    QVector3D q{float(x), float(y), float(z)};
    if (reflet)
        q.setY(float(2 * sol - q.y()));
    return q;
}

// Weaving towards the viewer and away, its width slightly tilted on the way.
Ruban ruban(bool reflet) {
    return construireRuban([reflet](double t) { return pointDuRuban(t, reflet); },
                           [](double t) { return QVector3D(float(0.15 * std::sin(6 * t)), 1, 0); }, largeur, 0.5);
}

Projection vue() {
    return projectionPerspective(QPointF(376, 150), 1300);
}

QImage reflet(const Teinte& teinte, const Eclairage& eclairage, int densite) {
    QImage image = dessinerSurechantillonne(taille, densite, 3, Qt::transparent, [&](QPainter& p) {
        peindreRuban(p, ruban(true), teinte, eclairage, vue());
    });
    // Laid on the picture in its units.
    image.setDevicePixelRatio(densite);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fondu(0, 245, 0, 430);
    fondu.setColorAt(0, QColor(0, 0, 0, 110));
    fondu.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(QPoint(0, 0), taille), fondu);
    return image;
}

} // namespace

QImage dessinerSuppression(int densite) {
    Pellicule film;
    film.largeur = largeur;
    film.support = QColor(28, 24, 24);
    film.vue = scene;
    film.decalage = 7;
    film.perforationsParImage = 8;
    const Teinte teinte = teintePellicule(film);
    Eclairage eclairage;
    eclairage.ambiante = 0.55;
    eclairage.diffuse = 0.5;
    eclairage.speculaire = 0.35;
    eclairage.brillance = 18;
    const QImage miroir = reflet(teinte, eclairage, densite);
    QImage image = dessinerSurechantillonne(taille, densite, 3, Qt::white, [&](QPainter& p) {
        p.drawImage(0, 0, miroir);
        peindreRuban(p, ruban(false), teinte, eclairage, vue());
    });
    blanchir(image, 252);
    return image;
}
