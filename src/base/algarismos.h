// Decimal digits of the fixed-width fields, read eight at a time: the amounts, counts and codes of every
// record go through here.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace quivelar {

namespace algarismos {

static_assert(std::endian::native == std::endian::little, "the digits are read as little-endian words");

constexpr std::uint64_t kZeros = 0x3030303030303030ULL; // "00000000"

// The last `quantidade` (1 to 7) characters of `texto` as a word, first character in the low byte, with '0'
// before them ("12" reads as "00000012"). A text of eight characters or more is read with one load that
// overlaps the characters before.
[[gnu::always_inline]] inline std::uint64_t UltimaPalavra(std::string_view texto, std::size_t quantidade) {
    if (texto.size() >= 8) {
        std::uint64_t palavra;
        std::memcpy(&palavra, texto.data() + texto.size() - 8, 8);
        const std::uint64_t mantidos = ~std::uint64_t{0} << (8 * (8 - quantidade));
        return (palavra & mantidos) | (kZeros & ~mantidos);
    }
    // A short text: two loads that overlap in the middle (the bytes they share are the same), without a loop.
    const char* p = texto.data() + texto.size() - quantidade;
    std::uint64_t caracteres; // the characters, the first in the low byte
    if (quantidade >= 4) {
        std::uint32_t inicio, fim;
        std::memcpy(&inicio, p, 4);
        std::memcpy(&fim, p + quantidade - 4, 4);
        caracteres = (std::uint64_t{fim} << (8 * (quantidade - 4))) | inicio;
    } else if (quantidade >= 2) {
        std::uint16_t inicio, fim;
        std::memcpy(&inicio, p, 2);
        std::memcpy(&fim, p + quantidade - 2, 2);
        caracteres = (std::uint64_t{fim} << (8 * (quantidade - 2))) | inicio;
    } else {
        caracteres = static_cast<unsigned char>(*p);
    }
    return (caracteres << (8 * (8 - quantidade))) | (kZeros >> (8 * quantidade));
}

// True when each of the eight bytes is '0' to '9'.
constexpr bool OitoAlgarismos(std::uint64_t palavra) {
    return ((palavra & 0xF0F0F0F0F0F0F0F0ULL) |
            (((palavra + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) == 0x3333333333333333ULL;
}

// The value of eight digits, the first the most significant.
constexpr std::uint32_t ValorOito(std::uint64_t palavra) {
    palavra = (palavra & 0x0F0F0F0F0F0F0F0FULL) * 2561 >> 8;
    palavra = (palavra & 0x00FF00FF00FF00FFULL) * 6553601 >> 16;
    return static_cast<std::uint32_t>((palavra & 0x0000FFFF0000FFFFULL) * 42949672960001ULL >> 32);
}

// Calls `funcao(palavra, quantidade)` for the words of `texto`, eight characters each from the left, the last
// one padded in front with '0', while it answers true. Always inlined: every amount of every record comes
// through here, and a call per field measured a tenth of the validation.
template <class Funcao>
[[gnu::always_inline]] inline bool ParaCadaPalavra(std::string_view texto, Funcao&& funcao) {
    std::size_t i = 0;
    for (; i + 8 <= texto.size(); i += 8) {
        std::uint64_t palavra;
        std::memcpy(&palavra, texto.data() + i, 8);
        if (!funcao(palavra, std::size_t{8})) return false;
    }
    if (i < texto.size()) return funcao(UltimaPalavra(texto, texto.size() - i), texto.size() - i);
    return true;
}

} // namespace algarismos

// True when every character of `texto` is a decimal digit (an empty text is).
inline bool SoAlgarismos(std::string_view texto) {
    if (texto.size() >= 16) {
        // A long text (the amounts of a record, one run of columns): sixteen characters at a time, the last
        // block overlapping the one before, and one test at the end.
        using Bloco = unsigned char __attribute__((vector_size(16)));
        Bloco fora{}; // not 0 where a character is no digit
        const auto confere = [&](std::size_t i) {
            Bloco bloco;
            std::memcpy(&bloco, texto.data() + i, sizeof bloco);
            fora |= reinterpret_cast<Bloco>(bloco - static_cast<unsigned char>('0') >
                                            static_cast<unsigned char>(9));
        };
        for (std::size_t i = 0; i + sizeof(Bloco) <= texto.size(); i += sizeof(Bloco))
            confere(i);
        confere(texto.size() - sizeof(Bloco));
        std::uint64_t metades[2];
        std::memcpy(metades, &fora, sizeof metades);
        return (metades[0] | metades[1]) == 0;
    }
    return algarismos::ParaCadaPalavra(
        texto, [](std::uint64_t palavra, std::size_t) { return algarismos::OitoAlgarismos(palavra); });
}

namespace algarismos {

inline constexpr std::array<std::uint64_t, 9> kPotencias = {1,      10,      100,      1000,     10000,
                                                            100000, 1000000, 10000000, 100000000};

} // namespace algarismos

// The value of a text of decimal digits, at most 19 of them (SoAlgarismos holds).
inline std::uint64_t ValorAlgarismos(std::string_view texto) {
    std::uint64_t valor = 0;
    algarismos::ParaCadaPalavra(texto, [&valor](std::uint64_t palavra, std::size_t quantidade) {
        valor = valor * algarismos::kPotencias[quantidade] + algarismos::ValorOito(palavra);
        return true;
    });
    return valor;
}

// The value of a text of at most 19 characters when every one is a decimal digit, in one pass; empty
// otherwise.
inline std::optional<std::uint64_t> ValorSeAlgarismos(std::string_view texto) {
    std::uint64_t valor = 0;
    const bool algarismos =
        algarismos::ParaCadaPalavra(texto, [&valor](std::uint64_t palavra, std::size_t quantidade) {
            if (!algarismos::OitoAlgarismos(palavra)) return false;
            valor = valor * algarismos::kPotencias[quantidade] + algarismos::ValorOito(palavra);
            return true;
        });
    if (!algarismos) return std::nullopt;
    return valor;
}

// The position of the first character other than '0', or the size when there is none (SoAlgarismos holds).
inline std::size_t PrimeiroNaoZero(std::string_view texto) {
    std::size_t posicao = 0;
    std::size_t achado = texto.size();
    algarismos::ParaCadaPalavra(texto, [&](std::uint64_t palavra, std::size_t quantidade) {
        if (const std::uint64_t diferentes = palavra ^ algarismos::kZeros) {
            // The padding zeros come before the characters, so a difference always lies in a character.
            achado = posicao + static_cast<std::size_t>(std::countr_zero(diferentes)) / 8 - (8 - quantidade);
            return false;
        }
        posicao += quantidade;
        return true;
    });
    return achado;
}

} // namespace quivelar
