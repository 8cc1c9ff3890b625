// The GIA summary: its monthly figures, its work file and its pages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/arquivo.h"
#include "reports/dados_relatorio.h"
#include "reports/gia.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/documentos_teste.h"
#include "support/execucao_validacao.h"
#include "support/golden.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

const std::filesystem::path kReferencias = std::filesystem::path(__FILE__).parent_path() / "dados";

// The CFOP month sums are allocated from the first six digits of each date, so the default period
// allocates only 200503.
DadosValidacao DadosGIA(std::string_view inicio = "20050301", std::string_view fim = "20050331") {
    DadosValidacao dados = teste::DadosResumo('3', inicio, fim);
    dados.totais_cfop.Aloca(teste::AnoMesDe(inicio), teste::AnoMesDe(fim));
    return dados;
}

// One document of code `codigo` in month `mes`, its direction from the code.
void Documento(DadosValidacao& dados, std::string_view codigo, int mes, double valor, double base) {
    // The code joins the list and its sums go to direction 1 below 4000 and 2 otherwise: "1206"
    // goes to 1, "5102" to 2.
    dados.lista_cfop.Acrescenta(codigo);
    const int c = std::stoi(std::string(codigo));
    dados.totais_cfop.SomaDocumento(c < 4000 ? 1 : 2, c, mes, valor, base, 0);
}

// A month of the work file: its text and the text of each GIA line that is not "0".
struct Mes {
    // The 9-character month heading, such as "03 / 2005".
    std::string texto;
    // The GIA line number mapped to its text with trailing blanks cut; fields reading "0" are left
    // out, so the expectations list only the non-zero lines.
    std::map<int, std::string> linhas;
    bool operator==(const Mes&) const = default;
};

// This lets gtest print a readable month when a vector comparison fails.
std::ostream& operator<<(std::ostream& os, const Mes& m) {
    os << '"' << m.texto << '"';
    for (const auto& [linha, valor] : m.linhas)
        os << ' ' << linha << '=' << valor;
    return os;
}

std::vector<Mes> Meses(const std::filesystem::path& arquivo) {
    // There are 32 lines in field order; 9 heading bytes plus 32 × 13 gives the 425-byte month
    // record.
    static constexpr int kLinhas[] = {11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28,
                                      29, 30, 31, 33, 34, 35, 36, 39, 40, 41, 43, 44, 45, 46, 49, 50};
    const std::string conteudo = LeArquivo(arquivo);
    // A trailing partial record fails this check, and the loop below skips it because it stops
    // when fewer than 425 bytes remain.
    EXPECT_EQ(conteudo.size() % 425, 0u);
    std::vector<Mes> meses;
    for (std::size_t inicio = 0; inicio + 425 <= conteudo.size(); inicio += 425) {
        Mes mes{conteudo.substr(inicio, 9), {}};
        for (std::size_t i = 0; i < std::size(kLinhas); ++i) {
            std::string valor = conteudo.substr(inicio + 9 + i * 13, 13);
            valor.erase(valor.find_last_not_of(' ') + 1);
            if (valor != "0") mes.linhas[kLinhas[i]] = valor;
        }
        meses.push_back(std::move(mes));
    }
    return meses;
}

// The check is that the work file is named gia.tmp, and the result is the months parsed from it
// while the temporary folder is still in scope.
std::vector<Mes> Prepara(const DadosValidacao& dados) {
    teste::PastaTemporaria pasta;
    const auto arquivo = PreparaGIA(pasta.Caminho(), dados);
    EXPECT_EQ(arquivo, pasta.Caminho() / "gia.tmp");
    return Meses(arquivo);
}

} // namespace

TEST(PreparaGIA, ASingleSaleInTheState) {
    DadosValidacao dados = DadosGIA();
    Documento(dados, "5102", 200503, 100.5, 80);
    EXPECT_EQ(Prepara(dados),
              (std::vector<Mes>{{"03 / 2005", {{31, "100,5"}, {41, "80"}, {40, "100,5"}, {50, "80"}}}}));
}

TEST(PreparaGIA, CodesOutsideEverySetShowInNoLine) {
    DadosValidacao dados = DadosGIA();
    Documento(dados, "1949", 200503, 10, 5);
    Documento(dados, "1999", 200503, 1000, 1000);
    dados.lista_cfop.Acrescenta("51O2");
    EXPECT_EQ(Prepara(dados),
              (std::vector<Mes>{{"03 / 2005", {{19, "10"}, {29, "5"}, {20, "10"}, {30, "5"}}}}));
}

