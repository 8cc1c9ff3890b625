// The session of a command: the program folder's, as the window's start prepares it.
#pragma once

#include <optional>

#include "app/sessao.h"

namespace quivelar {

// Opens the session in `sessao`. False after the error shown when no working folder can be had.
[[nodiscard]] bool AbreSessaoComando(std::optional<Sessao>& sessao, Interacao& interacao, Relogio& relogio);

} // namespace quivelar
