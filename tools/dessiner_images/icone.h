#pragma once

#include <QImage>
#include <QString>

// The program's icon, a film reel: the same shapes written as SVG and painted at any size.
[[nodiscard]] QString iconeSvg();
[[nodiscard]] QImage iconePng(int taille);
