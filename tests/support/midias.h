// Media files for the tests: a ZIP archive of chosen entries (names, links) written by libzip, and the media
// that wraps an archive in a header and the byte sum, as the program writes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "media/formato_midia.h"

namespace quivelar::teste {

struct EntradaZip {
    std::string nome;
    std::string conteudo; // a link's target when `link`
    bool link = false;
};

// The bytes of a ZIP archive holding `entradas` in order, deflated; written through `pasta`.
[[nodiscard]] std::string ArquivoZip(const std::vector<EntradaZip>& entradas,
                                     const std::filesystem::path& pasta);

// The bytes of a media: `cabecalho`, the archive `zip`, and the sum of them as a little-endian double.
[[nodiscard]] std::string MidiaCom(const CabecalhoMidia& cabecalho, std::string_view zip);

// A magnetic file without findings: a type-10 record of the period `inicio` to `fim` and code `codigo`, a
// type-11 record and a type-90 record, lines ending in CR LF.
[[nodiscard]] std::string ArquivoAceito(std::string_view inicio = "20261101",
                                        std::string_view fim = "20261130", char codigo = '3');

} // namespace quivelar::teste
