#pragma once

#include <QEvent>

class QWidget;

// What the program asks of an X11 window manager that Qt has no interface for, through the EWMH hints. Every
// function does nothing on another platform than xcb.
namespace fenetrex11 {

// The event a top-level window receives, queued after Qt has read it, whenever the window manager announces the
// size of the frame it draws around the window (_NET_FRAME_EXTENTS), however late that comes.
[[nodiscard]] QEvent::Type evenementCadre();

// Starts watching the frames the window manager announces, for every top-level window of the program.
void suivreLesCadres();

// Asks the window manager to keep the window out of the taskbar, its type staying that of an ordinary window. To call
// before each showing: a manager drops the window's states when it is hidden.
void horsDeLaBarreDesTaches(QWidget* fenetre);

} // namespace fenetrex11
