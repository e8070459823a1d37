/*
 * Computes the look of a film strip point by point, without any image file. The colouring function
 * turns a position along and across the strip into a hole, a point inside a numbered frame, or
 * bare film. Points inside a frame are handed to the film's own picture function, for which the
 * procedural scenes here can serve. Everything is a pure function of its coordinates, so the same
 * point gets the same colour on each call.
 */
#include "pellicule.h"

#include <algorithm>
#include <cmath>

// The share is clamped, so callers may pass values beyond 0 to 1, as the hills do with their
// scaled depths. Channels round to nearest: halfway between 200 and 255 gives 228. The result is
// opaque, whatever the alpha of the inputs.
QColor melange(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto c = [t](int u, int v) {
        return int(std::lround(u + (v - u) * t));
    };
    return QColor(c(a.red(), b.red()), c(a.green(), b.green()), c(a.blue(), b.blue()));
}

namespace {

// Distance outside a rounded rectangle centred on the origin (negative inside).
double horsRectangleArrondi(double x, double y, double demiL, double demiH, double rayon) {
    // The rectangle is shrunk by the radius, then the radius is taken off the distance to it. With
    // half sides 4 and 3 and radius 1, the point (4, 3) gives hypot(1, 1) - 1 = 0.41: the sharp
    // corner lies outside.
    const double qx = std::abs(x) - demiL + rayon;
    const double qy = std::abs(y) - demiH + rayon;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rayon;
}

// Smooth step from 0 at `a` to 1 at `b`, flat at both ends; `a` and `b` must differ.
double lisse(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

// The returned function holds its own copy of the film description, so it may outlive the
// argument.
Teinte teintePellicule(const Pellicule& f) {
    // Proportions of 35 mm film, in widths.
    const double w = f.largeur;
    const double pasTrou = 0.1357 * w;
    const double trouLong = 0.08 * w;
    const double trouLarge = 0.056 * w;
    // For a width of 40 the hole's centre lies 16.6 from the centre line and the hole spans 15.48
    // to 17.72, clear of the frames, which stop at 12.8.
    const double axeTrou = 0.5 * w - 0.057 * w - trouLarge / 2;
    const double imageLarge = 0.64 * w;
    const double intervalle = 0.06 * w;
    const double pasImage = f.perforationsParImage * pasTrou;
    return [=](double s, double v, bool) -> std::optional<QColor> {
        const double sl = s + f.decalage;
        // Centres each hole in its pitch. fmod keeps the sign of its argument, so this needs `s`
        // plus the offset to be zero or more.
        const double dansPas = std::fmod(sl, pasTrou) - pasTrou / 2;
        if (horsRectangleArrondi(dansPas, std::abs(v) - axeTrou, trouLong / 2, trouLarge / 2, 0.25 * trouLarge) < 0)
            return std::nullopt;
        // Half the gap falls on each side of a frame. With width 40 and four perforations the
        // pitch is 21.71 and the frame runs from 1.2 to 20.51.
        const double dansImage = std::fmod(sl, pasImage) - intervalle / 2;
        if (std::abs(v) < imageLarge / 2 && dansImage >= 0 && dansImage < pasImage - intervalle) {
            const double x = dansImage / (pasImage - intervalle);
            const double y = (v + imageLarge / 2) / imageLarge;
            return f.vue(int(sl / pasImage), x, y);
        }
        return f.support;
    };
}

QColor scene(int image, double x, double y) {
    // The second modulo brings negative numbers into range: -1 gives scene 4, and 5 starts again
    // at scene 0.
    switch (((image % 5) + 5) % 5) {
    case 0: { // sunset over the sea
        const double horizon = 0.62;
        if (y < horizon) {
            const double soleil = std::hypot((x - 0.55) * 1.4, y - 0.5);
            if (soleil < 0.14)
                return QColor(255, 236, 150);
            const QColor ciel = melange(QColor(120, 60, 150), QColor(255, 140, 60), y / horizon);
            return melange(QColor(255, 200, 110), ciel, lisse(0.14, 0.35, soleil));
        }
        // The sun's glitter on the water: a soft column, rippled.
        const double largeurReflet = 0.06 + 0.3 * (y - horizon);
        const double reflet = std::max(0.0, 1 - std::abs(x - 0.55) / largeurReflet) * (0.45 + 0.25 * std::sin(y * 120));
        return melange(melange(QColor(200, 90, 60), QColor(70, 30, 80), (y - horizon) / (1 - horizon)),
                       QColor(255, 200, 110), reflet);
    }
    case 1: { // sailing boat on a blue sea
        if (y > 0.6)
            return melange(QColor(40, 120, 200), QColor(20, 60, 140), (y - 0.6) / 0.4);
        // The last test cuts the rectangle into a triangle: its upright edge is at x = 0.4 and its
        // slanted edge reaches x = 0.62 at y = 0.58.
        const bool voile = x > 0.4 && x < 0.62 && y > 0.18 && y < 0.58 && (x - 0.4) < (y - 0.18) * 0.55;
        if (voile)
            return QColor(250, 250, 245);
        if (y > 0.55 && y <= 0.6 && x > 0.33 && x < 0.68)
            return QColor(150, 60, 40);
        return melange(QColor(110, 180, 245), QColor(200, 230, 255), y / 0.6);
    }
    case 2: { // green hills under a light sky
        const double colline1 = 0.55 + 0.1 * std::sin(x * 5.0 + 0.8);
        const double colline2 = 0.72 + 0.07 * std::sin(x * 7.0 + 2.5);
        // The nearer hill is tested first so that it hides the one behind it.
        if (y > colline2)
            return melange(QColor(70, 150, 50), QColor(40, 100, 30), (y - colline2) * 3);
        if (y > colline1)
            return melange(QColor(120, 180, 80), QColor(80, 140, 60), (y - colline1) * 4);
        if (std::hypot(x - 0.25, y - 0.22) < 0.09)
            return QColor(255, 240, 120);
        return melange(QColor(90, 160, 230), QColor(190, 225, 250), y / colline1);
    }
    case 3: { // city at night under the moon
        const int immeuble = int(x * 6);
        // The sine of the building's number serves as a repeatable scatter: heights vary between
        // 0.35 and 0.75 but never change from run to run.
        const double hauteur = 0.35 + 0.4 * std::abs(std::sin(immeuble * 2.3 + 1.1));
        const double dansImmeuble = x * 6 - immeuble;
        if (y > 1 - hauteur && dansImmeuble > 0.06) {
            const double fx = std::fmod(dansImmeuble * 4, 1.0);
            const double fy = std::fmod(y * 11, 1.0);
            // Only whole-number parts enter this sine, so a window is lit or dark as a whole.
            const bool allumee =
                std::sin(immeuble * 7.1 + std::floor(y * 11) * 3.3 + std::floor(dansImmeuble * 4)) > 0.1;
            if (fx > 0.3 && fx < 0.75 && fy > 0.3 && fy < 0.75 && allumee)
                return QColor(255, 214, 100);
            return melange(QColor(40, 40, 70), QColor(22, 22, 44), y);
        }
        if (std::hypot(x - 0.78, y - 0.2) < 0.09)
            return QColor(245, 245, 220);
        return melange(QColor(15, 20, 60), QColor(70, 60, 130), y);
    }
    default: { // desert dunes
        const double dune = 0.6 + 0.12 * std::sin(x * 4.0 + 1.0);
        if (y > dune) {
            const double ombre = 0.15 - 0.15 * std::sin(x * 4.0 + 1.9);
            return melange(QColor(235, 180, 90), QColor(170, 100, 50), ombre + (y - dune));
        }
        return melange(QColor(70, 140, 220), QColor(250, 215, 160), y / dune);
    }
    }
}
