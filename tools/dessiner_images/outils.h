#pragma once

#include <QImage>
#include <QSize>

#include <functional>

class QPainter;

// Draws in final-size coordinates on a canvas `echelle` times larger, then scales down by area averaging: smooth
// edges everywhere, and meshes of small polygons without seams.
[[nodiscard]] QImage dessinerSurechantillonne(QSize taille, int echelle, const QColor& fond,
                                              const std::function<void(QPainter&)>& dessin);

// Blurs an ARGB32_Premultiplied image in place (three box passes, close to a Gaussian).
void flouter(QImage& image, int rayon);

// Paints a soft shadow: `silhouette` draws the shape (in final coordinates) with the painter's brush; the blurred
// result is laid on `p` at `opacite`.
void peindreOmbre(QPainter& p, QSize taille, int rayonFlou, double opacite,
                  const std::function<void(QPainter&)>& silhouette);

// Pixels whose three channels are all at least `seuil` become pure white, so that grounds stay exactly white.
void blanchir(QImage& image, int seuil);
