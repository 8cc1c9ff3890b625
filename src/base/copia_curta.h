// A copy of a few bytes without a call: the fields that make keys are a few characters wide, and a library
// call per field cost more than the copy.
#pragma once

#include <cstddef>
#include <cstring>

namespace quivelar {

// Copies `n` bytes, two loads that overlap in the middle for up to 16 (the bytes they share are the same).
[[gnu::always_inline]] inline void CopiaCurta(char* destino, const char* origem, std::size_t n) {
    if (n >= 8) {
        if (n > 16) {
            std::memcpy(destino, origem, n);
            return;
        }
        char inicio[8], fim[8];
        std::memcpy(inicio, origem, 8);
        std::memcpy(fim, origem + n - 8, 8);
        std::memcpy(destino, inicio, 8);
        std::memcpy(destino + n - 8, fim, 8);
    } else if (n >= 4) {
        char inicio[4], fim[4];
        std::memcpy(inicio, origem, 4);
        std::memcpy(fim, origem + n - 4, 4);
        std::memcpy(destino, inicio, 4);
        std::memcpy(destino + n - 4, fim, 4);
    } else if (n >= 2) {
        char inicio[2], fim[2];
        std::memcpy(inicio, origem, 2);
        std::memcpy(fim, origem + n - 2, 2);
        std::memcpy(destino, inicio, 2);
        std::memcpy(destino + n - 2, fim, 2);
    } else if (n == 1) {
        *destino = *origem;
    }
}

} // namespace quivelar
