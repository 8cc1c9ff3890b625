// A copy of a few bytes without a call: the fields that make keys are a few characters wide, and a library
// call per field cost more than the copy.
#pragma once

#include <cstddef>
#include <cstring>

namespace quivelar {

namespace copia {

// `n` bytes, N <= n <= 2N, as two copies of N bytes that overlap in the middle (the bytes they share are the
// same).
template <std::size_t N>
[[gnu::always_inline]] inline void Sobrepostas(char* destino, const char* origem, std::size_t n) {
    char inicio[N], fim[N];
    std::memcpy(inicio, origem, N);
    std::memcpy(fim, origem + n - N, N);
    std::memcpy(destino, inicio, N);
    std::memcpy(destino + n - N, fim, N);
}

} // namespace copia

// Copies `n` bytes.
[[gnu::always_inline]] inline void CopiaCurta(char* destino, const char* origem, std::size_t n) {
    if (n > 16)
        std::memcpy(destino, origem, n);
    else if (n >= 8)
        copia::Sobrepostas<8>(destino, origem, n);
    else if (n >= 4)
        copia::Sobrepostas<4>(destino, origem, n);
    else if (n >= 2)
        copia::Sobrepostas<2>(destino, origem, n);
    else if (n == 1)
        *destino = *origem;
}

} // namespace quivelar
