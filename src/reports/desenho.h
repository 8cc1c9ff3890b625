// The drawing conventions that every page drawer follows: texts at (margin + column, line), titles 1.5 points
// larger and bold, amounts and counts right-aligned so that they end 1.5 columns before the next column.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/canvas.h"

namespace quivelar {

inline constexpr double kAumentoTitulo = 1.5;
inline constexpr double kFolgaDireita = 1.5;

// Prints `texto` at (x, y), the line ending as `fim` says.
void ImprimeEm(Canvas& alvo, double x, double y, std::string_view texto, FimItem fim = FimItem::FIM_LINHA);

// Prints `texto` at (x, y) 1.5 points larger (the informant's name, the titles) and returns to the former
// size.
void ImprimeMaior(Canvas& alvo, double x, double y, std::string_view texto);

// Prints `texto` at (x, y) in bold and returns to regular weight.
void ImprimeNegrito(Canvas& alvo, double x, double y, std::string_view texto,
                    FimItem fim = FimItem::FIM_LINHA);

// A text that ends 1.5 columns before `proxima_coluna`, the left edge of the next column.
void ImprimeADireita(Canvas& alvo, double proxima_coluna, double y, std::string_view texto);

// An amount in the "Standard" money format, right-aligned to `proxima_coluna`.
void ImprimeValorADireita(Canvas& alvo, double proxima_coluna, double y, double valor);

// A count printed as a number (with its leading and trailing blank), placed by the width of its digits, so
// that the digits end one blank's width to the right of the amounts' edge.
void ImprimeContagemADireita(Canvas& alvo, double proxima_coluna, double y, double numero);

// A count printed as a number and centred on column `centro` by the width of its digits.
void ImprimeNumeroCentrado(Canvas& alvo, double centro, double y, double numero);

// A text centred on column `centro`.
void ImprimeCentrado(Canvas& alvo, double centro, double y, std::string_view texto);

// "Página [pagina] de " and the page count printed as a number, at (x, y).
void ImprimeNumeroPagina(Canvas& alvo, double x, double y, std::int32_t pagina, std::int32_t total);

// A report's title line, 1.5 points larger: `titulo` in bold at (x, y) and the page number at (x_pagina, y).
void ImprimeTituloComPagina(Canvas& alvo, double x, double y, std::string_view titulo, double x_pagina,
                            std::int32_t pagina, std::int32_t total);

// A box: horizontal lines at `y1` and `y2` and vertical lines at `x1` and `x2` between them.
void Caixa(Canvas& alvo, double x1, double y1, double x2, double y2);

} // namespace quivelar
