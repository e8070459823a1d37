#pragma once

// The windowing platform Qt runs the program on, chosen before the application object exists: Qt reads the choice as
// it starts.
//
// Where an X server is reachable (DISPLAY, as Xwayland offers it in the Wayland sessions of GNOME and Plasma), the
// program runs on X11: there it keeps its windows at their stored places and sizes, their frames and its single
// taskbar entry, none of which a Wayland client may ask for. Wayland comes next, for a session without X, and alone
// where there is no X server at all, or where DISPLAY names one that does not answer, or where the compositor shows
// its screens at a higher density than the X server tells (a fractional scale, whose X11 windows the compositor
// enlarges, blurred): there the program is crisp, at the cost of what only X11 gives it (the compositor places its
// windows, and each has its own taskbar entry). A platform the user chose (QT_QPA_PLATFORM, -platform) stands.
namespace choixplateforme {

void appliquer();

} // namespace choixplateforme
