#pragma once

#include <QImage>

// The program's pictures, each drawn at its final size on a white ground, with `densite` pixels to the pixel of that
// size: 1 for ordinary screens, 2 for the name@2x files that high-density screens get.
[[nodiscard]] QImage dessinerBienvenue(int densite);   // clapperboard, violet film reel, golden film strip
[[nodiscard]] QImage dessinerAccueil(int densite);     // curled dark film strip
[[nodiscard]] QImage dessinerInsertion(int densite);   // stack of optical discs and two loose ones
[[nodiscard]] QImage dessinerSuppression(int densite); // film strip with colour frames and its reflection

[[nodiscard]] QImage dessinerQuitter(int densite);             // red cross
[[nodiscard]] QImage dessinerFleche(bool droite, int densite); // blue arrow in a round grey button
