// Whether the server accepts a media's version and this program's version, by the server's configuration.
// Versions are compared as texts without regard to case; every message is shown trimmed, titled with the
// program's name.
#pragma once

#include <string_view>

#include "base/interacao.h"
#include "transmission/config_servidor.h"

namespace quivelar {

// This program's version as the server's rules name it.
inline constexpr std::string_view kVersaoPrograma = "52 ";

enum class DecisaoVersao : int { SEGUE = 1, PARA = 2 };

// A media of kind "N" or "S" (the version's first character) newer than the kind's newest version or older
// than its oldest is refused with the kind's message; media of other kinds always pass.
[[nodiscard]] DecisaoVersao VerVersaoMidia(const ConfigServidor& config, std::string_view versao_midia,
                                           Interacao& interacao);

// This program's version against the server's: older than the oldest, or newer than the newest, stops; the
// newest passes; one in between asks whether to go on with the news of the newer version ("Conexao fechada."
// after a No).
[[nodiscard]] DecisaoVersao VerVersaoValida(const ConfigServidor& config, std::string_view versao_programa,
                                            Interacao& interacao);

} // namespace quivelar
