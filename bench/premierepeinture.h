#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

// Start-up probe shared by the two programs that bench_demarrage launches: once the given window has gone through
// its first paint, prints the time on the monotonic clock (in nanoseconds, one line) and, unless told otherwise,
// ends the program.
namespace premierepeinture {

// Monotonic clock, the same in every process of the machine.
[[nodiscard]] qint64 maintenantNs();

// Calls `ensuite` with the time at which the window's next paint on the screen (all its controls, pictures included)
// is over.
void apresPeinture(QWidget* fenetre, std::function<void(qint64 finNs)> ensuite);

// Watches the window's first paint, prints its time and then runs `ensuite`, or ends the program when there is
// none. When PREMIERE_PEINTURE_IMAGE names a file, the window as painted is saved there too. Call before the event
// loop starts.
void guetter(QWidget* fenetre, std::function<void()> ensuite = {});

} // namespace premierepeinture
