// The session of a command: the program folder's, as the window's start prepares it.
#pragma once

#include <optional>
#include <string>

#include "app/sessao.h"

namespace quivelar {

// Opens the session in `sessao`. False after the error shown when no working folder can be had.
[[nodiscard]] bool AbreSessaoComando(std::optional<Sessao>& sessao, Interacao& interacao, Relogio& relogio);

// Makes the session's validations take `data_referencia` (AAAAMMDD, as the command line checked it) for
// today, held in `referencia`; an empty text leaves them the clock's date.
void UsaDataReferencia(Sessao& sessao, std::optional<RelogioReferencia>& referencia,
                       const std::string& data_referencia);

} // namespace quivelar
