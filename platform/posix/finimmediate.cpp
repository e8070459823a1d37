/*
 * Writes the last line piece by piece with bare write() calls, which need neither buffer nor
 * allocation, then leaves through _exit().
 */
#include "finimmediate.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace finimmediate {

namespace {
void ecrire(const char* texte) noexcept {
    [[maybe_unused]] const ssize_t ecrit = ::write(STDERR_FILENO, texte, std::strlen(texte));
}
} // namespace

void finir(const char* pourquoi) noexcept {
    ecrire(program_invocation_short_name);
    ecrire(" : ");
    ecrire(pourquoi);
    ecrire(" ; le programme s'arrête.\n");
    ::_exit(1);
}

} // namespace finimmediate
