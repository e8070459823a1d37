#include "reservememoire.h"

#include <cstddef>
#include <sys/mman.h>

namespace reservememoire {

namespace {
// Room for the box: its widgets, its picture, its window's picture memory, its fonts' glyphs.
constexpr std::size_t Taille = 16 * 1024 * 1024;
void* g_reserve = nullptr;
} // namespace

bool disponible(std::size_t octets) noexcept {
    void* essai = ::mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (essai == MAP_FAILED) {
        return false;
    }
    ::munmap(essai, octets);
    return true;
}

void liberer() noexcept {
    if (g_reserve) {
        ::munmap(g_reserve, Taille);
        g_reserve = nullptr;
    }
}

void reprendre() noexcept {
    if (!g_reserve) {
        void* reserve =
            ::mmap(nullptr, Taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        g_reserve = reserve == MAP_FAILED ? nullptr : reserve;
    }
}

} // namespace reservememoire
