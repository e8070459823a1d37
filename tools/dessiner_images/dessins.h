#pragma once

#include <QImage>

// The program's pictures, each drawn at its final size on a white ground.
[[nodiscard]] QImage dessinerBienvenue();   // clapperboard, violet film reel, golden film strip
[[nodiscard]] QImage dessinerAccueil();     // curled dark film strip
[[nodiscard]] QImage dessinerInsertion();   // stack of optical discs and two loose ones
[[nodiscard]] QImage dessinerSuppression(); // film strip with colour frames and its reflection

[[nodiscard]] QImage dessinerQuitter();           // red cross
[[nodiscard]] QImage dessinerFleche(bool droite); // blue arrow in a round grey button
