// Writing a media file from its header and its archive.
#pragma once

#include <filesystem>

#include "media/formato_midia.h"

namespace quivelar {

// Writes the media `midia`: the header, every byte of the archive `arquivo_zip` and the sum of them all.
// First sets in the header the archive's length (`TamanhoCompactado`) and the media's (`TamanhoMidia`). A
// media that cannot be written whole is removed. Throws ErroSistema.
void GravaMidia(CabecalhoMidia& cabecalho, const std::filesystem::path& arquivo_zip,
                const std::filesystem::path& midia);

} // namespace quivelar
