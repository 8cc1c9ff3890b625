// A key index: a map from a fixed-width text key to a 32-bit payload (a store record number or a line
// number), the keys compared without regard to letter case. Cross-record checks look records up here instead
// of rescanning the file.
//
// Open addressing with linear probing over a table of 8-byte slots (a tag from the hash and the entry
// number), the keys folded to capitals and kept with their payloads in one region, in the order of insertion:
// no allocation per key, lookups and insertions in constant time, and records that arrive in file order are
// looked up in nearly the order they were entered.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/copia_curta.h"
#include "validation/framework/regiao_memoria.h"

namespace quivelar {

// A key built from fields, in the order given; the index blank-pads it to its width.
class ChaveIndice {
public:
    static constexpr std::size_t kLarguraMaxima = 64;

    // Always inlined, as is Acrescenta: with the fields' widths known where a key is built, each piece is a
    // copy of a fixed size.
    [[gnu::always_inline]] ChaveIndice(std::initializer_list<std::string_view> partes) {
        texto_.fill(' ');
        for (const std::string_view parte : partes)
            Acrescenta(parte);
    }
    // Appends a piece; what goes beyond the maximum width is cut.
    [[gnu::always_inline]] void Acrescenta(std::string_view parte) {
        const std::size_t n = std::min(parte.size(), kLarguraMaxima - tamanho_);
        CopiaCurta(texto_.data() + tamanho_, parte.data(), n);
        tamanho_ += n;
    }

    [[nodiscard]] std::string_view Texto() const { return {texto_.data(), tamanho_}; }
    operator std::string_view() const { return Texto(); } // NOLINT(google-explicit-constructor)

private:
    friend class ChaveNormalizada;

    std::array<char, kLarguraMaxima> texto_; // its first tamanho_ characters, then blanks
    std::size_t tamanho_ = 0;
};

class IndiceChaves;

// A key as an index of its width compares and hashes it: folded to capitals, blank-padded to the width,
// zero-filled to a whole number of words. Worked out once, it may be looked up later, or on another thread
// than the one that uses the index.
class ChaveNormalizada {
public:
    // `chave` is blank-padded to `largura`, or cut to it.
    ChaveNormalizada(std::size_t largura, std::string_view chave);
    ChaveNormalizada(std::size_t largura, const ChaveIndice& chave)
        : ChaveNormalizada(largura, std::string_view(chave.texto_.data(), chave.texto_.size())) {}

    [[nodiscard]] std::size_t Largura() const { return largura_; }
    [[nodiscard]] const unsigned char* Bytes() const { return bytes_.data(); }
    [[nodiscard]] std::uint64_t Hash() const { return hash_; }

private:
    std::size_t largura_;
    std::uint64_t hash_;
    alignas(8) std::array<unsigned char, ChaveIndice::kLarguraMaxima> bytes_; // its words, the rest unused
};

// The answer of an insertion.
struct InsercaoChave {
    bool presente; // the key was already in the index
    std::int32_t&
        carga; // its payload, valid until the next insertion; a new key's is 0 until it is given one
};

// The payload of `chave`, or 0 when the key is not in the index. `chave` is blank-padded to the width of the
// index, or cut to it.
[[nodiscard]] std::int32_t BuscaChave(const IndiceChaves& indice, std::string_view chave);
// The same with a key normalized for an index of this one's width.
[[nodiscard]] std::int32_t BuscaChave(const IndiceChaves& indice, const ChaveNormalizada& chave);
// Starts bringing the slot of `chave` into the cache, so that a lookup or insertion of the same key a little
// later does not wait for memory.
void AntecipaChave(const IndiceChaves& indice, std::string_view chave);
void AntecipaChave(const IndiceChaves& indice, const ChaveNormalizada& chave);
// Once AntecipaChave has brought the key's slot, starts bringing the entry that slot names: a batch of
// lookups then waits for memory twice in all, not twice per key.
void AntecipaEntrada(const IndiceChaves& indice, const ChaveNormalizada& chave);
// Enters `chave` unless it is present. Either way the answer gives the key's payload.
[[nodiscard]] InsercaoChave InsereChave(IndiceChaves& indice, std::string_view chave);
[[nodiscard]] InsercaoChave InsereChave(IndiceChaves& indice, const ChaveNormalizada& chave);

class IndiceChaves {
public:
    // `largura`: the key width, 1 to ChaveIndice::kLarguraMaxima characters.
    explicit IndiceChaves(std::size_t largura);

    [[nodiscard]] std::size_t Largura() const { return largura_; }
    [[nodiscard]] std::size_t Quantidade() const { return quantidade_; }

    // Makes room for `chaves` keys at once, so that filling the index up to that count never rebuilds its
    // table. A hint only: the index grows past it as needed.
    void Reserva(std::size_t chaves);
    // Back to no keys, with all memory given back.
    void Esvazia();
    // The bytes the index has taken for its capacity: its slot table and its entries. Pages are backed only
    // once touched, so the resident memory of a partly filled index is less.
    [[nodiscard]] std::size_t BytesOcupados() const;

    // Calls `visita(chave, carga)` for every key in the order of insertion, with the key as the index keeps
    // it (folded to capitals, `Largura()` characters) and its payload.
    template <class Visita> void ParaCadaChave(Visita&& visita) const {
        for (std::uint32_t n = 0; n < quantidade_; ++n)
            visita(std::string_view(reinterpret_cast<const char*>(Entrada(n)), largura_), Carga(n));
    }
    // Adds `parcela` to every payload (of an index whose payloads are line numbers).
    void SomaCargas(std::int32_t parcela) {
        for (std::uint32_t n = 0; n < quantidade_; ++n)
            Carga(n) += parcela;
    }

private:
    friend class ChaveNormalizada;
    friend std::int32_t BuscaChave(const IndiceChaves& indice, const ChaveNormalizada& chave);
    friend InsercaoChave InsereChave(IndiceChaves& indice, const ChaveNormalizada& chave);
    friend void AntecipaChave(const IndiceChaves& indice, const ChaveNormalizada& chave);
    friend void AntecipaEntrada(const IndiceChaves& indice, const ChaveNormalizada& chave);

    // A key's tag: the high half of its hash. Its low bits are the key's first slot in a table of any size.
    [[nodiscard]] static std::uint64_t Tag(std::uint64_t hash) { return hash >> 32; }

    [[nodiscard]] std::uint64_t* Slots() const { return reinterpret_cast<std::uint64_t*>(slots_.Dados()); }
    [[nodiscard]] unsigned char* Entrada(std::uint32_t numero) const {
        return entradas_.Dados() + numero * passo_;
    }
    [[nodiscard]] std::int32_t& Carga(std::uint32_t numero) const;
    // Whether the entry's key is `chave` (both `largura_` bytes).
    [[nodiscard]] bool MesmaChave(const unsigned char* entrada, const unsigned char* chave) const;
    // The slot that holds the key, or the empty slot where it belongs.
    [[nodiscard]] std::size_t Procura(const ChaveNormalizada& chave) const;
    void Redimensiona(std::size_t capacidade);

    std::size_t largura_;
    std::size_t passo_; // bytes per entry: the key and its payload
    std::size_t quantidade_ = 0;
    // The slot table: 0 empty; else the key's tag in the high half and entry number + 1.
    RegiaoMemoria slots_;
    std::size_t capacidade_ = 0; // slots, a power of two
    std::size_t mascara_ = 0;
    // The entries in the order of insertion, each the folded key followed by its payload.
    RegiaoMemoria entradas_;
};

} // namespace quivelar
