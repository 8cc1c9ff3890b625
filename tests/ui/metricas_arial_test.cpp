// The recording canvas measures texts as the Qt canvas draws them: every Windows-1252 character of the report
// font, regular and bold, at the body and title sizes and at the smallest a table cell gets.
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <string>

#include "reports/ajuste_texto.h"
#include "support/metricas_arial.h"
#include "ui/canvas_qt.h"

namespace quivelar {

TEST(MetricasArial, WidthsOfTheQtCanvas) {
    QPixmap superficie(10, 10);
    QPainter pintor(&superficie);
    CanvasQt canvas(pintor);
    const auto largura = teste::LarguraArial();
    for (const bool negrito : {false, true})
        for (const double pontos : {kFonteMinimaCelula, 8.25, 9.75}) {
            canvas.DefineNegrito(negrito);
            canvas.DefineTamanhoFonte(pontos);
            for (int byte = 0x20; byte <= 0xFF; ++byte) {
                if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
                    continue;                                        // no character in Windows-1252
                const std::string texto(1, static_cast<char>(byte)); // alone: kerning only narrows a text
                EXPECT_NEAR(largura(texto, pontos, negrito), canvas.LarguraTexto(texto), 0.001)
                    << byte << (negrito ? " bold " : " ") << pontos;
            }
        }
}

} // namespace quivelar
