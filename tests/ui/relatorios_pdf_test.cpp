// Reports written as PDF files through the Qt canvas: one PDF page per report page, A4, portrait for the
// summary and landscape for the critique report.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <fstream>
#include <regex>
#include <sstream>

#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "support/pasta_temporaria.h"
#include "ui/canvas_qt.h"
#include "ui/pdf.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// A page's media box size, in points.
struct Pagina {
    double largura, altura; // points
};

// The pages of a PDF file, from their page objects and media boxes.
std::vector<Pagina> PaginasPdf(const std::filesystem::path& arquivo) {
    // The whole file is read as bytes so the pattern can scan every object in it.
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    const std::string texto = conteudo.str();
    // Matches a page object and not the /Pages tree node, which the word boundary and the
    // character after it rule out, then lazily the first /MediaBox after it with origin 0 0,
    // capturing width and height.
    static const std::regex kPagina(
        R"(/Type\s*/Page\b[^s][\s\S]*?/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::vector<Pagina> paginas;
    // One entry per match, in file order; a media box whose origin is not 0 0 is not counted.
    for (std::sregex_iterator i(texto.begin(), texto.end(), kPagina), fim; i != fim; ++i)
        paginas.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
    return paginas;
}

// ContaPaginas fills in the page counts from the kind and the source set here.
EstadoRelatorio Estado(TipoRelatorio tipo, std::filesystem::path fonte = {}) {
    EstadoRelatorio estado;
    estado.tipo = tipo;
    estado.fonte = std::move(fonte);
    ContaPaginas(estado);
    return estado;
}

} // namespace

TEST(RelatoriosPdf, PagesAndOrientationByKind) {
    teste::PastaTemporaria pasta;
    std::string log = CabecalhoRelatorio{}.Serializa();
    // 41 findings are one more than a critique page holds (40), so the critique PDF must have two
    // pages, of 40 and 1.
    for (int k = 1; k <= 41; ++k) {
        Critica c;
        c.linha = k;
        c.tipo = "50";
        c.texto = "registro " + std::to_string(k);
        log += c.Serializa();
    }
    const auto fonte = pasta.Grava("criticas.tmp", log);
    auto dados = teste::DadosResumo('3', "20050301", "20050331");
    dados.inventarios = {{"20041231", 12, 1234567.89}};

    const auto resumo = pasta.Caminho() / "resumo.pdf";
    const auto criticas = pasta.Caminho() / "criticas.pdf";
    const auto vazio = pasta.Caminho() / "vazio.pdf";
    // A log with the header and no findings.
    const auto sem_criticas = pasta.Grava("vazio.tmp", CabecalhoRelatorio{}.Serializa());
    // Three reports written in one call; an empty string means every file was written.
    const std::string erro = GravaRelatoriosPdf({{Estado(TipoRelatorio::RESUMO), resumo},
                                                 {Estado(TipoRelatorio::CRITICAS, fonte), criticas},
                                                 {Estado(TipoRelatorio::CRITICAS, sem_criticas), vazio}},
                                                dados);
    ASSERT_EQ(erro, "");

    const auto paginas_resumo = PaginasPdf(resumo);
    ASSERT_EQ(paginas_resumo.size(), 1u);
    // 595.3 by 841.9 points is A4, 210 by 297 mm at 72 points per inch.
    EXPECT_NEAR(paginas_resumo[0].largura, 595.3, 0.5); // A4 portrait
    EXPECT_NEAR(paginas_resumo[0].altura, 841.9, 0.5);

    const auto paginas_criticas = PaginasPdf(criticas);
    ASSERT_EQ(paginas_criticas.size(), 2u);
    for (const auto& p : paginas_criticas) {
        EXPECT_NEAR(p.largura, 841.9, 0.5); // A4 landscape
        EXPECT_NEAR(p.altura, 595.3, 0.5);
    }
    // No findings: one page with the headings.
    EXPECT_EQ(PaginasPdf(vazio).size(), 1u);
}

// The parent folder does not exist: the error names the file and the folder is not created.
TEST(RelatoriosPdf, UnwritableFileIsReported) {
    teste::PastaTemporaria pasta;
    const auto dados = teste::DadosResumo('3', "20050301", "20050331");
    const std::string erro =
        GravaRelatoriosPdf({{Estado(TipoRelatorio::RESUMO), pasta.Caminho() / "nao" / "existe.pdf"}}, dados);
    EXPECT_NE(erro.find("existe.pdf"), std::string::npos) << erro;
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "nao"));
}

TEST(CanvasQt, ReportFontHasArialMetrics) {
    // Liberation Sans has the advances of Arial: at 8.25 points (165 twips) "0" is 0.556 em, 91.7 twips,
    // 0.765 columns.
    const QFont fonte = CanvasQt::FonteRelatorio(8.25, false);
    // The size is set in pixels equal to twips: 8.25 points × 20 = 165.
    EXPECT_EQ(fonte.pixelSize(), 165);
    // Ten zeros over 120 twips per column: 10 × 91.7 = 917 twips, 7.64 columns, within 0.05 of
    // 7.65.
    EXPECT_NEAR(QFontMetricsF(fonte).horizontalAdvance(QStringLiteral("0000000000")) / 120, 7.65, 0.05);
    // The bold 9.75-point font must give a wider "0" than the 8.25-point one.
    EXPECT_GT(QFontMetricsF(CanvasQt::FonteRelatorio(9.75, true)).horizontalAdvance(QStringLiteral("0")),
              QFontMetricsF(fonte).horizontalAdvance(QStringLiteral("0")));
}

} // namespace quivelar
