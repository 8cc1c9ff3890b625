#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/arquivo.h"
#include "validation/framework/validacao.h"

namespace quivelar {

static_assert(std::endian::native == std::endian::little, "the checksum reads the file's integers in place");

namespace {

constexpr std::size_t kBlocoSoma = 128;

// Adds the whole 128-byte blocks of `dados` to the running sum, one signed 32-bit little-endian integer at a
// time in file order, as a double. While the sum stays far below 2^53 every partial sum is an integer that a
// double holds exactly, so those blocks are summed as integers, which is the same result and much faster.
void SomaBlocos(const unsigned char* dados, std::size_t tamanho, double& soma) {
    constexpr double kLimiteExato = 9007199254740992.0 - 1099511627776.0; // 2^53 - 2^40
    constexpr double kMaximoBloco = 32.0 * 2147483648.0;                  // 32 integers of at most 2^31
    for (std::size_t b = 0; b < tamanho; b += kBlocoSoma) {
        std::int32_t v[32];
        std::memcpy(v, dados + b, kBlocoSoma);
        if (soma > -kLimiteExato + kMaximoBloco && soma < kLimiteExato - kMaximoBloco) {
            std::int64_t parcial = 0;
            for (std::int32_t x : v) parcial += x;
            soma += static_cast<double>(parcial);
        } else {
            for (std::int32_t x : v) soma += x;
        }
    }
}

} // namespace

double SomaControle(const std::filesystem::path& caminho) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    std::vector<char> buffer(kBlocoSoma * 8192);
    std::size_t guardados = 0; // bytes of an incomplete block carried to the next read
    double soma = 0;
    while (const std::size_t n = entrada.Le(buffer.data() + guardados, buffer.size() - guardados)) {
        const std::size_t total = guardados + n;
        const std::size_t inteiros = total / kBlocoSoma * kBlocoSoma;
        SomaBlocos(reinterpret_cast<const unsigned char*>(buffer.data()), inteiros, soma);
        guardados = total - inteiros;
        std::memmove(buffer.data(), buffer.data() + inteiros, guardados);
    }
    return soma;
}

} // namespace quivelar
