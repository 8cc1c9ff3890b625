// The protocol number of a transmission and the name the media travels under.
#pragma once

#include <string>
#include <string_view>

#include "base/relogio.h"

namespace quivelar {

// "TV_dddd_sssss_rrii": the days from 2001-01-01 to the day of `agora`, the seconds since its midnight, the
// random instance number `aleatorio` (0 to 10) and the server's instance code, each zero-filled. Only the
// digits of the instance code count ("00" when it has none), so a server cannot put other characters into
// the media's file name.
[[nodiscard]] std::string NumeroProtocolo(const DataHora& agora, int aleatorio, std::string_view instancia);

// The random instance number from a uniform number in [0, 1): its whole part of 11 parts, 0 to 10.
[[nodiscard]] int InstanciaAleatoria(double uniforme);
// A random instance number drawn now, from a generator seeded by the system's source of randomness.
[[nodiscard]] int SorteiaInstancia();

// protocol + "_" + identification + "_" + media version + "_OK.amd". The version comes from the media and
// the identification from the connection: of both only ASCII letters and digits are kept, so the name is
// always a plain file name.
[[nodiscard]] std::string NomeRemoto(std::string_view protocolo, std::string_view identificacao,
                                     std::string_view versao_midia);

} // namespace quivelar
