/*
 * Raster helpers for the pictures: supersampled drawing, blurring, soft shadows and whitening of
 * near-white grounds. A caller's function draws in final units while the painter's scale deals
 * with density. The shadow is drawn on a layer of its own, blurred there and only then laid on the
 * picture.
 */
#include "outils.h"

#include <QPainter>

#include <algorithm>
#include <vector>

// For a size of 753x502, density 2 and scale 3, the canvas is 4518x3012, the painter is scaled by
// 6 and the result is 1506x1004.
QImage dessinerSurechantillonne(QSize taille, int densite, int echelle, const QColor& fond,
                                const std::function<void(QPainter&)>& dessin) {
    QImage grande(taille * densite * echelle, QImage::Format_ARGB32_Premultiplied);
    grande.fill(fond);
    {
        // The inner block ends the painter before the canvas is read for scaling down.
        QPainter p(&grande);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(densite * echelle, densite * echelle);
        dessin(p);
    }
    return grande.scaled(taille * densite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// One box pass along a line of `n` pixels spaced `saut` apart, four channels each.
void passeBoite(uchar* debut, int n, int saut, int rayon, std::vector<int>& tampon) {
    // Results gather in the buffer because the sliding window still reads the original pixels
    // behind the current one.
    tampon.assign(static_cast<size_t>(n) * 4, 0);
    for (int c = 0; c < 4; ++c) {
        int somme = 0;
        const int largeur = 2 * rayon + 1;
        // Beyond either end the edge pixel is repeated, so the divisor stays the same along the
        // whole line.
        auto valeur = [&](int i) {
            return int(debut[std::clamp(i, 0, n - 1) * saut + c]);
        };
        for (int i = -rayon; i <= rayon; ++i)
            somme += valeur(i);
        for (int i = 0; i < n; ++i) {
            tampon[static_cast<size_t>(i) * 4 + c] = (somme + largeur / 2) / largeur;
            // Sliding the window costs one addition and one subtraction, whatever the radius.
            somme += valeur(i + rayon + 1) - valeur(i - rayon);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            debut[i * saut + c] = static_cast<uchar>(tampon[static_cast<size_t>(i) * 4 + c]);
}

} // namespace

void flouter(QImage& image, int rayon) {
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    std::vector<int> tampon;
    // Each pass takes half the radius, at least 1: a radius of 9 gives 4, a box 9 pixels wide.
    const int r = std::max(1, rayon / 2);
    for (int passe = 0; passe < 3; ++passe) {
        for (int y = 0; y < image.height(); ++y)
            passeBoite(image.scanLine(y), image.width(), 4, r, tampon);
        for (int x = 0; x < image.width(); ++x)
            passeBoite(image.bits() + x * 4, image.height(), int(image.bytesPerLine()), r, tampon);
    }
}

void peindreOmbre(QPainter& p, QSize taille, int densite, int rayonFlou, double opacite,
                  const std::function<void(QPainter&)>& silhouette) {
    QImage calque(taille * densite, QImage::Format_ARGB32_Premultiplied);
    calque.fill(Qt::transparent);
    {
        QPainter q(&calque);
        if (densite != 1)
            q.scale(densite, densite);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        silhouette(q);
    }
    // The radius is multiplied by the density so that the shadow spreads equally far in final
    // units at both densities.
    flouter(calque, rayonFlou * densite);
    p.save();
    p.setOpacity(opacite);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(taille)), calque);
    p.restore();
}

void blanchir(QImage& image, int seuil) {
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = ligne[x];
            // With a threshold of 252, (253, 252, 255) becomes white while (255, 251, 255) is left
            // alone, as is any pixel not fully opaque.
            if (qRed(c) >= seuil && qGreen(c) >= seuil && qBlue(c) >= seuil && qAlpha(c) == 255)
                ligne[x] = qRgb(255, 255, 255);
        }
    }
}
