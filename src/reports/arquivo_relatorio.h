// Report files: a report shown in the viewer saved with the data its pages are drawn from, so that it can be
// opened again and drawn by the same page drawers. Every file starts with the 868-byte report header (format
// version, report kind, control header, records 10 and 11, count table); its body is
//   ".cri" (kinds 2 to 4): the findings of the critique source, 169 bytes each;
//   ".res" (kind 1) and ".rec" (kinds 5, 6): the month sums as little-endian doubles, the month varying
//     fastest (every number AAAAMM from the period's first month to its last, non-months included), then
//     the direction (4, of which only entradas and saídas hold values), then the record group (9), then the
//     value kind (4); then the number of inventory entries (32 bits) and, per entry, its date (8 characters),
//     its record count (32 bits) and its value (double). Files whose format version starts below "2" have no
//     inventory part.
// The plain-text listing of a critique report is written here too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/estado_relatorio.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// The format versions a report file may carry: from "01 " to the one this program writes, in text order.
inline constexpr std::string_view kVersaoFormatoMinima = "01 ";
// Directions a report file keeps per record group and month: entradas, saídas and two always zero.
inline constexpr int kDirecoesArquivo = 4;

// How a kind of report is offered in the save dialog: description of its filter, base of the default names
// (base + number + "." + extension) and extension.
struct FormaArquivo {
    std::string_view descricao;
    std::string_view base;
    std::string_view extensao;
};

// The form of the report files of `tipo`; none for the CFOP report and the GIA summary, which have no
// report file.
[[nodiscard]] std::optional<FormaArquivo> FormaArquivoDe(TipoRelatorio tipo);
// The plain-text listing of a critique report.
[[nodiscard]] FormaArquivo FormaTexto();
// The pages of a report of `tipo` as a PDF document: the base of its report files, or "CFOP" and "GIA".
[[nodiscard]] FormaArquivo FormaPdf(TipoRelatorio tipo);

// The chooser filter of a form: description + " (*.ext)|*.ext|todos os arquivos (*.*)|*.*".
[[nodiscard]] std::string FiltroArquivo(const FormaArquivo& forma);
// The first name base + i + "." + extension, i from 1 to 300, that names no file in `pasta`; the number 301
// when all of them do.
[[nodiscard]] std::string NomePadrao(const std::filesystem::path& pasta, const FormaArquivo& forma);

// The months AAAAMM of the period of a type-10 record (Data Inicial and Data Final); none when either date
// does not start with a year and a month 01 to 12, or the Data Final is before the Data Inicial.
struct PeriodoMeses {
    int inicial = 0;
    int final = 0;
    // How many numbers AAAAMM the period spans, non-months between its months included.
    [[nodiscard]] std::int64_t Numeros() const { return std::int64_t{final} - inicial + 1; }
};
[[nodiscard]] std::optional<PeriodoMeses> PeriodoDe(const Registro& registro10);

// The report header of a file of kind `tipo` for the data in memory, with this program's format version.
[[nodiscard]] CabecalhoRelatorio CabecalhoDe(TipoRelatorio tipo, const DadosValidacao& dados);

// The body of a ".res" or ".rec" file for the data in memory: month sums and inventories.
[[nodiscard]] std::string CorpoTotais(const DadosValidacao& dados);

// Saves the current report to `destino` (`SalvaRelatorio` without its dialog): the header of the data in
// memory, then the whole findings of the critique source `estado.fonte` (kinds 2 to 4) or the month sums and
// inventories (kinds 1, 5, 6). The file is replaced only when it was written whole. Throws ErroSistema, and
// std::invalid_argument for a kind without report file.
void GravaArquivoRelatorio(const std::filesystem::path& destino, const EstadoRelatorio& estado,
                           const DadosValidacao& dados);

// A report file as read: its header, and for kinds 1, 5 and 6 the month sums and inventories it holds.
struct RelatorioLido {
    CabecalhoRelatorio cabecalho;
    TotaisRegistroMes totais;
    std::vector<Inventario> inventarios;

    [[nodiscard]] TipoRelatorio Tipo() const { return static_cast<TipoRelatorio>(cabecalho.tipo_relatorio); }
    // Written by a program whose format version starts below "2": no inventories, no record types 76 and 77.
    [[nodiscard]] bool Antigo() const { return cabecalho.versao_formato < "2"; }
};

// Reads the report file at `caminho`. None when it is no report file: a format version outside "01 " to
// "52 ", a kind 0 or from 7 on, a period that is no period of months, or fewer bytes than its header and body
// need (a truncated file, a critique body that is not a whole number of findings). Only the header of a
// critique file is read. Throws ErroSistema when the file cannot be read.
[[nodiscard]] std::optional<RelatorioLido> LeArquivoRelatorio(const std::filesystem::path& caminho);
// The same over the bytes of a whole file.
[[nodiscard]] std::optional<RelatorioLido> LeRelatorio(std::string_view conteudo);

// Adapts the data of a file of the first format (`ConverteRelatorioAntigo`): count-table columns 16, 17 and
// 18 take the counters of columns 14, 15 and 16, columns 14 and 15 are zeroed, the record-76 sums are zeroed
// and there are no inventories.
void ConverteRelatorioAntigo(DadosValidacao& dados);

// The plain-text listing of the critique source `fonte` (`SalvaTexto` without its dialog): the source path
// and validation lines of the data in memory, an empty line, the headings and one line per whole finding,
// lines ending in CR LF, texts in Windows-1252. Throws ErroSistema.
[[nodiscard]] std::string TextoCriticas(const std::filesystem::path& fonte, const DadosValidacao& dados);
// Writes that listing to `destino`, replaced only when written whole; throws ErroSistema.
void GravaTextoCriticas(const std::filesystem::path& destino, const std::filesystem::path& fonte,
                        const DadosValidacao& dados);

} // namespace quivelar
