#pragma once

// Qt draws pictures and converts images in pieces, each piece in a thread of its global thread pool, and waits for all
// of them. A thread the pool cannot start (the system has no room left for its stack) leaves its piece undone, and the
// drawing waits for it for ever. So the pool's threads are all started at once, at start, while there is room, and
// kept to the end: the pool never starts another one afterwards, and a piece waits at most for another to finish.
namespace filsdudessin {

// How many threads the pool keeps, whatever the number of cores: what the program draws is small.
inline constexpr int Nombre = 2;

// Starts the pool's threads and keeps them; whether at least one could be started, without which Qt cannot draw.
// To be called once the application object exists, before anything is drawn.
[[nodiscard]] bool demarrer();

} // namespace filsdudessin
