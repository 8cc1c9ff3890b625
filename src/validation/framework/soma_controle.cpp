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
// time in file order, as a double. While the sum stays below 2^53 every partial sum is an integer that a
// double holds exactly, so a stretch that cannot reach that bound is summed as integers, which gives the same
// result much faster; past it, the integers are added to the double one by one.
void SomaBlocos(const char* dados, std::size_t tamanho, double& soma) {
    constexpr double kLimiteExato = 9007199254740992.0; // 2^53
    const std::size_t quantidade = tamanho / 4;
    const double maximo_trecho = static_cast<double>(quantidade) * 2147483648.0;
    if (soma > -kLimiteExato + maximo_trecho && soma < kLimiteExato - maximo_trecho) {
        std::int64_t parcial = 0;
        for (std::size_t i = 0; i < quantidade; ++i) {
            std::int32_t x;
            std::memcpy(&x, dados + 4 * i, 4);
            parcial += x;
        }
        soma += static_cast<double>(parcial);
        return;
    }
    if (tamanho > kBlocoSoma) { // split, so that the stretches still below the bound keep the fast path
        const std::size_t metade = tamanho / kBlocoSoma / 2 * kBlocoSoma;
        SomaBlocos(dados, metade, soma);
        SomaBlocos(dados + metade, tamanho - metade, soma);
        return;
    }
    for (std::size_t i = 0; i < quantidade; ++i) {
        std::int32_t x;
        std::memcpy(&x, dados + 4 * i, 4);
        soma += x;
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
        SomaBlocos(buffer.data(), inteiros, soma);
        guardados = total - inteiros;
        std::memmove(buffer.data(), buffer.data() + inteiros, guardados);
    }
    return soma;
}

} // namespace quivelar
