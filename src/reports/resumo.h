// The validation summary: one portrait page with the informant, the record counts by type, the amounts by
// record type and by month, the inventories and the purpose of the file. Its six sections share a running
// line number, each starting where the one before ended; the extract of a media reuses them in this order.
#pragma once

#include "reports/canvas.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// The layout of the count and amount tables, by the file's convention code and period: code "1"; code "2",
// or "3" before 2005; code "3" from 2005.
enum class LayoutResumo { CONVENIO_31_99, CONVENIO_142_02, CONVENIO_76_03 };

[[nodiscard]] LayoutResumo LayoutResumoDe(const DadosValidacao& dados);

// Draws the summary page (`PaginaResumo`), every column shifted by `margem`.
void PaginaResumo(Canvas& alvo, const DadosValidacao& dados, double margem);

// The sections start at line `linha` and set it to the line where the next section starts.
void SecaoInformante(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoQuantidades(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoValoresPorTipo(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoValoresPorMes(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoInventarios(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoFinalidade(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);

} // namespace quivelar
