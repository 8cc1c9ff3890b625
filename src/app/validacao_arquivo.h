// The validation command: a chosen text file is checked by name, its first record pre-read, its layout
// generation chosen, and the file validated with the progress display running.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sessao.h"
#include "validation/framework/geracao.h"

namespace quivelar {

// Whether the chosen path names a regular file. Shows "ARQUIVO NÃO ENCONTRADO" when nothing exists there and
// "ARQUIVO INVÁLIDO" when what is there is a folder, a device or a named pipe, which would be read forever
// or not at all.
[[nodiscard]] bool ArquivoEscolhidoLegivel(Interacao& interacao, const std::filesystem::path& arquivo);

// The layout generation that judges `arquivo`, from its first record; none after the message that refuses
// the file (no type-10 record first, a code or period without a layout). Throws ErroSistema when the file
// cannot be read.
[[nodiscard]] std::optional<Geracao> GeracaoDoArquivo(Interacao& interacao,
                                                      const std::filesystem::path& arquivo);

// Validates `arquivo` (already chosen). True when a validation ran to its end and its results are in the
// session; false when it was refused or cancelled (a message said why).
[[nodiscard]] bool ValidaArquivoTexto(Sessao& sessao, const std::filesystem::path& arquivo);

// The message of an error that ended a command ("ERRO INESPERADO"), and showing it.
[[nodiscard]] std::vector<std::string> LinhasErroInesperado(int codigo, std::string_view texto);
void MostraErroInesperado(Interacao& interacao, int codigo, std::string_view texto);

} // namespace quivelar
