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

// Table cells. A text that keeps between its cell's edge lines is drawn where it always is; one that would
// pass them is drawn smaller, then cut (ajuste_texto.h), and keeps `kFolgaCelula` columns inside them, so
// that it never runs over its neighbours.

// A text that ends 1.5 columns before `proxima_coluna`, the left edge of the next column, in the cell whose
// left edge line is at `borda`.
void ImprimeADireita(Canvas& alvo, double borda, double proxima_coluna, double y, std::string_view texto);

// An amount in the "Standard" money format, right-aligned to `proxima_coluna`.
void ImprimeValorADireita(Canvas& alvo, double borda, double proxima_coluna, double y, double valor);

// A count printed as a number (with its leading and trailing blank), placed by the width of its digits, so
// that the digits end one blank's width to the right of the amounts' edge.
void ImprimeContagemADireita(Canvas& alvo, double borda, double proxima_coluna, double y, double numero);

// A count printed as a number and centred on column `centro` by the width of its digits, in the cell between
// the edge lines `borda_esquerda` and `borda_direita`.
void ImprimeNumeroCentrado(Canvas& alvo, double borda_esquerda, double borda_direita, double centro, double y,
                           double numero);

// A text centred on column `centro`, in the cell between `borda_esquerda` and `borda_direita`.
void ImprimeCentrado(Canvas& alvo, double borda_esquerda, double borda_direita, double centro, double y,
                     std::string_view texto);

// A text at (x, y) in the cell whose right edge line is at `borda_direita` (trailing blanks may pass it).
void ImprimeNaCelula(Canvas& alvo, double x, double y, std::string_view texto, double borda_direita);

// `rotulo` followed by `caminho` at (x, y), the path cut in its middle (ajuste_texto.h) so that the line
// ends before column `limite`.
void ImprimeCaminho(Canvas& alvo, double x, double y, std::string_view rotulo, std::string_view caminho,
                    double limite);

// "Página [pagina] de " and the page count printed as a number, at (x, y).
void ImprimeNumeroPagina(Canvas& alvo, double x, double y, std::int32_t pagina, std::int32_t total);

// A report's title line, 1.5 points larger: `titulo` in bold at (x, y) and the page number at (x_pagina, y).
void ImprimeTituloComPagina(Canvas& alvo, double x, double y, std::string_view titulo, double x_pagina,
                            std::int32_t pagina, std::int32_t total);

// A box: horizontal lines at `y1` and `y2` and vertical lines at `x1` and `x2` between them.
void Caixa(Canvas& alvo, double x1, double y1, double x2, double y2);

} // namespace quivelar
