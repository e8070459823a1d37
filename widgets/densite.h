#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures for high-density screens. Beside each picture "name.ext" may stand "name@2x.ext", the same picture drawn
// at twice its size (Qt's own naming).
namespace densite {

// The twice-size file of a picture: ":/images/name.ext" gives ":/images/name@2x.ext".
[[nodiscard]] QString doubleTaille(const QString& chemin);

// The picture for a screen of `ratio` device pixels per logical pixel: the file itself up to 1 or when it has no
// twice-size drawing, otherwise that drawing, brought smoothly to the ratio when it is not 2. Its logical size
// (size / devicePixelRatio) is always the picture's own size.
// Decoded as an image, which any thread may do (a pixmap is made in the event loop's thread only).
[[nodiscard]] QImage imagePour(const QString& chemin, qreal ratio);

} // namespace densite
