#pragma once

#include <QtGlobal>

class QWidget;

// Start-up probe shared by the two programs that bench_demarrage launches: once the given window has gone through
// its first paint, prints the time on the monotonic clock (in nanoseconds, one line) and ends the program.
namespace premierepeinture {

// Monotonic clock, the same in every process of the machine.
[[nodiscard]] qint64 maintenantNs();

// Watches the window's first paint; call before the event loop starts.
void guetter(QWidget* fenetre);

} // namespace premierepeinture
