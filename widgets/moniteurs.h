#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QScreen;

// Where a window opens on a desktop of several monitors. Frames are outer frames, monitors the monitors' rectangles,
// all in the program's pixels on the one virtual desktop.
namespace moniteurs {

// The monitors of the desktop, the primary one first.
[[nodiscard]] QList<QRect> duBureau();

// The screen of the monitor a frame lies on (see de()); null without any screen.
[[nodiscard]] QScreen* ecranDe(const QRect& cadre);

// The monitor a frame lies on: the one that holds its centre, else the one it overlaps most, else the first.
[[nodiscard]] QRect de(const QRect& cadre, const QList<QRect>& moniteurs);

// The work area of the monitor a frame lies on: the monitor without the desktop's panels.
[[nodiscard]] QRect zoneDeTravail(const QRect& cadre);

// The top-left corner for a frame that is to stand within `zone`: pulled left or up as far as needed to stay within
// its right and bottom edges, but never past its left or top edge, so that a frame larger than the zone stands at its
// top-left corner (its title bar on the screen).
[[nodiscard]] QPoint dedans(const QRect& cadre, const QRect& zone);

// The top-left corner for a frame about to be shown while the program's active window has the frame `active`: on the
// active window's monitor, when that is another monitor than the frame's, at the same offset from that monitor's
// top-left corner as from its own, kept within the monitor (dedans()); where it is, otherwise.
[[nodiscard]] QPoint placeAupresDe(const QRect& cadre, const QRect& active, const QList<QRect>& moniteurs);

} // namespace moniteurs
