// Windows-1252 text. The core keeps every text of the domain (records, findings, messages) as single-byte
// Windows-1252; the front ends convert to UTF-8 at their boundary.
//
// Message texts are written in the source as UTF-8 and turned into Windows-1252 at compile time with the
// `_cp` literal: "inválido"_cp is a std::string_view of the 8 Windows-1252 bytes. A character that
// Windows-1252 cannot hold is a compile error.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace quivelar {

namespace detalhe {

// Windows-1252 bytes 0x80-0x9F as Unicode code points (0 where the byte is undefined).
inline constexpr std::array<char32_t, 32> kCp1252Alto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when it has none.
constexpr int ByteCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kCp1252Alto.size(); ++i)
        if (kCp1252Alto[i] != 0 && kCp1252Alto[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns 0xFFFD for a malformed sequence.
constexpr char32_t DecodificaUtf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

template <std::size_t N> struct LiteralUtf8 {
    char texto[N]{};
    consteval LiteralUtf8(const char (&s)[N]) { // NOLINT(google-explicit-constructor): literal operator
        for (std::size_t i = 0; i < N; ++i)
            texto[i] = s[i];
    }
    consteval std::size_t TamanhoCp1252() const {
        std::string_view v(texto, N - 1);
        std::size_t n = 0;
        for (std::size_t i = 0; i < v.size();) {
            DecodificaUtf8(v, i);
            ++n;
        }
        return n;
    }
};

// The conversion runs where kBytes is initialized: a constexpr variable, so always at compile time, and the
// throw makes an unconvertible literal a compile error. (Converte is constexpr rather than consteval because
// clang 14 refuses a consteval call in a static member's initializer.)
template <LiteralUtf8 L> struct TextoCp1252 {
    static constexpr std::array<char, L.TamanhoCp1252()> Converte() {
        std::array<char, L.TamanhoCp1252()> saida{};
        std::string_view v(L.texto, sizeof(L.texto) - 1);
        std::size_t n = 0;
        for (std::size_t i = 0; i < v.size();) {
            const int b = ByteCp1252(DecodificaUtf8(v, i));
            if (b < 0) throw "character without a Windows-1252 byte";
            saida[n++] = static_cast<char>(b);
        }
        return saida;
    }
    static constexpr std::array<char, L.TamanhoCp1252()> kBytes = Converte();
    static constexpr std::string_view kTexto{kBytes.data(), kBytes.size()};
};

} // namespace detalhe

// "texto"_cp: the Windows-1252 bytes of a UTF-8 literal, converted at compile time.
#if defined(__clang__) && __clang_major__ < 16
// Clang before 16 crashes when a diagnostic prints a call of a literal operator template whose parameter is
// of class type, which it does while trying to evaluate ordinary expressions such as std::string("..."_cp) +
// x. There the literal comes as a pack of characters (an extension of GCC and clang) and is passed on whole.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename C, C... caracteres> constexpr std::string_view operator""_cp() {
    return detalhe::TextoCp1252<detalhe::LiteralUtf8<sizeof...(caracteres) + 1>(
        {caracteres..., '\0'})>::kTexto;
}
#pragma clang diagnostic pop
#else
template <detalhe::LiteralUtf8 L> constexpr std::string_view operator""_cp() {
    return detalhe::TextoCp1252<L>::kTexto;
}
#endif

// Windows-1252 to UTF-8; bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D (undefined) become U+FFFD.
std::string Cp1252ParaUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252; a character Windows-1252 cannot hold becomes "?".
std::string Utf8ParaCp1252(std::string_view utf8);

// ASCII upper case of one byte; the comparisons of codes and record types ignore case this way.
constexpr char Maiuscula(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Maiuscula on each of the eight bytes of a word, at once.
constexpr std::uint64_t MaiusculasPalavra(std::uint64_t w) {
    constexpr std::uint64_t kUns = 0x0101010101010101ULL;
    constexpr std::uint64_t kAltos = 0x8080808080808080ULL;
    const std::uint64_t baixos = w & ~kAltos;
    const std::uint64_t de_a = baixos + (0x80 - 'a') * kUns; // high bit set where the byte is 'a' or above
    const std::uint64_t apos_z = baixos + (0x80 - 'z' - 1) * kUns; // high bit set where it is above 'z'
    const std::uint64_t minusculas = de_a & ~apos_z & ~w & kAltos;
    return w ^ (minusculas >> 2); // 0x80 >> 2 is the case bit 0x20
}

// Text comparison without regard to letter case (ASCII letters).
constexpr bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Maiuscula(a[i]) != Maiuscula(b[i])) return false;
    return true;
}

// Text order, as std::string_view::compare gives it (bytes as unsigned), without a library call: for the
// short fields the rules compare on every record (dates eight characters at once, as big-endian words).
// Negative, zero or positive.
constexpr int ComparaTexto(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
    if (std::endian::native == std::endian::little && !std::is_constant_evaluated())
        for (; i + 8 <= n; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a.data() + i, sizeof x);
            std::memcpy(&y, b.data() + i, sizeof y);
            if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
        }
    for (; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Byte equality without a library call, eight characters at a time, the last word overlapping the one
// before: for the runs of key columns compared on every item of an invoice.
constexpr bool MesmoTexto(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() < 8 || std::is_constant_evaluated()) return a == b;
    const auto palavra = [](std::string_view s, std::size_t i) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, sizeof w);
        return w;
    };
    for (std::size_t i = 0; i + 8 < a.size(); i += 8)
        if (palavra(a, i) != palavra(b, i)) return false;
    return palavra(a, a.size() - 8) == palavra(b, b.size() - 8);
}

// True when the text is all blank (an empty text too): eight characters at a time, for the blank fillers
// that close many records.
constexpr bool SoBrancos(std::string_view s) {
    std::size_t i = 0;
    if (!std::is_constant_evaluated())
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t palavra;
            std::memcpy(&palavra, s.data() + i, sizeof palavra);
            if (palavra != 0x2020202020202020ULL) return false;
        }
    for (; i < s.size(); ++i)
        if (s[i] != ' ') return false;
    return true;
}

// The text without trailing blanks (a fixed-width field read back without its padding).
constexpr std::string_view SemBrancosFinais(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The text without leading and trailing blanks.
constexpr std::string_view SemBrancos(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace quivelar
