// The CFOP accumulators, the CFOP work file and the CFOP report's pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/arquivo.h"
#include "reports/cfop.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/golden.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/dados_validacao.h"
#include "validation/framework/totais_cfop.h"

namespace quivelar {

namespace {

// Reference pages are read from a dados folder beside this source file.
const std::filesystem::path kReferencias = std::filesystem::path(__FILE__).parent_path() / "dados";

// Validation data of March 2005 whose CFOP totals get `SomaDocumento` calls.
DadosValidacao DadosCFOP() {
    DadosValidacao dados = teste::DadosResumo('3', "20050301", "20050331");
    // Aloca sets the months the per-month totals can hold. Until it is called, SomaDocumento
    // returns false, as shown below.
    dados.totais_cfop.Aloca(200503, 200503);
    return dados;
}

// Code `codigo` met in the file with `n` documents of direction `direcao`, each of these amounts.
void Documentos(DadosValidacao& dados, std::string_view codigo, int direcao, int n, double valor, double base,
                double icms) {
    // The code enters the list as text, while the totals take it as the integer from std::stoi.
    dados.lista_cfop.Acrescenta(codigo);
    for (int i = 0; i < n; ++i)
        dados.totais_cfop.SomaDocumento(direcao, std::stoi(std::string(codigo)), 200503, valor, base, icms);
}

// The lines of a work file, each 90 characters.
std::vector<std::string> Linhas(const std::filesystem::path& arquivo) {
    // Work files are fixed 90-character records with no line ends. A trailing partial record fails
    // the size check and is not returned.
    const std::string conteudo = LeArquivo(arquivo);
    EXPECT_EQ(conteudo.size() % 90, 0u);
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i + 90 <= conteudo.size(); i += 90)
        linhas.push_back(conteudo.substr(i, 90));
    return linhas;
}

// A work-file line from its code and eight values, each placed in its column.
std::string Linha(std::string codigo, const std::vector<std::string>& valores) {
    // The code takes 4 characters, then a count of 4 and three amounts of 13 for each of two
    // directions: 4 + 43 + 43 = 90.
    const std::size_t larguras[] = {4, 13, 13, 13, 4, 13, 13, 13};
    // resize pads with blanks but also cuts longer text to the width.
    codigo.resize(4, ' ');
    for (std::size_t i = 0; i < valores.size(); ++i) {
        std::string v = valores[i];
        v.resize(larguras[i], ' ');
        codigo += v;
    }
    return codigo;
}

EstadoRelatorio EstadoCFOP(const std::filesystem::path& fonte, int pagina) {
    EstadoRelatorio estado;
    estado.tipo = TipoRelatorio::CFOP;
    estado.fonte = fonte;
    // ContaPaginas fills total_paginas, largura_pagina and altura_pagina from the file in fonte.
    ContaPaginas(estado);
    estado.pagina_atual = pagina;
    return estado;
}

std::string Pagina(const EstadoRelatorio& estado, const DadosValidacao& dados, double margem = 0) {
    teste::CanvasGravador canvas;
    // DesenhaPagina takes the state by non-const reference, so it draws on a copy and the caller's
    // state stays as given.
    EstadoRelatorio copia = estado;
    DesenhaPagina(canvas, copia, dados, margem);
    return canvas.Registro();
}

std::vector<std::string> Codigos(const ListaCFOP& lista) {
    std::vector<std::string> codigos;
    for (int i = 0; i < lista.Quantidade(); ++i)
        codigos.emplace_back(lista.Codigo(i));
    return codigos;
}

} // namespace

TEST(ListaCFOP, KeepsEachTextOnceInTheOrderFirstMetAndSortsOnRequest) {
    ListaCFOP lista;
    for (const char* codigo : {"5102", "1102", "5102", "51a2", "51A2", "512", "5405"})
        EXPECT_TRUE(lista.Acrescenta(codigo));
    // Codes are padded to four characters, and "51A2" is not added next to "51a2", so letter case
    // is ignored when matching.
    EXPECT_EQ(Codigos(lista), (std::vector<std::string>{"5102", "1102", "51a2", "512 ", "5405"}));
    lista.Ordena();
    // Sorting follows character order: "512 " precedes "51a2" because '2' comes before 'a'.
    EXPECT_EQ(Codigos(lista), (std::vector<std::string>{"1102", "5102", "512 ", "51a2", "5405"}));
}

TEST(ListaCFOP, AFullListTakesNoNewText) {
    ListaCFOP lista;
    // The list is filled to kMaximoListaCFOP with distinct four-digit codes.
    for (int i = 0; i < kMaximoListaCFOP; ++i) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%04d", i);
        ASSERT_TRUE(lista.Acrescenta(codigo));
    }
    EXPECT_TRUE(lista.Acrescenta("0001")); // already there
    EXPECT_FALSE(lista.Acrescenta("ABCD"));
    EXPECT_EQ(lista.Quantidade(), kMaximoListaCFOP);
}

