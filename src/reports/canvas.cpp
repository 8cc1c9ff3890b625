/*
 * Draws a printed item at the cursor and moves the cursor past it, to the next 14-column print
 * zone, or to the next line.
 */
#include "reports/canvas.h"

#include <cmath>

namespace quivelar {

void Canvas::Imprime(std::string_view texto, FimItem fim) {
    if (!texto.empty()) DesenhaTexto(x_, y_, texto);
    switch (fim) {
    case FimItem::JUNTO:
        x_ += LarguraTexto(texto);
        break;
    case FimItem::PROXIMA_ZONA:
        // The cursor goes to the zone after the one where the text ends: at x 10 with a text 6
        // columns wide, floor(16 / 14) + 1 = 2, so x becomes 28.
        x_ = (std::floor((x_ + LarguraTexto(texto)) / kColunasZonaImpressao) + 1) * kColunasZonaImpressao;
        break;
    case FimItem::FIM_LINHA:
        x_ = 0;
        y_ += 1;
        break;
    }
}

} // namespace quivelar
