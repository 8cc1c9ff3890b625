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

namespace {

// The checksum of a file; 0 once `parar` is set.
double SomaAte(const std::filesystem::path& caminho, const std::atomic<bool>& parar) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    AcumuladorSoma soma;
    // Small enough to stay in the cache between its reading and its sum.
    std::vector<char> buffer(std::size_t{256} << 10);
    while (const std::size_t n = entrada.Le(buffer.data(), buffer.size())) {
        if (parar.load(std::memory_order_relaxed)) return 0;
        soma.Acrescenta(buffer.data(), n);
    }
    return soma.Soma();
}

} // namespace

double SomaControle(const std::filesystem::path& caminho) {
    const std::atomic<bool> nunca{false};
    return SomaAte(caminho, nunca);
}

void SomaParalela::Inicia(const std::filesystem::path& caminho) {
    Para();
    parar_ = false;
    soma_ = 0;
    erro_ = nullptr;
    fio_ = std::thread([this, caminho] {
        try {
            soma_ = SomaAte(caminho, parar_);
        } catch (...) {
            erro_ = std::current_exception();
        }
    });
}

double SomaParalela::Soma() {
    if (fio_.joinable()) fio_.join();
    if (erro_) std::rethrow_exception(erro_);
    return soma_;
}

void SomaParalela::Para() {
    parar_ = true;
    if (fio_.joinable()) fio_.join();
}

} // namespace quivelar
