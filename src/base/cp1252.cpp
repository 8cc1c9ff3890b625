/*
 * Converts between the core's single-byte Windows-1252 text and UTF-8, one character at a time,
 * using the header's table for bytes 0x80-0x9F and its UTF-8 decoder.
 */
#include "base/cp1252.h"

namespace quivelar {

std::string Cp1252ParaUtf8(std::string_view cp1252) {
    std::string saida;
    // An eighth extra is room for the bytes that grow to two or three UTF-8 bytes.
    saida.reserve(cp1252.size() + cp1252.size() / 8);
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Bytes below 0x80 and from 0xA0 up are already their code point; only 0x80-0x9F go
        // through the table.
        if (b >= 0x80 && b < 0xA0) {
            c = detalhe::kCp1252Alto[b - 0x80];
            if (c == 0) c = 0xFFFD;
        }
        // Every code point here is below 0x10000, so three bytes at most suffice; 0xE9, for
        // example, becomes 0xC3 0xA9.
        if (c < 0x80) {
            saida += static_cast<char>(c);
        } else if (c < 0x800) {
            saida += static_cast<char>(0xC0 | (c >> 6));
            saida += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            saida += static_cast<char>(0xE0 | (c >> 12));
            saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            saida += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return saida;
}

std::string Utf8ParaCp1252(std::string_view utf8) {
    std::string saida;
    // Each decoded sequence consumes at least one input byte and yields one output byte, so the
    // output never exceeds the input.
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed sequence decodes to 0xFFFD, which has no Windows-1252 byte, so it also
        // becomes '?'.
        const int b = detalhe::ByteCp1252(detalhe::DecodificaUtf8(utf8, i));
        saida += b < 0 ? '?' : static_cast<char>(b);
    }
    return saida;
}

} // namespace quivelar
