#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/arquivo.h"
#include "validation/framework/soma_controle.h"
#include "validation/framework/validacao.h"

namespace quivelar {

static_assert(std::endian::native == std::endian::little, "the checksum reads the file's integers in place");

namespace {

// The sum of `quantidade` signed 32-bit little-endian integers, exact in 64 bits for any count a file can
// hold. Built for AVX2 as well, which adds four sign-extended integers at a time; the processor picks the
// build when the program loads.
#if defined(__x86_64__) && defined(__ELF__)
__attribute__((target_clones("avx2", "default")))
#endif
std::int64_t
SomaInteiros(const char* dados, std::size_t quantidade) {
    std::int64_t parcial = 0;
    for (std::size_t i = 0; i < quantidade; ++i) {
        std::int32_t x;
        std::memcpy(&x, dados + 4 * i, 4);
        parcial += x;
    }
    return parcial;
}

// Adds the whole 128-byte blocks of `dados` to the running sum, one signed 32-bit little-endian integer at a
// time in file order, as a double. While the sum stays below 2^53 every partial sum is an integer that a
// double holds exactly, so a stretch that cannot reach that bound is summed as integers, which gives the same
// result much faster; past it, the integers are added to the double one by one.
void SomaBlocos(const char* dados, std::size_t tamanho, double& soma) {
    constexpr double kLimiteExato = 9007199254740992.0; // 2^53
    const std::size_t quantidade = tamanho / 4;
    const double maximo_trecho = static_cast<double>(quantidade) * 2147483648.0;
    if (soma > -kLimiteExato + maximo_trecho && soma < kLimiteExato - maximo_trecho) {
        soma += static_cast<double>(SomaInteiros(dados, quantidade));
        return;
    }
    if (tamanho > 128) { // split, so that the stretches still below the bound keep the fast path
        const std::size_t metade = tamanho / 256 * 128;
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

void AcumuladorSoma::Acrescenta(const char* dados, std::size_t tamanho) {
    if (tamanho_resto_ > 0) {
        const std::size_t n = std::min(tamanho, kBloco - tamanho_resto_);
        std::memcpy(resto_.data() + tamanho_resto_, dados, n);
        tamanho_resto_ += n;
        dados += n;
        tamanho -= n;
        if (tamanho_resto_ < kBloco) return;
        SomaBlocos(resto_.data(), kBloco, soma_);
        tamanho_resto_ = 0;
    }
    const std::size_t inteiros = tamanho / kBloco * kBloco;
    SomaBlocos(dados, inteiros, soma_);
    tamanho_resto_ = tamanho - inteiros;
    std::memcpy(resto_.data(), dados + inteiros, tamanho_resto_);
}

double SomaControle(const std::filesystem::path& caminho) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    AcumuladorSoma soma;
    // Small enough to stay in the cache between its reading and its sum.
    std::vector<char> buffer(std::size_t{256} << 10);
    while (const std::size_t n = entrada.Le(buffer.data(), buffer.size()))
        soma.Acrescenta(buffer.data(), n);
    return soma.Soma();
}

} // namespace quivelar
