#pragma once

#include <QEvent>

// What the program asks of an X11 window manager that Qt has no interface for, through the EWMH hints. Every
// function does nothing on another platform than xcb.
namespace fenetrex11 {

// The event a top-level window receives, queued after Qt has read it, whenever the window manager announces the
// size of the frame it draws around the window (_NET_FRAME_EXTENTS), however late that comes.
[[nodiscard]] QEvent::Type evenementCadre();

// The event a top-level window receives, queued, whenever the X server gives it the keyboard: also when a modal
// window blocks it, where Qt leaves its own activation where it was.
[[nodiscard]] QEvent::Type evenementClavier();

// Starts watching what the window manager does to the program's top-level windows (the two events above).
void suivreLeGestionnaire();

} // namespace fenetrex11
