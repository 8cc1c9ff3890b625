// Pieces of the text listings of `quivelar validar`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quivelar {

// A field of the tab-separated lines, escaped so that a line keeps its fields: a tab, a line end or another
// control byte inside a value is written as a backslash escape ("\t", "\n", "\r", "\x1b"), and a backslash as
// "\\".
[[nodiscard]] std::string CampoTexto(std::string_view utf8);

// "lidos: 3  aceitos: 2  advertidos: 0  rejeitados: 1".
[[nodiscard]] std::string TextoTotais(std::int64_t lidos, std::int64_t aceitos, std::int64_t advertidos,
                                      std::int64_t rejeitados);

} // namespace quivelar
