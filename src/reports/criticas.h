// The critique report: the findings of a validation, 40 to a landscape page. "Rejeições e Advert." reads the
// critique log itself; the rejection-only and warning-only selections first copy their findings into the
// work file "criticas2.tmp", of the log's layout, so that every page is one seek away.
#pragma once

#include <filesystem>
#include <string_view>

#include "reports/canvas.h"
#include "reports/estado_relatorio.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

inline constexpr std::string_view kNomeSelecaoCriticas = "criticas2.tmp";

// Prepares the source of a critique report of kind `tipo` (2, 3 or 4) from the critique log in `pasta_temp`
// and returns its path: the log itself for kind 2; for kinds 3 and 4 "criticas2.tmp", rebuilt from the log
// with a header of the data in memory and the findings of status "R" (3) or "A" (4) in log order. Throws
// ErroSistema when the log is not the one the validation of `dados` wrote, cannot be read, or the work file
// cannot be written.
[[nodiscard]] std::filesystem::path
PreparaCriticas(TipoRelatorio tipo, const std::filesystem::path& pasta_temp, const DadosValidacao& dados);

// Draws page `estado.pagina_atual` of the critique report read from `estado.fonte` (`PaginaCriticas`). The
// page has fixed columns: it ignores the left margin. Only the findings of that page are read.
void PaginaCriticas(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados);

} // namespace quivelar
