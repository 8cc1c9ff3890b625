// The window layouts are kept in twips (1440 to the inch): 15 twips make a pixel at 96 DPI. They follow the
// screen's logical DPI, as the fonts in points do, so a layout keeps its proportions at every DPI setting.
#pragma once

#include <QRect>
#include <QWidget>

namespace quivelar {

[[nodiscard]] inline int PixelsDeTwips(int twips, int dpi) {
    return (twips * dpi + 720) / 1440;
}

// The rectangle of a control at (esquerda, topo) with that width and height in twips, on `janela`'s screen.
// Both edges are rounded, so controls that meet in twips meet on the screen.
[[nodiscard]] inline QRect RetanguloTwips(const QWidget& janela, int esquerda, int topo, int largura,
                                          int altura) {
    const int dpi_x = janela.logicalDpiX();
    const int dpi_y = janela.logicalDpiY();
    const int x = PixelsDeTwips(esquerda, dpi_x);
    const int y = PixelsDeTwips(topo, dpi_y);
    return {x, y, PixelsDeTwips(esquerda + largura, dpi_x) - x, PixelsDeTwips(topo + altura, dpi_y) - y};
}

} // namespace quivelar
