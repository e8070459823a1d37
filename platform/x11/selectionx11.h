#pragma once

#include <QString>

#include <optional>

// An X selection's text read on a connection of its own, for a paste. Qt reads it by waiting for the owner's answer,
// for up to 5 s however things go, and pastes nothing when it does not come: an owner that goes away while it is
// asked (its program ended) leaves the program frozen all that time. This reading waits only as long as the owner is
// there: it gives up at once when the selection has no owner any more, and after `delaiMs` without a word from a
// living one.
namespace x11 {

// The text (UTF8_STRING, as one piece or in increments) of "CLIPBOARD" or "PRIMARY"; empty when there is no owner,
// when the owner went away or fell silent; none when the owner refused that kind of text (Qt's reading, which asks it
// what it has, can then do better). Not for a selection the program owns itself: its event loop, which would answer,
// waits meanwhile.
[[nodiscard]] std::optional<QString> texteDeSelection(const char* selection, int delaiMs = 5000);

} // namespace x11
