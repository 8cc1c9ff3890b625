// Opening a media: "Visualizar Recibo de  Midia" unpacks the media's text into the work folder, validates it
// again so that the data of its extract are rebuilt, checks that the media was not changed, loads its own
// control header (whose transmission fields tell whether and when it was sent) and shows its extract.
#pragma once

#include <filesystem>

#include "app/relatorios.h"
#include "app/sessao.h"

namespace quivelar {

// The media chooser (`EscolheMidia`), starting in the media folder, which then becomes the chosen file's
// folder. The chosen path; empty on cancel and, after "ARQUIVO NÃO ENCONTRADO", when no file exists there.
[[nodiscard]] std::filesystem::path EscolheMidia(Sessao& sessao);

// `carregaRecibo`: validates the unpacked text `texto` again with the layout generation its first record asks
// for. True when a validation ran, even one that ended early; false after the message that refused the file
// or the error that stopped it.
[[nodiscard]] bool CarregaRecibo(Sessao& sessao, const std::filesystem::path& texto);

// `VerificaMidia`: the integrity check of `midia` with the progress display running. True when intact, and
// then the media's control header and header records replace the session's; false after "ARQUIVO
// CORROMPIDO" (or the error that stopped the reading), the session's data untouched.
[[nodiscard]] bool VerificaMidia(Sessao& sessao, const std::filesystem::path& midia);

// The text of the media `midia` unpacked into the work folder and validated again (`carregaRecibo`), so that
// the data of its extract are in the session; the unpacked text is removed in every case. False after the
// message that says why not ("Problema na abertura da mídia.", "ARQUIVO CORROMPIDO", a text refused).
[[nodiscard]] bool RevalidaMidia(Sessao& sessao, const std::filesystem::path& midia);

// The opening of the media `midia` (already chosen): its extract becomes the current report and is shown by
// `mostra`. False when it was not shown, after the message that says why ("Problema na abertura da mídia.",
// a text refused, "ARQUIVO CORROMPIDO"). The unpacked text is removed in every case.
bool AbreReciboMidia(Sessao& sessao, const std::filesystem::path& midia, const MostraRelatorio& mostra);

} // namespace quivelar
