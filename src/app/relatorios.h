// The report commands of the results window: the report becomes the session's current report (kind, source
// work file, page count) and the front end's viewer shows it.
#pragma once

#include <functional>

#include "app/sessao.h"

namespace quivelar {

// The front end's viewer: shows the session's current report, modal, until the person closes it.
using MostraRelatorio = std::function<void(Sessao&)>;

// Makes `tipo` the current report: sets its kind, builds its source work file when it has one, and counts its
// pages from the first one. Kinds 1 to 4, 7 and 8 are built here. Throws ErroSistema when a work file cannot
// be built.
void PreparaRelatorioAtual(Sessao& sessao, TipoRelatorio tipo);

// "Resumo Validação": the validation summary, shown by `mostra` (`MostraResumo`).
void MostraResumo(Sessao& sessao, const MostraRelatorio& mostra);

// "Relatório de Criticas": `escolha` 1 for all findings, 2 for rejections only, 3 for warnings only; "Resumo
// CFOP": `escolha` 6; "Resumo GIA": `escolha` 7. The report of kind `escolha` + 1 is prepared and shown by
// `mostra`
// (`PreparaRelatorio`). When its work file cannot be built, the error is shown ("ERRO INESPERADO") and
// nothing else.
void PreparaRelatorio(Sessao& sessao, int escolha, const MostraRelatorio& mostra);

} // namespace quivelar
