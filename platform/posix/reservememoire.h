#pragma once

#include <cstddef>

// Memory kept aside from the start, for the error box to show when an allocation has just failed: the box needs some
// of its own (its widgets, its picture, its fonts). Kept as address space alone, never written, it costs no memory of
// the machine, only room in the program's address space, which is what runs out under a limit (ulimit -v).
namespace reservememoire {

// Whether that much more address space can still be had (and given back at once).
[[nodiscard]] bool disponible(std::size_t octets) noexcept;

// Gives the reserve back to the system, for what follows to use.
void liberer() noexcept;
// Keeps a reserve aside again, if there is room for one and none is kept.
void reprendre() noexcept;

} // namespace reservememoire
