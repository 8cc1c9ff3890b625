// The validation summary drawn on the recording canvas: whole pages of the three count layouts against
// reviewed files, and the cases the page must get right (months across a year, inventories, purpose notes).
#include <gtest/gtest.h>

#include <sstream>

#include "base/cp1252.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "reports/resumo.h"
#include "support/canvas_gravador.h"
#include "support/golden.h"

namespace quivelar {

using teste::DadosResumo;

namespace {

const std::filesystem::path kReferencias = std::filesystem::path(__FILE__).parent_path() / "dados";

// The summary page as recorded with every character one column wide.
std::string Pagina(const DadosValidacao& dados, double margem = 0) {
    teste::CanvasGravador canvas;
    EstadoRelatorio estado;
    estado.tipo = TipoRelatorio::RESUMO;
    ContaPaginas(estado);
    DesenhaPagina(canvas, estado, dados, margem);
    return canvas.Registro();
}

// The texts drawn on line `y`, in drawing order, separated by "|".
std::string TextosDaLinha(const std::string& registro, int y) {
    std::istringstream linhas(registro);
    const std::string marca = " " + std::to_string(y) + ".00  ";
    std::string saida;
    for (std::string linha; std::getline(linhas, linha);) {
        if (linha.rfind("texto", 0) != 0) continue;
        const auto fim_x = linha.find(' ', 7);
        if (linha.compare(fim_x, marca.size(), marca) != 0) continue;
        const auto aspas = linha.find('"');
        saida += (saida.empty() ? "" : "|") + linha.substr(aspas + 1, linha.size() - aspas - 2);
    }
    return saida;
}

// Month sums for every report group in both directions: count 1 + month index, amounts that differ by
// group, kind and direction.
void PreencheTotais(DadosValidacao& dados) {
    auto& t = dados.totais_registro_mes;
    for (int mes = t.MesInicial(); mes <= t.MesFinal(); ++mes) {
        if (!t.TemMes(mes)) continue;
        for (int grupo = 1; grupo <= kGruposRegistro; ++grupo)
            for (int direcao = 1; direcao <= kDirecoes; ++direcao) {
                (void)t.Soma(1, grupo, direcao, mes, 1 + grupo);
                (void)t.Soma(2, grupo, direcao, mes, 1000.5 * grupo + direcao);
                (void)t.Soma(3, grupo, direcao, mes, 800.25 * grupo);
                (void)t.Soma(4, grupo, direcao, mes, 96.03 * grupo * direcao);
            }
    }
}

} // namespace

TEST(PaginaResumo, Convenio76From2005) {
    auto dados = DadosResumo('3', "20050301", "20050430", '1', 21);
    PreencheTotais(dados);
    dados.inventarios = {{"20041231", 12, 1234567.89}, {"20050228", 3, 0}};
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(dados), kReferencias / "resumo_76_03.txt"));
}

TEST(PaginaResumo, Convenio142WithUndoingNote) {
    auto dados = DadosResumo('2', "20030101", "20030131", '5', 19);
    PreencheTotais(dados);
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(dados), kReferencias / "resumo_142_02.txt"));
}

TEST(PaginaResumo, Convenio31OnPaperMargin) {
    auto dados = DadosResumo('1', "20020101", "20020131", '4', 16);
    dados.contagem.Valor(Contador::REJEITADOS, 16) = 1;
    PreencheTotais(dados);
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(dados, 7), kReferencias / "resumo_31_99.txt"));
}

