#pragma once

// The end of the program where it can no longer go on (no memory left even to say so in a box, no thread at all for
// drawing): one line on the error output, "<program> : <why> ; le programme s'arrête.", then the process ends at once,
// with code 1, without its end steps (they could hang or fail in turn). Safe in a signal handler and without memory.
namespace finimmediate {

[[noreturn]] void finir(const char* pourquoi) noexcept;

} // namespace finimmediate
