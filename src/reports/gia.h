// The GIA summary: for each month of the period, the figures of box 08 "VALORES FISCAIS" of the monthly ICMS
// return, one portrait page a month.
//
// Its source is the work file "gia.tmp": one fixed record of 425 characters a month, no line ends: the month
// as "MM / AAAA" in columns 1-9, then the 32 lines of `kLinhasGIA`, 13 columns each, every value the plain
// decimal text of its number, left-aligned and blank-filled or cut.
#pragma once

#include <filesystem>
#include <string_view>

#include "reports/canvas.h"
#include "reports/estado_relatorio.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

inline constexpr std::string_view kNomeTrabalhoGIA = "gia.tmp";

// Builds "gia.tmp" in `pasta` for the months of the period of `dados` and returns its path. Throws
// ErroSistema when the file cannot be written.
std::filesystem::path PreparaGIA(const std::filesystem::path& pasta, const DadosValidacao& dados);

// Draws page `estado.pagina_atual` of the GIA summary read from `estado.fonte` (`PaginaGIA`), every column
// shifted by `estado.margem_esquerda`. Only the month of that page is read.
void PaginaGIA(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados);

} // namespace quivelar
