#include "validation/framework/indice_chaves.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "base/cp1252.h"

namespace quivelar {

namespace {

constexpr std::uint64_t Mistura(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The hash of a key's words, one word at a time.
constexpr std::uint64_t InicioHash(std::size_t largura) {
    return 0x9E3779B97F4A7C15ULL ^ largura;
}
constexpr std::uint64_t PassoHash(std::uint64_t h, std::uint64_t w) {
    return std::rotl(h ^ (w * 0x87c37b91114253d5ULL), 31) * 0x4cf5ad432745937fULL;
}

constexpr std::size_t kCargaMaximaNumerador = 3; // the table is rebuilt beyond 3/4 full
constexpr std::size_t kCargaMaximaDenominador = 4;
constexpr std::size_t kCapacidadeMinima = 512; // one page of slots

std::size_t ArredondaA4(std::size_t n) {
    return (n + 3) / 4 * 4;
}

} // namespace

IndiceChaves::IndiceChaves(std::size_t largura)
    : largura_(std::clamp<std::size_t>(largura, 1, ChaveIndice::kLarguraMaxima)),
      passo_(ArredondaA4(largura_) + sizeof(std::int32_t)) {}

void IndiceChaves::Reserva(std::size_t chaves) {
    const std::size_t capacidade = std::bit_ceil(
        std::max(kCapacidadeMinima, chaves * kCargaMaximaDenominador / kCargaMaximaNumerador + 1));
    if (capacidade > capacidade_) Redimensiona(capacidade);
    entradas_.Cresce(chaves * passo_);
}

void IndiceChaves::Esvazia() {
    slots_ = RegiaoMemoria();
    entradas_ = RegiaoMemoria();
    quantidade_ = 0;
    capacidade_ = 0;
    mascara_ = 0;
}

std::size_t IndiceChaves::BytesOcupados() const {
    return slots_.Bytes() + entradas_.Bytes();
}

ChaveNormalizada::ChaveNormalizada(std::size_t largura, std::string_view chave)
    : largura_(std::clamp<std::size_t>(largura, 1, ChaveIndice::kLarguraMaxima)) {
    // A word at a time, zero-filled past the width: a word the text covers is read with one load (the last
    // one of a text that ends at the width overlaps the word before, and drops it); a word past the text's
    // end is blank-padded.
    const std::size_t palavras = (largura_ + 7) / 8;
    std::uint64_t h = InicioHash(largura_);
    const auto palavra = [&](std::size_t i, std::uint64_t w) {
        w = MaiusculasPalavra(w);
        std::memcpy(bytes_.data() + i * 8, &w, sizeof w);
        h = PassoHash(h, w);
    };
    if (chave.size() >= largura_ && largura_ >= 8) {
        // Usual case, a text that covers the width: every word is one load, the last one ending at the width
        // (shifted down, it drops the characters the word before holds).
        const std::size_t inteiras = largura_ / 8;
        for (std::size_t i = 0; i < inteiras; ++i) {
            std::uint64_t w;
            std::memcpy(&w, chave.data() + i * 8, sizeof w);
            palavra(i, w);
        }
        if (const std::size_t resto = largura_ % 8; resto != 0) {
            std::uint64_t w;
            std::memcpy(&w, chave.data() + largura_ - 8, sizeof w);
            palavra(inteiras, w >> (8 * (8 - resto)));
        }
        hash_ = Mistura(h);
        return;
    }
    // The words that lie whole within both the width and the text: one load each, nothing to weigh.
    const std::size_t inteiras = std::min(largura_, chave.size()) / 8;
    for (std::size_t i = 0; i < inteiras; ++i) {
        std::uint64_t w;
        std::memcpy(&w, chave.data() + i * 8, sizeof w);
        palavra(i, w);
    }
    for (std::size_t i = inteiras; i < palavras; ++i) {
        std::uint64_t w;
        const std::size_t inicio = i * 8;
        const std::size_t bytes = std::min<std::size_t>(8, largura_ - inicio);
        const std::size_t fim = inicio + bytes;
        if (inicio + 8 <= chave.size()) {
            std::memcpy(&w, chave.data() + inicio, sizeof w);
            if (bytes < 8) w &= ~std::uint64_t{0} >> (8 * (8 - bytes));
        } else if (fim <= chave.size() && fim >= 8) {
            std::memcpy(&w, chave.data() + fim - 8, sizeof w);
            w >>= 8 * (8 - bytes);
        } else {
            std::array<unsigned char, 8> b{};
            for (std::size_t j = 0, k = i * 8; j < 8 && k < largura_; ++j, ++k)
                b[j] = k < chave.size() ? static_cast<unsigned char>(chave[k]) : ' ';
            std::memcpy(&w, b.data(), sizeof w);
        }
        palavra(i, w);
    }
    hash_ = Mistura(h);
}

std::int32_t& IndiceChaves::Carga(std::uint32_t numero) const {
    return *std::launder(reinterpret_cast<std::int32_t*>(Entrada(numero) + ArredondaA4(largura_)));
}

bool IndiceChaves::MesmaChave(const unsigned char* entrada, const unsigned char* chave) const {
    // Word by word; a width that is no multiple of eight ends with a word that overlaps the one before.
    if (largura_ < 8) return std::memcmp(entrada, chave, largura_) == 0;
    const auto palavra = [](const unsigned char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    std::size_t i = 0;
    for (; i + 8 <= largura_; i += 8)
        if (palavra(entrada + i) != palavra(chave + i)) return false;
    return i == largura_ || palavra(entrada + largura_ - 8) == palavra(chave + largura_ - 8);
}

std::size_t IndiceChaves::Procura(const ChaveNormalizada& chave) const {
    const std::uint64_t* slots = Slots();
    if (chave.Largura() != largura_) throw std::invalid_argument("chave de outra largura");
    const std::uint64_t tag = Tag(chave.Hash());
    for (std::size_t i = tag & mascara_;; i = (i + 1) & mascara_) {
        const std::uint64_t slot = slots[i];
        if (slot == 0) return i;
        if (slot >> 32 == tag && MesmaChave(Entrada(static_cast<std::uint32_t>(slot) - 1), chave.Bytes()))
            return i;
    }
}

void IndiceChaves::Redimensiona(std::size_t capacidade) {
    // A slot's tag holds its key's place in a table of any size: the slots move as they are, without their
    // keys.
    const RegiaoMemoria antigos =
        std::exchange(slots_, RegiaoMemoria(capacidade * sizeof(std::uint64_t), true));
    const std::size_t antiga_capacidade = std::exchange(capacidade_, capacidade);
    mascara_ = capacidade - 1;
    const auto* velhos = reinterpret_cast<const std::uint64_t*>(antigos.Dados());
    std::uint64_t* slots = Slots();
    for (std::size_t j = 0; j < antiga_capacidade; ++j) {
        const std::uint64_t slot = velhos[j];
        if (slot == 0) continue;
        std::size_t i = (slot >> 32) & mascara_;
        while (slots[i] != 0)
            i = (i + 1) & mascara_;
        slots[i] = slot;
    }
}

std::int32_t BuscaChave(const IndiceChaves& indice, const ChaveNormalizada& chave) {
    if (indice.quantidade_ == 0) return 0;
    const std::uint64_t slot = indice.Slots()[indice.Procura(chave)];
    return slot == 0 ? 0 : indice.Carga(static_cast<std::uint32_t>(slot) - 1);
}

std::int32_t BuscaChave(const IndiceChaves& indice, std::string_view chave) {
    return indice.Quantidade() == 0 ? 0 : BuscaChave(indice, ChaveNormalizada(indice.Largura(), chave));
}

void AntecipaChave(const IndiceChaves& indice, const ChaveNormalizada& chave) {
    if (indice.capacidade_ != 0)
        __builtin_prefetch(indice.Slots() + (IndiceChaves::Tag(chave.Hash()) & indice.mascara_));
}

void AntecipaEntrada(const IndiceChaves& indice, const ChaveNormalizada& chave) {
    if (indice.capacidade_ == 0) return;
    const std::uint64_t slot = indice.Slots()[IndiceChaves::Tag(chave.Hash()) & indice.mascara_];
    if (slot != 0) __builtin_prefetch(indice.Entrada(static_cast<std::uint32_t>(slot) - 1));
}

void AntecipaChave(const IndiceChaves& indice, std::string_view chave) {
    if (indice.Quantidade() != 0) AntecipaChave(indice, ChaveNormalizada(indice.Largura(), chave));
}

InsercaoChave InsereChave(IndiceChaves& indice, std::string_view chave) {
    return InsereChave(indice, ChaveNormalizada(indice.Largura(), chave));
}

InsercaoChave InsereChave(IndiceChaves& indice, const ChaveNormalizada& normalizada) {
    if ((indice.quantidade_ + 1) * kCargaMaximaDenominador > indice.capacidade_ * kCargaMaximaNumerador)
        indice.Redimensiona(std::max(kCapacidadeMinima, indice.capacidade_ * 2));
    const std::size_t i = indice.Procura(normalizada);
    std::uint64_t& slot = indice.Slots()[i];
    if (slot != 0) return {true, indice.Carga(static_cast<std::uint32_t>(slot) - 1)};

    const auto numero = static_cast<std::uint32_t>(indice.quantidade_);
    if ((indice.quantidade_ + 1) * indice.passo_ > indice.entradas_.Bytes())
        indice.entradas_.Cresce(std::max(indice.entradas_.Bytes() * 2, indice.passo_));
    unsigned char* entrada = indice.Entrada(numero);
    std::memcpy(entrada, normalizada.Bytes(), indice.largura_);
    std::int32_t* carga = new (entrada + ArredondaA4(indice.largura_)) std::int32_t(0);
    slot = (IndiceChaves::Tag(normalizada.Hash()) << 32) | (numero + 1);
    ++indice.quantidade_;
    return {false, *carga};
}

} // namespace quivelar
