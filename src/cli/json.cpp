#include "cli/json.h"

#include <cstdio>

namespace quivelar {

std::string TextoJson(std::string_view utf8) {
    std::string saida = "\"";
    for (char c : utf8) {
        switch (c) {
        case '"':
            saida += "\\\"";
            break;
        case '\\':
            saida += "\\\\";
            break;
        case '\n':
            saida += "\\n";
            break;
        case '\r':
            saida += "\\r";
            break;
        case '\t':
            saida += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                saida += escape;
            } else {
                saida += c;
            }
        }
    }
    saida += '"';
    return saida;
}

} // namespace quivelar
