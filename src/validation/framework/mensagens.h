// Texts used in more than one place, so that a wording is fixed in one place. Windows-1252.
#pragma once

#include <string_view>

#include "base/cp1252.h"

namespace quivelar::msg {

// The first line of a cancellation. The pre-read follows it with an empty line and then
// kArquivoSemDados, or with kUnicoRegistro and kUnicoRegistroSubitem for a single line no wider
// than a record.
inline constexpr std::string_view kCanceladaArquivoInvalido = "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO"_cp;
// Used when the working file does not exist, followed by an empty line and kArquivoNaoLocalizado.
// In the oldest layout the pre-read goes on without cancelling.
inline constexpr std::string_view kCanceladaNaoEncontrado = "VALIDAÇÃO CANCELADA - ARQUIVO NÃO ENCONTRADO"_cp;
inline constexpr std::string_view kCanceladaErroNaoPrevisto = "VALIDAÇÃO CANCELADA - ERRO NÃO PREVISTO"_cp;
inline constexpr std::string_view kCanceladaNomeInvalido =
    "VALIDAÇÃO CANCELADA - NOME DO ARQUIVO INVÁLIDO"_cp;
inline constexpr std::string_view kCanceladaPeriodoInvalido =
    "VALIDAÇÃO CANCELADA - PERÍODO DE REFERÊNCIA INVÁLIDO PARA O CONVÊNIO"_cp;

// Ends with a blank, so that whatever is written right after it stays apart from the last word.
inline constexpr std::string_view kCanceladaErroAoLerLinha = "VALIDAÇÃO CANCELADA - ERRO AO LER LINHA "_cp;

inline constexpr std::string_view kArquivoNaoLocalizado = "- O arquivo selecionado não foi localizado."_cp;
inline constexpr std::string_view kArquivoSemDados = "- O arquivo selecionado não contém dados."_cp;
inline constexpr std::string_view kUnicoRegistro = "- O arquivo contém apenas um único registro."_cp;
inline constexpr std::string_view kUnicoRegistroSubitem =
    "- verifique se o mesmo está de acordo com o subitem 5.1.2 do AnexoVI-RICMS/TV."_cp;
inline constexpr std::string_view kArquivoTexto =
    "- Verifique se o arquivo selecionado é um arquivo texto."_cp;
// All of its characters are ASCII, which Windows-1252 encodes the same way, so it reads the same
// without the _cp suffix.
inline constexpr std::string_view kPrimeiroRegistroTipo10 =
    "- O primeiro registro do arquivo deve ser do tipo 10.";
// Begins with a blank and carries its own closing period, so it can be written directly after
// another text.
inline constexpr std::string_view kSubitem512 = " (veja subitem 5.1.2 do AnexoVI-RICMS/TV)."_cp;

// Tails of the field findings, written after "[campo] ('[valor]') " or "[campo] ".
inline constexpr std::string_view kFormatoInvalido =
    "em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."_cp;
inline constexpr std::string_view kFormatoInvalidoValor =
    "em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)."_cp;
inline constexpr std::string_view kIniciaCaracterInvalido =
    "inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):"_cp;
inline constexpr std::string_view kIniciaComBranco =
    "inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."_cp;

} // namespace quivelar::msg
