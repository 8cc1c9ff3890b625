// The validation summary: one portrait page with the informant, the record counts by type, the amounts by
// record type and by month, the inventories and the purpose of the file. Its six sections share a running
// line number, each starting where the one before ended; the extract of a media reuses them in this order.
#pragma once

#include <string_view>

#include "reports/canvas.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// The layout of the count and amount tables, by the file's convention code and period: code "1"; code "2",
// or "3" before 2005; code "3" from 2005.
enum class LayoutResumo { CONVENIO_31_99, CONVENIO_142_02, CONVENIO_76_03 };

[[nodiscard]] LayoutResumo LayoutResumoDe(const DadosValidacao& dados);

// Draws the summary page (`PaginaResumo`), every column shifted by `margem`.
void PaginaResumo(Canvas& alvo, const DadosValidacao& dados, double margem);

// The top of the summary and of the extract, 1.5 points larger: `titulo` and the program version on line 2,
// then on lines 3 to 6 `rotulo_origem` with the origin of the data, the current file, the validation and its
// verdict, and `linha7` on line 7 when there is one; a rule under line 2.
void TopoResumo(Canvas& alvo, const DadosValidacao& dados, double margem, std::string_view titulo,
                std::string_view rotulo_origem, std::string_view linha7 = {});

// The six sections below, in order, from line `linha`.
void SecoesResumo(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);

// The sections start at line `linha` and set it to the line where the next section starts.
void SecaoInformante(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoQuantidades(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoValoresPorTipo(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoValoresPorMes(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoInventarios(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);
void SecaoFinalidade(Canvas& alvo, const DadosValidacao& dados, double margem, int& linha);

} // namespace quivelar