TEST(TotaisCFOP, AddsToTheWholeFileAndToTheMonthOfTheDocument) {
    TotaisCFOP totais;
    EXPECT_FALSE(totais.SomaDocumento(2, 5102, 200501, 1, 1, 1)); // not allocated
    totais.Aloca(200411, 200502);
    EXPECT_TRUE(totais.SomaDocumento(2, 5102, 200501, 100.25, 80, 13.6));
    EXPECT_TRUE(totais.SomaDocumento(2, 5102, 200412, 10, 0, 0));
    EXPECT_TRUE(totais.SomaDocumento(1, 1102, 200411, 7, 7, 1.19));

    // Valor takes the quantity first (1 for the document count, 2 for the summed amount, 4 for
    // ICMS) and the direction second.
    EXPECT_EQ(totais.Valor(1, 2, 5102), 2);
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5102), 110.25);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 2, 5102), 13.6);
    EXPECT_EQ(totais.Valor(1, 1, 5102), 0);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200501), 1);
    EXPECT_EQ(totais.ValorMes(2, 2, 5102, 200412), 10);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200411), 0);
    EXPECT_DOUBLE_EQ(totais.ValorMes(4, 1, 1102, 200411), 1.19);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200413), 0); // a number that is no month
    EXPECT_EQ(totais.Valor(1, 1, 6102), 0);            // a code never added to
    EXPECT_EQ(totais.CodigosUsados(), 2);

    // A month outside the period counts for the whole file only; a code outside 1 to 8999 for nothing.
    EXPECT_TRUE(totais.Soma(1, 2, 5102, 200503, 1));
    EXPECT_EQ(totais.Valor(1, 2, 5102), 3);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200503), 0);
    EXPECT_FALSE(totais.Soma(1, 2, 9000, 200501, 1));
    EXPECT_FALSE(totais.Soma(1, 2, 0, 200501, 1));
}

TEST(TotaisCFOP, TheNextRunStartsEmpty) {
    DadosValidacao dados;
    dados.totais_cfop.Aloca(200501, 200501);
    dados.totais_cfop.SomaDocumento(2, 5102, 200501, 1, 1, 1);
    dados.lista_cfop.Acrescenta("5102");
    // Clearing empties the code list and the totals, including the count of codes used.
    LimpaDadosValidacao(dados);
    EXPECT_EQ(dados.lista_cfop.Quantidade(), 0);
    EXPECT_EQ(dados.totais_cfop.Valor(1, 2, 5102), 0);
    EXPECT_EQ(dados.totais_cfop.CodigosUsados(), 0);
}

TEST(TextoDecimal, PlainDecimalTextWithAComma) {
    // Texts use a comma and no thousands separator, and 0.1 + 0.2 prints as 0,3. A value of 1e15
    // switches to exponent form.
    const std::pair<double, const char*> casos[] = {
        {0, "0"},           {100, "100"},     {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"}, {-2.25, "-2,25"}, {12345678901.23, "12345678901,23"},
        {1e15, "1E+15"},
    };
    for (const auto& [valor, texto] : casos) {
        EXPECT_EQ(TextoDecimal(valor), texto) << valor;
        // Blanks around the text are ignored, while trailing junk or blanks alone read as 0.
        EXPECT_DOUBLE_EQ(LeTextoDecimal(std::string(" ") + texto + "  "), valor) << texto;
    }
    EXPECT_EQ(LeTextoDecimal("12,5x"), 0);
    EXPECT_EQ(LeTextoDecimal("             "), 0);
}

TEST(PreparaCFOP, OneSortedLinePerCodeAndATotalLine) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosCFOP();
    Documentos(dados, "5102", 2, 2, 100.25, 100, 17.05);
    Documentos(dados, "1102", 1, 1, 50, 40, 4.8);
    Documentos(dados, "5405", 2, 1, 30, 0, 0);
    dados.lista_cfop.Acrescenta("51O2"); // met in a record whose CFOP is no number: a line of zeros

    const auto arquivo = PreparaCFOP(pasta.Caminho(), dados);
    EXPECT_EQ(arquivo, pasta.Caminho() / "cfop.tmp");
    // Lines are sorted by code. 5102's two documents give 2 × 100.25 = 200,5 and an ICMS of 2 ×
    // 17.05 = 34,1, and the TOT. line sums each column over all codes.
    EXPECT_EQ(Linhas(arquivo), (std::vector<std::string>{
                                   Linha("1102", {"1", "50", "40", "4,8", "0", "0", "0", "0"}),
                                   Linha("5102", {"0", "0", "0", "0", "2", "200,5", "200", "34,1"}),
                                   Linha("51O2", {"0", "0", "0", "0", "0", "0", "0", "0"}),
                                   Linha("5405", {"0", "0", "0", "0", "1", "30", "0", "0"}),
                                   Linha("TOT.", {"1", "50", "40", "4,8", "3", "230,5", "200", "34,1"}),
                               }));
    // The sorted order stays in memory.
    EXPECT_EQ(Codigos(dados.lista_cfop), (std::vector<std::string>{"1102", "5102", "51O2", "5405"}));

    // Rebuilt, not appended to.
    (void)PreparaCFOP(pasta.Caminho(), dados);
    // Still five lines after a second call, so the file is rebuilt rather than appended to.
    EXPECT_EQ(Linhas(arquivo).size(), 5u);
}

