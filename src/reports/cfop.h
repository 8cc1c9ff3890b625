// The CFOP report: one line per CFOP code met in the file, in ascending order, with the documents, valor
// contábil, base de cálculo and ICMS of its entries and of its exits, then a total line; 55 lines to a
// portrait page.
//
// Its source is the work file "cfop.tmp": fixed records of 90 characters, no line ends, each value the plain
// decimal text of its number (comma decimals, no thousands separator), left-aligned and blank-filled or cut
// to its column:
//
//   1-4 code ("TOT." in the total line) | entradas: 5-8 count, 9-21 valor contábil, 22-34 base, 35-47 ICMS |
//   saídas: 48-51 count, 52-64 valor contábil, 65-77 base, 78-90 ICMS
//
// The total line sums the texts as written, so a value cut to its column is summed as cut.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "reports/canvas.h"
#include "reports/estado_relatorio.h"
#include "reports/formato.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

inline constexpr std::string_view kNomeTrabalhoCFOP = "cfop.tmp";

// Builds "cfop.tmp" in `pasta` from the CFOP totals of `dados` and returns its path. `ListaCFOP` is sorted
// into ascending text order first, and stays so. Throws ErroSistema when the file cannot be written.
std::filesystem::path PreparaCFOP(const std::filesystem::path& pasta, DadosValidacao& dados);

// Draws page `estado.pagina_atual` of the CFOP report read from `estado.fonte` (`PaginaCFOP`), every column
// shifted by `estado.margem_esquerda`. Only the lines of that page are read.
void PaginaCFOP(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados);

} // namespace quivelar
