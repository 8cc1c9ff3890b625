// The report-file commands: saving the report shown in the viewer as a report file or, for a critique report,
// as a text listing; choosing a report file and opening it in the viewer.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/relatorios.h"
#include "app/sessao.h"

namespace quivelar {

// Whether the current report can be saved as a report file ("Salvar em Arquivo"): every kind but the CFOP
// report and the GIA summary, which have no report file.
[[nodiscard]] bool PodeSalvarRelatorio(TipoRelatorio tipo);

// "Salvar em Arquivo" (`SalvaRelatorio`): asks for a file in the reports location, proposing the first free
// default name (Resumo1.res, Criticas1.cri, Recibo1.rec, ...), and writes the current report there.
// Cancelling, a kind without report file and any error end the command silently; a file is replaced only
// when the new one was written whole.
void SalvaRelatorio(Sessao& sessao);

// "Salvar como Texto" (`SalvaTexto`), for the critique reports: the same with texto1.txt, ... and the plain
// text listing of the findings.
void SalvaTexto(Sessao& sessao);

// "Salvar como PDF": asks for a file in the reports location, proposing the first free default name of the
// report's kind (Resumo1.pdf, Criticas1.pdf, ..., CFOP1.pdf, GIA1.pdf), and has `grava` write every page of
// the current report there. Cancelling ends the command silently; what `grava` returns as gone wrong (UTF-8)
// is shown as an unexpected error.
using GravaPdf = std::function<std::string(const std::filesystem::path& destino)>;
void SalvaPdf(Sessao& sessao, const GravaPdf& grava);

// The report-file chooser (`EscolheRelatorio`): the chosen path, which also becomes the reports location;
// empty on cancel and, after "ARQUIVO NÃO ENCONTRADO", when no file exists there.
[[nodiscard]] std::filesystem::path EscolheRelatorio(Sessao& sessao);

// Reads the report file at `caminho` into `dados` and `estado` as the current report, its pages counted.
// A file that is no report file shows "ARQUIVO INVÁLIDO" (with the error when it could not be read) and
// changes nothing. A file of the national validator's extract (kind 6) is shown as the extract of a media.
[[nodiscard]] bool CarregaRelatorio(Interacao& interacao, const std::filesystem::path& caminho,
                                    DadosValidacao& dados, EstadoRelatorio& estado);

// `AbreRelatorio`: loads the report file into the session and shows it with `mostra`.
void AbreRelatorio(Sessao& sessao, const std::filesystem::path& caminho, const MostraRelatorio& mostra);

} // namespace quivelar
