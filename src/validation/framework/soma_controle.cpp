#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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

#if defined(__x86_64__)

// Adds `quantidade` integers to `soma`, a sum past 2^53, as the doubles add them, bit for bit, when the
// stretch keeps the sum in one binade [2^(52+k), 2^(53+k)) (or its negative); false, the sum untouched, when
// it could leave it. There the doubles are the multiples of 2^k, and adding an integer rounds the exact sum
// to the nearest one, ties to the one whose quotient by 2^k is even: that is done on 64-bit integers. The
// rounding depends only on bit k of the running sum, so the stretch is cut into pieces summed side by side
// from either value of that bit, then joined in order: independent chains where the additions of doubles are
// one.
__attribute__((target("avx2"))) bool SomaNaFaixaAvx2(const char* dados, std::size_t quantidade,
                                                     double& soma) {
    constexpr std::size_t kPedacos = 8;
    const double magnitude = std::fabs(soma);
    int expoente = 0;
    static_cast<void>(std::frexp(magnitude, &expoente)); // magnitude in [2^(expoente - 1), 2^expoente)
    const int k = expoente - 53;
    if (k < 1 || k > 9) return false; // below 2^53, or past what 64 bits hold with room
    // Each addition moves the sum by less than 2^31 and its rounding by at most half a spacing; twice that.
    const double folga = 2.0 * static_cast<double>(quantidade) * (2147483648.0 + std::ldexp(1.0, k));
    if (magnitude - folga < std::ldexp(1.0, 52 + k) || magnitude + folga >= std::ldexp(1.0, 53 + k))
        return false;

    const std::int64_t meio = (std::int64_t{1} << (k - 1)) - 1;
    const std::int64_t mascara = -(std::int64_t{1} << k);
    const auto arredonda = [&](std::int64_t t) { return (t + meio + ((t >> k) & 1)) & mascara; };
    const std::size_t n = quantidade / kPedacos;
    std::array<std::int64_t, kPedacos> de0{};
    std::array<std::int64_t, kPedacos> de1{};
    de1.fill(std::int64_t{1} << k);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t p = 0; p < kPedacos; ++p) {
            std::int32_t x;
            std::memcpy(&x, dados + 4 * (p * n + i), 4);
            de0[p] = arredonda(de0[p] + x);
            de1[p] = arredonda(de1[p] + x);
        }
    auto r = static_cast<std::int64_t>(soma);
    for (std::size_t p = 0; p < kPedacos; ++p) {
        const std::int64_t bit = (r >> k) & 1;
        r = r - (bit << k) + (bit != 0 ? de1[p] : de0[p]);
    }
    for (std::size_t i = kPedacos * n; i < quantidade; ++i) {
        std::int32_t x;
        std::memcpy(&x, dados + 4 * i, 4);
        r = arredonda(r + x);
    }
    soma = static_cast<double>(r);
    return true;
}

#endif

// SomaNaFaixaAvx2 where the processor has AVX2, which runs its chains side by side; without it they are no
// faster than the additions of doubles, which are then left to do the stretch.
bool SomaNaFaixa([[maybe_unused]] const char* dados, [[maybe_unused]] std::size_t quantidade,
                 [[maybe_unused]] double& soma) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && SomaNaFaixaAvx2(dados, quantidade, soma);
#else
    return false;
#endif
}

// Adds the whole 128-byte blocks of `dados` to the running sum, one signed 32-bit little-endian integer at a
// time in file order, as a double. While the sum stays below 2^53 every partial sum is an integer that a
// double holds exactly, so a stretch that cannot reach that bound is summed as integers, which gives the same
// result much faster; past it, a stretch that stays in one binade is summed as SomaNaFaixa does, and the
// integers near the edge of a binade are added to the double one by one.
void SomaBlocos(const char* dados, std::size_t tamanho, double& soma) {
    constexpr double kLimiteExato = 9007199254740992.0; // 2^53
    const std::size_t quantidade = tamanho / 4;
    const double maximo_trecho = static_cast<double>(quantidade) * 2147483648.0;
    if (soma > -kLimiteExato + maximo_trecho && soma < kLimiteExato - maximo_trecho) {
        soma += static_cast<double>(SomaInteiros(dados, quantidade));
        return;
    }
    if (SomaNaFaixa(dados, quantidade, soma)) return;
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