TEST(PreparaGIA, TheRecord53AmountsMoveToTaxSubstitutionInTheirOwnMonth) {
    DadosValidacao dados = DadosGIA("20050301", "20050430");
    Documento(dados, "1206", 200503, 500, 400);
    Documento(dados, "1206", 200504, 500, 400);
    Documento(dados, "6206", 200503, 300, 300);
    dados.totais_st53.Soma(FamiliaST::E1, 200503, {100, 150});
    dados.totais_st53.Soma(FamiliaST::EST, 200503, {100, 150});
    dados.totais_st53.Soma(FamiliaST::S2, 200503, {30, 40});
    dados.totais_st53.Soma(FamiliaST::SST, 200503, {30, 40});
    EXPECT_EQ(Prepara(dados), (std::vector<Mes>{
                                  {"03 / 2005",
                                   {{11, "400"},
                                    {15, "100"},
                                    {20, "500"},
                                    {21, "250"},
                                    {25, "150"},
                                    {30, "400"},
                                    {33, "270"},
                                    {35, "30"},
                                    {40, "300"},
                                    {43, "260"},
                                    {45, "40"},
                                    {50, "300"}}},
                                  {"04 / 2005", {{11, "500"}, {20, "500"}, {21, "400"}, {30, "400"}}},
                              }));
}

// November to February gives four months in calendar order across the year. Only January (index 2)
// has a document, and ContaPaginas counts one portrait page per month.
TEST(PreparaGIA, APeriodAcrossAYearGivesOnePagePerMonth) {
    DadosValidacao dados = DadosGIA("20041101", "20050228");
    Documento(dados, "5102", 200501, 1, 1);
    const auto meses = Prepara(dados);
    std::vector<std::string> textos;
    for (const auto& m : meses)
        textos.push_back(m.texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"11 / 2004", "12 / 2004", "01 / 2005", "02 / 2005"}));
    EXPECT_EQ(meses[2].linhas.size(), 4u);

    teste::PastaTemporaria pasta;
    EstadoRelatorio estado;
    estado.tipo = TipoRelatorio::GIA;
    estado.fonte = PreparaGIA(pasta.Caminho(), dados);
    ContaPaginas(estado);
    EXPECT_EQ(estado.total_paginas, 4);
    EXPECT_EQ(estado.largura_pagina, 90);
    EXPECT_EQ(estado.altura_pagina, 69);
}

TEST(PreparaGIA, FromAValidatedFile) {
    // A record 53 of CFOP 1206 (ICMS retained 3,40, ST base 120,00) moves its amounts from line 11 to
    // line 15.
    const std::string nota = teste::ConstrutorRegistro(teste::Nota50Valida()).Em(52, "1206").Em(56, "T");
    teste::ExecucaoValidacao e;
    ASSERT_TRUE(e.Valida(teste::ArquivoCom({nota, teste::ST53De(nota)})));
    EXPECT_TRUE(e.Criticas().empty());
    EXPECT_EQ(
        Prepara(e.dados),
        (std::vector<Mes>{
            {"11 / 2026", {{11, "96,6"}, {15, "3,4"}, {20, "100"}, {21, "-20"}, {25, "120"}, {30, "100"}}}}));
}

// The period covers February and March, so page 2 is March, the month that holds the four
// documents.
TEST(PaginaGIA, PageAgainstReference) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosGIA("20050201", "20050331");
    Documento(dados, "5102", 200503, 1234567.89, 1000000);
    Documento(dados, "1102", 200503, 50, 40);
    Documento(dados, "6102", 200503, 7.5, 7.5);
    Documento(dados, "1253", 200503, 12, 12);
    EstadoRelatorio estado;
    estado.tipo = TipoRelatorio::GIA;
    estado.fonte = PreparaGIA(pasta.Caminho(), dados);
    ContaPaginas(estado);
    estado.pagina_atual = 2;
    teste::CanvasGravador canvas;
    // On paper, shifted by a margin of 7 columns.
    DesenhaPagina(canvas, estado, dados, 7);
    EXPECT_TRUE(teste::IgualAReferencia(canvas.Registro(), kReferencias / "gia_pagina.txt"));
}

} // namespace quivelar
