// The media of a validated file: "Gerar Arquivo/Midia" of the results window (`CriaMidia`) builds it in the
// work folder, after making sure that the file is still the one validated, and saves it where the person
// chooses (`SalvaMidia`); the command line saves it where it is told.
#pragma once

#include <filesystem>

#include "app/sessao.h"
#include "base/interacao.h"

namespace quivelar {

inline constexpr std::string_view kFiltroMidias = "arquivos midia (*.amd)|*.amd|todos os arquivos (*.*)|*.*";

// Builds the media of the session's last validation as "midia.txt" in the work folder, its progress on
// `exibicao` (the results window's display, left busy: the caller makes it idle), and sets the archive's and
// the media's lengths in the session's control header. The path of the media; empty after the message that
// says why none was built: the validated file missing, changed since it was validated, or the archive or
// the media that could not be written.
[[nodiscard]] std::filesystem::path ConstroiMidia(Sessao& sessao, ExibicaoProgresso& exibicao);

// Puts the media built at `midia` in the place of `destino`, which keeps its earlier content when that
// fails. False after "ERRO AO GRAVAR ARQUIVO/MIDIA" with the error; the media built is removed then.
[[nodiscard]] bool GravaMidiaEm(Interacao& interacao, const std::filesystem::path& midia,
                                const std::filesystem::path& destino);

// `SalvaMidia`: the save dialog in the media folder with the proposed name, the media put there, and the
// question whether to transmit it now. On a cancel, "OPERAÇÃO CANCELADA!" and the media built is removed.
// The saved media when the person asked to transmit it now (the caller runs the transmission); else empty.
[[nodiscard]] std::filesystem::path SalvaMidia(Sessao& sessao, const std::filesystem::path& midia);

// `CriaMidia`: builds the media and saves it; the display `exibicao` is idle at the end. The saved media when
// it is to be transmitted now, as SalvaMidia.
[[nodiscard]] std::filesystem::path CriaMidia(Sessao& sessao, ExibicaoProgresso& exibicao);

} // namespace quivelar
