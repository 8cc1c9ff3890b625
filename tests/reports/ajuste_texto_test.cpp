// Texts that must keep within their place: a table cell's text drawn smaller, down to the floor, then cut;
// paths cut in their middle.
#include "reports/ajuste_texto.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "support/canvas_gravador.h"

namespace quivelar {

namespace {

// Every character one column wide at 8.25 points, and narrower in proportion at smaller sizes.
teste::CanvasGravador CanvasProporcional() {
    return teste::CanvasGravador([](std::string_view texto, double pontos, bool) {
        return static_cast<double>(texto.size()) * pontos / 8.25;
    });
}

} // namespace

TEST(Celula, TextsThatDoNotFitAreDrawnSmallerThenCut) {
    struct Caso {
        const char* nome;
        void (*desenha)(Canvas&);
        const char* esperado;
    };
    const Caso casos[] = {
        // 8 columns end at 22.5, the cell's text may start at 10.25: drawn as always.
        {"fits", [](Canvas& c) { ImprimeValorADireita(c, 10, 24, 1, 1234.56); },
         "texto  14.50 1.00  8.25  \"1.234,56\""},
        // 12 characters in 8.25 columns: 5.5 points, still ending at 22.5.
        {"smaller", [](Canvas& c) { ImprimeValorADireita(c, 14, 24, 1, 1234567.89); },
         "texto  14.50 1.00  5.50  \"1.234.567,89\""},
        // 2.25 columns hold 4 characters at the floor of 4 points, with a quarter column to spare: three and
        // the ellipsis.
        {"cut", [](Canvas& c) { ImprimeValorADireita(c, 20, 24, 1, 1234567.89); },
         "texto  20.56 1.00  4.00  \"1.2…\""},
        // The digits of a count keep their place one blank past the amounts' edge, blanks in the font found.
        {"count", [](Canvas& c) { ImprimeContagemADireita(c, 6, 12, 1, 2000000); },
         "texto  5.62 1.00  5.75  \" 2000000 \""},
        {"negative count", [](Canvas& c) { ImprimeContagemADireita(c, 6, 12, 1, -3); },
         "texto  8.50 1.00  8.25  \"-3 \""},
        {"count cut", [](Canvas& c) { ImprimeContagemADireita(c, 9, 12, 1, 2000000); },
         "texto  9.05 1.00  4.00  \" 20… \""},
        {"centred", [](Canvas& c) { ImprimeNumeroCentrado(c, 13, 19, 16, 1, 1234567); },
         "texto  13.88 1.00  5.00  \" 1234567 \""},
        {"centred cut", [](Canvas& c) { ImprimeCentrado(c, 0, 3, 1.5, 1, "123 a 126"); },
         "texto  0.53 1.00  4.00  \"123…\""},
        // Trailing blanks may pass the edge.
        {"left", [](Canvas& c) { ImprimeNaCelula(c, 26, 1, "NF12345678 ", 35); },
         "texto  26.00 1.00  7.00  \"NF12345678 \""},
        {"left cut", [](Canvas& c) { ImprimeNaCelula(c, 0, 1, "uma mensagem longa", 4); },
         "texto  0.00 1.00  4.00  \"uma me…\""},
    };
    for (const auto& caso : casos) {
        auto canvas = CanvasProporcional();
        caso.desenha(canvas);
        EXPECT_EQ(canvas.Registro(), std::string(caso.esperado) + "\n") << caso.nome;
        EXPECT_EQ(canvas.TamanhoFonte(), kTamanhoFontePadrao) << caso.nome; // the font is restored
    }
}

TEST(Celula, NothingWhenNotEvenTheEllipsisFits) {
    auto canvas = CanvasProporcional();
    EXPECT_EQ(AjustaTexto(canvas, "123", [](std::string_view, double) { return false; }), "");
    EXPECT_EQ(canvas.TamanhoFonte(), kFonteMinimaCelula);
}

TEST(Caminho, CutInTheMiddleKeepingStartAndFileName) {
    const teste::CanvasGravador canvas(teste::LarguraFixa(1));
    EXPECT_EQ(AbreviaCaminho(canvas, "/dados/a.txt", 12), "/dados/a.txt");
    EXPECT_EQ(Cp1252ParaUtf8(AbreviaCaminho(canvas, "/dados/empresa/2005/03/ARQUIVO.TXT", 16)),
              "/dados/…UIVO.TXT");
    EXPECT_EQ(Cp1252ParaUtf8(AbreviaCaminho(canvas, "/dados/x", 1)), "…");
}

} // namespace quivelar
