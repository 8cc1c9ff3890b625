/*
 * Formats the pieces of validar's tab-separated lines: escaped fields and the totals text.
 */
#include "cli/texto_saida.h"

#include <cstdio>

namespace quivelar {

std::string CampoTexto(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    for (const char c : utf8) {
        // The byte is compared as unsigned, so UTF-8 bytes of 0x80 and above pass through and only
        // ASCII controls and DEL are escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            saida += "\\\\";
            break;
        case '\t':
            saida += "\\t";
            break;
        case '\n':
            saida += "\\n";
            break;
        case '\r':
            saida += "\\r";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char escape[5];
                // ESC becomes "\x1b"; the five bytes hold those four characters and the
                // terminator.
                std::snprintf(escape, sizeof escape, "\\x%02x", byte);
                saida += escape;
            } else {
                saida += c;
            }
        }
    }
    return saida;
}

std::string TextoTotais(std::int64_t lidos, std::int64_t aceitos, std::int64_t advertidos,
                        std::int64_t rejeitados) {
    return "lidos: " + std::to_string(lidos) + "  aceitos: " + std::to_string(aceitos) +
           "  advertidos: " + std::to_string(advertidos) + "  rejeitados: " + std::to_string(rejeitados);
}

} // namespace quivelar