TEST(PaginaResumo, MonthsRunAcrossTheYear) {
    auto dados = DadosResumo('3', "20051101", "20060228");
    (void)dados.totais_registro_mes.Soma(2, 1, 1, 200512, 10);   // 50 entradas
    (void)dados.totais_registro_mes.Soma(2, 8, 1, 200512, 0.25); // 70 entradas
    (void)dados.totais_registro_mes.Soma(2, 5, 2, 200601, -3);   // 60A saídas
    (void)dados.totais_registro_mes.Soma(2, 6, 2, 200601, 99);   // 60R: not in the month table
    teste::CanvasGravador canvas;
    int linha = 30;
    SecaoValoresPorMes(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 30 + 4 + 3);
    const std::string r = canvas.Registro();
    EXPECT_EQ(TextosDaLinha(r, 33), "2005 / 11|0,00|0,00|0,00|0,00|0,00|0,00");
    // Entradas and saídas alternate by value kind: valor contábil, base de cálculo, ICMS.
    EXPECT_EQ(TextosDaLinha(r, 34), "2005 / 12|10,25|0,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(TextosDaLinha(r, 35), "2006 / 01|0,00|-3,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(TextosDaLinha(r, 36), "2006 / 02|0,00|0,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(TextosDaLinha(r, 37), "");
}

TEST(PaginaResumo, ManyMonthsStopAtThePageEnd) {
    auto dados = DadosResumo('3', "19900101", "20091231");
    teste::CanvasGravador canvas;
    int linha = 50;
    SecaoValoresPorMes(canvas, dados, 0, linha);
    // Month lines from 53 to the page's last line, 69: 17 months, then the grid's last line.
    EXPECT_EQ(TextosDaLinha(canvas.Registro(), 69).substr(0, 9), "1991 / 05");
    EXPECT_EQ(TextosDaLinha(canvas.Registro(), 70), "");
    EXPECT_EQ(linha, 50 + 17 + 3);
}

TEST(PaginaResumo, InventoryBoxWithoutEntries) {
    auto dados = DadosResumo('3', "20050301", "20050331");
    teste::CanvasGravador canvas;
    int linha = 40;
    SecaoInventarios(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 41);
    EXPECT_EQ(canvas.Registro(),
              "texto  2.00 40.00  8.25  \" - Este arquivo não contem registros de inventários (tipo 74).\"\n"
              "linha  2.00 40.00  86.00 40.00\n"
              "linha  2.00 41.00  86.00 41.00\n"
              "linha  2.00 40.00  2.00 41.00\n"
              "linha  86.00 40.00  86.00 41.00\n");
}

TEST(PaginaResumo, PurposeNotes) {
    struct Caso {
        char codigo_convenio;
        char finalidade;
        const char* texto_cabecalho; // purpose text in the informant box
        int linhas_nota;             // 0: no note
    };
    const Caso casos[] = {
        {'3', '1', "1-normal", 0},
        {'3', '2', "2-retificação total", 1},
        {'3', '3', "3-retificação aditiva", 1},
        {'3', '4', "4-código inválido", 0},
        {'1', '4', "4-retificação corretiva de arquivo", 0},
        {'3', '5', "5-desfazimento", 2},
        {'3', '9', "9-código inválido", 0},
    };
    for (const auto& c : casos) {
        const auto dados = DadosResumo(c.codigo_convenio, "20050301", "20050331", c.finalidade);
        teste::CanvasGravador informante;
        int y = 8;
        SecaoInformante(informante, dados, 0, y);
        EXPECT_NE(informante.Textos().find(std::string(c.texto_cabecalho) + "\n"), std::string::npos)
            << c.texto_cabecalho;

        teste::CanvasGravador nota;
        int linha = 60;
        SecaoFinalidade(nota, dados, 0, linha);
        EXPECT_EQ(linha, c.linhas_nota == 0 ? 60 : 61 + c.linhas_nota) << c.finalidade;
        if (c.linhas_nota == 2) {
            EXPECT_EQ(TextosDaLinha(nota.Registro(), 62).substr(0, 34), "                                 r");
        }
    }
}

TEST(PaginaResumo, SectionsChainTheirLines) {
    // Code "3" from 2005 over one month, two inventory dates, purpose "2": every section starts where the one
    // before ended.
    auto dados = DadosResumo('3', "20050301", "20050331", '2');
    dados.inventarios = {{"20041231", 1, 1}, {"20050131", 2, 2}};
    teste::CanvasGravador canvas;
    int linha = 8;
    SecaoInformante(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 17);
    SecaoQuantidades(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 24);
    SecaoValoresPorTipo(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 36);
    SecaoValoresPorMes(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 40);
    SecaoInventarios(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 42);
    SecaoFinalidade(canvas, dados, 0, linha);
    EXPECT_EQ(linha, 44);
}

} // namespace quivelar
