// The page model shared by every report: page size and count by kind, and the dispatch from the kind to its
// page drawer.
#pragma once

#include <cstdint>

#include "reports/canvas.h"
#include "reports/estado_relatorio.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// Page sizes in columns and lines.
inline constexpr int kLarguraRetrato = 90;
inline constexpr int kAlturaRetrato = 69;
inline constexpr int kLarguraPaisagem = 133;
inline constexpr int kAlturaPaisagem = 48;

inline constexpr int kCriticasPorPagina = 40;
inline constexpr int kLinhasCFOPPorPagina = 55;
inline constexpr std::uintmax_t kTamanhoLinhaCFOP = 90;
inline constexpr std::uintmax_t kTamanhoMesGIA = 425;

// Sets the page size, the first page and the page count of `estado.tipo` (`ContaPaginas`). The critique,
// CFOP and GIA reports count their lines from the length of `estado.fonte`, without reading it; a missing
// source counts as empty.
void ContaPaginas(EstadoRelatorio& estado);

// Draws page `estado.pagina_atual` of the current report on `alvo`, every horizontal position shifted by
// `margem` columns (`DesenhaPagina`). Kinds without a page drawer draw nothing.
void DesenhaPagina(Canvas& alvo, EstadoRelatorio& estado, const DadosValidacao& dados, double margem);

} // namespace quivelar
