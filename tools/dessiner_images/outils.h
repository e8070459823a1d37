#pragma once

#include <QImage>
#include <QSize>

#include <functional>

class QPainter;

// Draws in final-size coordinates on a canvas `echelle` times larger, then scales down by area averaging: smooth
// edges everywhere, and meshes of small polygons without seams. The result has `densite` pixels for each unit of
// `taille` (2 for the pictures of high-density screens), drawn from the same coordinates.
[[nodiscard]] QImage dessinerSurechantillonne(QSize taille, int densite, int echelle, const QColor& fond,
                                              const std::function<void(QPainter&)>& dessin);

// Blurs an ARGB32_Premultiplied image in place (three box passes, close to a Gaussian).
void flouter(QImage& image, int rayon);

// Paints a soft shadow: `silhouette` draws the shape (in final coordinates) with the painter's brush; the blurred
// result, `densite` pixels to the unit like the picture it goes on, is laid on `p` at `opacite`.
void peindreOmbre(QPainter& p, QSize taille, int densite, int rayonFlou, double opacite,
                  const std::function<void(QPainter&)>& silhouette);

// Pixels whose three channels are all at least `seuil` become pure white, so that grounds stay exactly white.
void blanchir(QImage& image, int seuil);
