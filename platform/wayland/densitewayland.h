#pragma once

#include <optional>

// What a Wayland session tells of its screens' density, asked before Qt chooses its platform.
namespace wayland {

// The density the compositor shows the session at: the largest ratio, over its screens, of the screen's device pixels
// (its current mode) to the logical pixels it lays windows out in (xdg-output), e.g. 1.25 at 125 %. Empty where no
// compositor answers at WAYLAND_DISPLAY, or where it does not tell its screens' logical size. On a connection of its
// own, opened and closed at once.
[[nodiscard]] std::optional<double> densiteDesEcrans();

} // namespace wayland