TEST(PreparaCFOP, ValuesAreCutToTheirColumnsAndSummedAsCut) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosCFOP();
    Documentos(dados, "5102", 2, 10000, 1234567.890625, 0, 0); // 10000 documents: "1000" in four columns
    Documentos(dados, "6102", 2, 10, 0.5, 0, 0);
    const auto linhas = Linhas(PreparaCFOP(pasta.Caminho(), dados));
    ASSERT_EQ(linhas.size(), 3u);
    // The direction-2 count has 4 characters at offset 47, so 10000 keeps only its first four
    // digits.
    EXPECT_EQ(linhas[0].substr(47, 4), "1000");
    EXPECT_EQ(linhas[0].substr(51, 13), "12345678906,2"); // 12345678906,25 cut
    // The total line sums the cut texts: 1000 + 10 = 1010, and 12345678906,2 + 5 = 12345678911,2.
    EXPECT_EQ(linhas[2].substr(47, 4), "1010");
    EXPECT_EQ(linhas[2].substr(51, 13), "12345678911,2");
}

TEST(PaginaCFOP, FiftyFiveLinesToAPage) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosCFOP();
    // 55 codes plus the TOT. line give 56 lines, one more than a page holds.
    for (int codigo = 5101; codigo < 5101 + 55; ++codigo)
        Documentos(dados, std::to_string(codigo), 2, 1, 1, 1, 0);
    const auto arquivo = PreparaCFOP(pasta.Caminho(), dados);
    ASSERT_EQ(Linhas(arquivo).size(), 56u);

    const auto primeira = EstadoCFOP(arquivo, 1);
    EXPECT_EQ(primeira.total_paginas, 2);
    EXPECT_EQ(primeira.largura_pagina, 90);
    EXPECT_EQ(primeira.altura_pagina, 69);
    const std::string pagina1 = Pagina(primeira, dados);
    // The 55 rows run from y = 9 to y = 63, one unit apart.
    EXPECT_NE(pagina1.find("texto  1.00 9.00  8.25  \"5101\""), std::string::npos);
    EXPECT_NE(pagina1.find("texto  1.00 63.00  8.25  \"5155\""), std::string::npos);
    EXPECT_EQ(pagina1.find("TOT."), std::string::npos);
    EXPECT_NE(pagina1.find("linha  0.00 64.00  85.00 64.00"), std::string::npos); // the grid's last line

    // Page 2: the total line alone, on the first line of the page.
    const std::string pagina2 = Pagina(EstadoCFOP(arquivo, 2), dados);
    EXPECT_NE(pagina2.find("texto  1.00 9.00  8.25  \"TOT.\""), std::string::npos);
    // The total's count is printed with four digits at x = 46.
    EXPECT_NE(pagina2.find("texto  46.00 9.00  8.25  \"0055\""), std::string::npos);
    EXPECT_NE(pagina2.find("linha  0.00 10.00  85.00 10.00"), std::string::npos);
    // The grid ends under the single row, with no line at 11.
    EXPECT_EQ(pagina2.find("linha  0.00 11.00"), std::string::npos);
}

TEST(PaginaCFOP, PageAgainstReference) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosCFOP();
    Documentos(dados, "5102", 2, 3, 1234.5, 1000, 170);
    Documentos(dados, "1102", 1, 1, 50, 40, 4.8);
    Documentos(dados, "512", 2, 1, 7, 0, 0);
    const auto arquivo = PreparaCFOP(pasta.Caminho(), dados);
    // On paper, shifted by a margin of 7 columns.
    EXPECT_TRUE(
        teste::IgualAReferencia(Pagina(EstadoCFOP(arquivo, 1), dados, 7), kReferencias / "cfop_pagina.txt"));
}

} // namespace quivelar
