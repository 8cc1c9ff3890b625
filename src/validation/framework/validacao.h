// Validation of a magnetic file: the entry the main window, the command line and the opening of a media call.
#pragma once

#include <filesystem>

#include "validation/framework/contexto.h"
#include "validation/framework/dados_validacao.h"
#include "validation/framework/geracao.h"

namespace quivelar {

// Validates `arquivo_origem` by the rules of `geracao`, recording every finding in the critique log
// "criticas.tmp" of the working folder and leaving the count table, header records and control header in
// `dados`. True when the run reached its end, whatever it found; false when it was cancelled, after a
// message.
[[nodiscard]] bool ValidaArquivo(AmbienteValidacao& ambiente, DadosValidacao& dados, Geracao geracao,
                                 const std::filesystem::path& arquivo_origem);

// The checksum of a file: the sum of its whole 128-byte blocks read as 32 signed 32-bit little-endian
// integers each; the bytes of a final partial block do not count. Throws ErroSistema.
[[nodiscard]] double SomaControle(const std::filesystem::path& caminho);

} // namespace quivelar
