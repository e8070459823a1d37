#pragma once

#include <QColor>
#include <QPointF>
#include <QVector3D>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// A strip (of film) in space: its centre line sampled at even steps, and at each sample the unit vector across it.
// Axes: x to the right, y down, z towards the viewer.
struct Ruban {
    std::vector<QVector3D> centres;
    std::vector<QVector3D> travers;
    double pas = 0.5;
    double largeur = 40.0;
};

// Samples `courbe` (t from 0 to 1) at even arc length; `sens` gives the wished across direction, made square to the
// line.
[[nodiscard]] Ruban construireRuban(const std::function<QVector3D(double)>& courbe,
                                    const std::function<QVector3D(double)>& sens, double largeur, double pas);

// Colour of the strip at `s` along it and `v` across it from its centre line; nothing where it is pierced.
using Teinte = std::function<std::optional<QColor>(double s, double v, bool recto)>;

struct Eclairage {
    QVector3D lumiere{-0.45f, -0.65f, 0.62f};
    double ambiante = 0.38;
    double diffuse = 0.7;
    double speculaire = 0.5;
    double brillance = 24.0;
    double rasant = 0.0; // glossy sheen where the film is seen at a grazing angle
};

// Where a point of space lands on the picture.
using Projection = std::function<QPointF(const QVector3D&)>;

[[nodiscard]] Projection projectionOrthogonale(QPointF centre);
[[nodiscard]] Projection projectionPerspective(QPointF centre, double distance);

// Paints the strip with its own lighting, the farthest parts first, one small facet after another.
void peindreRuban(QPainter& p, const Ruban& ruban, const Teinte& teinte, const Eclairage& eclairage,
                  const Projection& projection);

// Fills the strip's outline with the painter's brush, moved by `decalage` times each point's height over `sol`.
void peindreSilhouette(QPainter& p, const Ruban& ruban, const Projection& projection, QPointF decalage, double sol);
