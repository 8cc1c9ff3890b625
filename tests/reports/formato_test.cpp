// The report formats (money, numbers, cases, dates, CNPJ) and the right alignment of amounts and counts.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "support/canvas_gravador.h"

namespace quivelar {

TEST(FormataValor, BrazilianStandardFormat) {
    const std::pair<double, const char*> casos[] = {
        {0, "0,00"},
        {0.5, "0,50"},
        {-0.5, "-0,50"},
        {-0.001, "0,00"}, // rounds to zero: no sign
        {12.345, "12,35"},
        {999.999, "1.000,00"},
        {1000, "1.000,00"},
        {1234567.89, "1.234.567,89"},
        {-1234567.89, "-1.234.567,89"},
        {123456789012.34, "123.456.789.012,34"},
        {1e20, "100.000.000.000.000.000.000,00"}, // sums past the 64-bit cents
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(FormataValor(valor), texto) << valor;
}

TEST(FormataValor, IgnoresTheProcessLocale) {
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string salvo = anterior != nullptr ? anterior : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    EXPECT_EQ(FormataValor(1234.5), "1.234,50");
    EXPECT_EQ(TextoNumero(1234), " 1234 ");
    std::setlocale(LC_NUMERIC, salvo.c_str());
}

TEST(TextoNumero, BlankForTheSignAndATrailingBlank) {
    EXPECT_EQ(TextoNumero(0), " 0 ");
    EXPECT_EQ(TextoNumero(12), " 12 ");
    EXPECT_EQ(TextoNumero(-3), "-3 ");
    EXPECT_EQ(TextoNumero(2147483647.0), " 2147483647 ");
    EXPECT_EQ(TextoNumero(2000000), " 2000000 "); // every digit of a round number
    EXPECT_EQ(DigitosNumero(12), "12");
}

TEST(Formatos, CasesDatesCnpjAndMonths) {
    EXPECT_EQ(MaiusculasCp1252("ação çé ÿ œ x1"_cp), "AÇÃO ÇÉ Ÿ Œ X1"_cp);
    EXPECT_EQ(MinusculasCp1252("/DADOS/AÇÃO.TXT"_cp), "/dados/ação.txt"_cp);
    EXPECT_EQ(MaiusculasCp1252("÷×"_cp), "÷×"_cp); // not letters
    EXPECT_EQ(DataComBarras("20050301"), "01/03/2005");
    EXPECT_EQ(FormataCNPJ("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(FormataCNPJ("123"), "  .   .   /   1-23");
    EXPECT_EQ(FormataAnoMes(200503), "2005 / 03");
    EXPECT_EQ(FormataAnoMes(200612), "2006 / 12");
}

TEST(Formatos, ValidationLine) {
    CabecalhoControle controle;
    controle.versao = "N52  ";
    controle.data_hora_validacao = "13/12/2026 10:30:00";
    EXPECT_EQ(Cp1252ParaUtf8(TextoValidacaoRealizada(controle)),
              "- Validação realizada pelo programa Quivelar versão 5.2 em 13/12/2026 às 10:30:00");
    controle.versao = "N4 1 ";
    EXPECT_EQ(Cp1252ParaUtf8(TextoValidacaoRealizada(controle)),
              "- Validação realizada pelo programa Quivelar versão 4.1 em 13/12/2026 às 10:30:00");
}

TEST(Alinhamento, AmountsAndCountsEndBeforeTheNextColumn) {
    // Every character one column wide: the edge of the texts is exactly computable.
    teste::CanvasGravador canvas(teste::LarguraFixa(1));
    ImprimeValorADireita(canvas, 11, 24, 10, 1234.56);    // "1.234,56": 8 columns ending at 22.5
    ImprimeValorADireita(canvas, 11, 24, 11, -0.5);       // "-0,50": 5 columns
    ImprimeContagemADireita(canvas, 6, 12, 12, 5);        // digits "5" end at 10.5, printed " 5 "
    ImprimeContagemADireita(canvas, 6, 12, 13, 1234);     // digits "1234" from 6.5
    ImprimeNumeroCentrado(canvas, 13, 19, 16, 14, 120);   // "120" centred on 16
    ImprimeCentrado(canvas, 19, 26, 22.5, 15, "57 a 69"); // 7 columns centred on 22.5
    EXPECT_EQ(canvas.Registro(), "texto  14.50 10.00  8.25  \"1.234,56\"\n"
                                 "texto  17.50 11.00  8.25  \"-0,50\"\n"
                                 "texto  9.50 12.00  8.25  \" 5 \"\n"
                                 "texto  6.50 13.00  8.25  \" 1234 \"\n"
                                 "texto  14.50 14.00  8.25  \" 120 \"\n"
                                 "texto  19.00 15.00  8.25  \"57 a 69\"\n");
}

TEST(Alinhamento, ProportionalWidthsMoveTheLeftEdgeOnly) {
    // A font where digits are half a column and separators a quarter: the right edge stays at 22.5.
    teste::CanvasGravador canvas([](std::string_view texto, double, bool) {
        double largura = 0;
        for (const char c : texto)
            largura += (c == '.' || c == ',') ? 0.25 : 0.5;
        return largura;
    });
    ImprimeValorADireita(canvas, 11, 24, 1, 1234567.89); // 9 digits and 3 separators: 5.25 columns
    EXPECT_EQ(canvas.Registro(), "texto  17.25 1.00  8.25  \"1.234.567,89\"\n");
}

TEST(Canvas, PrintItemsMoveTheCursor) {
    teste::CanvasGravador canvas(teste::LarguraFixa(1));
    canvas.Posiciona(3, 2);
    canvas.Imprime("abc", FimItem::JUNTO);
    EXPECT_DOUBLE_EQ(canvas.X(), 6);
    canvas.Imprime("de", FimItem::PROXIMA_ZONA); // ends at 8: next zone 14
    EXPECT_DOUBLE_EQ(canvas.X(), 14);
    canvas.Imprime("", FimItem::PROXIMA_ZONA); // at a zone's start: the next one
    EXPECT_DOUBLE_EQ(canvas.X(), 28);
    canvas.Imprime("fim");
    EXPECT_DOUBLE_EQ(canvas.X(), 0);
    EXPECT_DOUBLE_EQ(canvas.Y(), 3);
    EXPECT_EQ(canvas.Textos(), "abc\nde\nfim\n");
}

} // namespace quivelar
