#pragma once

#include "ruban.h"

#include <QColor>

// A 35 mm film: two rows of rounded perforations, four per frame, and frames between them.
struct Pellicule {
    double largeur = 40.0;
    QColor support;                                           // the film between and around the frames
    std::function<QColor(int image, double x, double y)> vue; // a frame's content, x and y from 0 to 1
    double decalage = 0.0;                                    // where along the strip the first frame starts
    int perforationsParImage = 4;                             // 4 on cinema film, 8 on a camera's (wider frames)
};

[[nodiscard]] Teinte teintePellicule(const Pellicule& pellicule);

// Small colour scenes for the frames (sunset, sea, hills, night city, desert), chosen by `image`.
[[nodiscard]] QColor scene(int image, double x, double y);

[[nodiscard]] QColor melange(const QColor& a, const QColor& b, double t);
