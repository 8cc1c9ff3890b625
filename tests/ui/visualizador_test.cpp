// The report viewer: paging and its refusals, the zoom steps, the commands each kind offers, and printing to
// a PDF file through the same path as to a printer.
#include "ui/visualizador.h"

#include <QImage>
#include <QPageSize>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

#include "app/relatorios.h"
#include "base/arquivo.h"
#include "reports/arquivo_relatorio.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "support/interacao_roteirizada.h"
#include "support/log_criticas.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"
#include "ui/impressao.h"
#include "ui/janela_ajuda.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// Page count from pdfinfo's "Pages:" line, or -1 when the line is missing; the path is
// single-quoted for the shell.
int PaginasPdf(const std::filesystem::path& pdf) {
    std::smatch m;
    const std::string info = teste::SaidaComando("pdfinfo '" + pdf.string() + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// Width and height of the first page of a PDF, in points.
std::pair<double, double> TamanhoPaginaPdf(const std::filesystem::path& pdf) {
    std::smatch m;
    const std::string info = teste::SaidaComando("pdfinfo '" + pdf.string() + "'");
    // Returns -1, -1 when pdfinfo prints no page size.
    if (!std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+)"))) return {-1, -1};
    return {std::stod(m[1]), std::stod(m[2])};
}

// Text of one page, pdftotext run from and to that page with -layout, written to standard output
// by the trailing "-".
std::string TextoPaginaPdf(const std::filesystem::path& pdf, int pagina) {
    const std::string p = std::to_string(pagina);
    return teste::SaidaComando("pdftotext -f " + p + " -l " + p + " -layout '" + pdf.string() + "' -");
}

// The left edge, in points, of the first word on page 1 of a PDF.
double InicioPrimeiraPalavra(const std::filesystem::path& pdf) {
    std::smatch m;
    // With -bbox, pdftotext prints each word with its box; the first xMin matched belongs to the
    // first word.
    const std::string caixas = teste::SaidaComando("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' -");
    return std::regex_search(caixas, m, std::regex("<word xMin=\"([0-9.]+)\"")) ? std::stod(m[1]) : -1;
}

class VisualizadorTest : public ::testing::Test {
protected:
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};

    // Every test starts from a March 2005 summary with code '3'.
    void SetUp() override { sessao.dados = teste::DadosResumo('3', "20050301", "20050331"); }

    // The critique report of a log with `n` findings ("achado k" on line k).
    void Criticas(int n) {
        // The header comes from CabecalhoDe for the critique kind; each finding is a warning on
        // line k, type 50, with text "achado k", so page p starts with finding (p − 1) × 40 + 1,
        // and 85 findings make three pages of 40, 40 and 5.
        std::string conteudo = CabecalhoDe(TipoRelatorio::CRITICAS, sessao.dados).Serializa();
        for (int k = 1; k <= n; ++k)
            conteudo +=
                Critica{Status::ADVERTENCIA, k, "50", "NF", 1, 2, "achado " + std::to_string(k)}.Serializa();
        teste::GravaLogCriticas(sessao.pastas.temp, conteudo, sessao.dados);
        // Makes the critique report of that log the session's current report.
        PreparaRelatorioAtual(sessao, TipoRelatorio::CRITICAS);
    }

    // A print chooser that sends the print to the PDF file `saida` on `papel`, asking for `pedido`.
    static Visualizar::EscolheImpressao ImprimePdf(const std::filesystem::path& saida, PedidoImpressao pedido,
                                                   QPageSize::PageSizeId papel = QPageSize::A4) {
        // The lambda copies saida, pedido and papel, so the chooser keeps them after the call
        // returns; it ignores the report state and the parent.
        return [=](QPrinter& impressora, const EstadoRelatorio&, QWidget*) -> std::optional<PedidoImpressao> {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(QString::fromStdString(saida.string()));
            impressora.setPageSize(QPageSize(papel));
            return pedido;
        };
    }

    template <class Controle = QPushButton> static Controle* Filho(QWidget& janela, const char* nome) {
        auto* controle = janela.findChild<Controle*>(QString::fromLatin1(nome));
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }
};

} // namespace

// The summary has one page, so first, previous, next and last all stay on page 1.
TEST_F(VisualizadorTest, PagingIsRefusedPastEitherEnd) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    Visualizar um(sessao, nullptr);
    for (const char* botao : {"Command3", "Command4", "Command5", "Command6"}) {
        Filho(um, botao)->click();
        EXPECT_EQ(sessao.relatorio.pagina_atual, 1) << botao;
        EXPECT_EQ(um.IndicadorPagina(), QStringLiteral("1 de 1")) << botao;
    }

    Criticas(85);
    Visualizar tres(sessao, nullptr);
    // Command6 goes to the last page and Command5 is then refused, Command4 steps back, Command3
    // goes to the first page and Command4 is then refused, Command5 steps forward: pages 3, 3, 2,
    // 1, 1, 2.
    const std::pair<const char*, int> passos[] = {{"Command6", 3}, {"Command5", 3}, {"Command4", 2},
                                                  {"Command3", 1}, {"Command4", 1}, {"Command5", 2}};
    for (const auto& [botao, pagina] : passos) {
        Filho(tres, botao)->click();
        EXPECT_EQ(sessao.relatorio.pagina_atual, pagina) << botao;
    }
    EXPECT_EQ(tres.IndicadorPagina(), QStringLiteral("2 de 3"));
}

TEST_F(VisualizadorTest, KeysTurnThePagesAndZoom) {
    Criticas(85);
    Visualizar tres(sessao, nullptr);
    // The window must be shown and active for its key shortcuts to reach it.
    tres.show();
    tres.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tres));
    // End, PageUp, Home and PageDown give pages 3, 2, 1 and 2 of the three.
    const std::pair<QKeyCombination, int> passos[] = {
        {Qt::Key_End, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_Home, 1}, {Qt::Key_PageDown, 2}};
    // A button's shortcut clicks it a moment later, as a click seen on the screen.
    for (const auto& [tecla, pagina] : passos) {
        QTest::keyClick(&tres, tecla.key(), tecla.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&, pagina = pagina] { return sessao.relatorio.pagina_atual == pagina; }))
            << tecla.key();
    }
    // From the fitted zoom the keys step to the sizes of the zoom buttons.
    const int largura = tres.Tela().width();
    // Ctrl+Plus must widen the page and Ctrl+Minus narrow it again.
    QTest::keyClick(&tres, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tres.Tela().width() > largura; }));
    const int ampliada = tres.Tela().width();
    QTest::keyClick(&tres, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tres.Tela().width() < ampliada; }));
}

// With no findings the indicator reads "1 de 0", and next and last both stay on page 1.
TEST_F(VisualizadorTest, ReportWithoutLinesShowsItsHeadings) {
    Criticas(0);
    Visualizar visualizador(sessao, nullptr);
    EXPECT_EQ(visualizador.IndicadorPagina(), QStringLiteral("1 de 0"));
    visualizador.ProximaPagina();
    visualizador.UltimaPagina();
    EXPECT_EQ(sessao.relatorio.pagina_atual, 1);

    // The page grabbed from the screen is wider than it is tall and has over 300 dark pixels, gray
    // below 128, drawn by its headings.
    const QImage imagem = visualizador.Tela().grab().toImage();
    EXPECT_GT(imagem.width(), imagem.height()); // landscape
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 300);
}

// Zoom steps are font sizes over the natural 8.25 points: the smallest, 3.75, is 3.75 / 8.25 =
// 45%, and each Command2 click adds 1.5 points: 5.25 is 64%, 6.75 is 82%, up to 12.75 at 155%.
TEST_F(VisualizadorTest, ZoomStepsScaleThePage) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    Visualizar visualizador(sessao, nullptr);
    const QSizeF natural = visualizador.Tela().TamanhoNatural();
    // DiminuiZoom returns false at the smallest step, which ends the loop.
    while (visualizador.DiminuiZoom()) {
    }
    EXPECT_EQ(visualizador.TextoZoom(), QStringLiteral("45%")); // 3.75 points
    EXPECT_NEAR(visualizador.Tela().width(), natural.width() * 3.75 / 8.25, 1);

    for (const char* esperado : {"64%", "82%", "100%", "118%", "136%", "155%"}) {
        Filho(visualizador, "Command2")->click();
        EXPECT_EQ(visualizador.TextoZoom(), QString::fromLatin1(esperado));
        // Every step leaves any fitted zoom.
        EXPECT_EQ(visualizador.Ajuste(), AjusteZoom::NENHUM);
    }
    // There is no step past 12.75 points; the page is scaled by 12.75 / 8.25 in both directions.
    EXPECT_FALSE(visualizador.AumentaZoom());
    EXPECT_NEAR(visualizador.Tela().width(), natural.width() * 12.75 / 8.25, 1);
    EXPECT_NEAR(visualizador.Tela().height(), natural.height() * 12.75 / 8.25, 1);
    // Three Command1 clicks go back from 12.75 through 11.25 and 9.75 to 8.25, the natural size.
    for (int i = 0; i < 3; ++i)
        Filho(visualizador, "Command1")->click();
    EXPECT_EQ(visualizador.Tela().size(), natural.toSize());
}

// The viewer opens fitted to the page: the page lies inside the scroll area's viewport, centred
// within a pixel, at a zoom over 70%, and the zoom text is that zoom rounded to a whole percent.
TEST_F(VisualizadorTest, OpensWithTheWholePageCentredInTheView) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    Visualizar visualizador(sessao, nullptr);
    // A maximised window on a 1024-pixel-high screen, less a panel and the title bar.
    visualizador.setWindowState(Qt::WindowNoState);
    visualizador.resize(1280, 1024 - 64);
    visualizador.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visualizador));

    auto* moldura = Filho<QScrollArea>(visualizador, "Moldura");
    const QRect vista = moldura->viewport()->rect();
    const QRect pagina = visualizador.Tela().geometry();
    EXPECT_EQ(visualizador.Ajuste(), AjusteZoom::PAGINA);
    EXPECT_TRUE(Filho(visualizador, "AjustaPagina")->isChecked());
    EXPECT_TRUE(vista.contains(pagina)) << pagina.height() << " in " << vista.height();
    EXPECT_NEAR(pagina.center().x(), vista.center().x(), 1);
    EXPECT_NEAR(pagina.center().y(), vista.center().y(), 1);
    EXPECT_GT(visualizador.Zoom(), 0.7); // still readable
    EXPECT_EQ(visualizador.TextoZoom(), QString::number(std::lround(visualizador.Zoom() * 100)) + "%");

    // The fitted page follows the window.
    visualizador.resize(1280, 700);
    // Lets the resize reach the viewer before the fit is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(moldura->viewport()->rect().contains(visualizador.Tela().geometry()));
}

// Fitting the width unchecks page fit; the page becomes taller than the viewport and as wide as it
// less 16 pixels of margin, within 2.
TEST_F(VisualizadorTest, FitWidthFillsTheViewAcross) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    Visualizar visualizador(sessao, nullptr);
    visualizador.setWindowState(Qt::WindowNoState);
    visualizador.resize(1280, 960);
    visualizador.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visualizador));

    Filho(visualizador, "AjustaLargura")->click();
    QCoreApplication::processEvents();
    auto* moldura = Filho<QScrollArea>(visualizador, "Moldura");
    EXPECT_EQ(visualizador.Ajuste(), AjusteZoom::LARGURA);
    EXPECT_FALSE(Filho(visualizador, "AjustaPagina")->isChecked());
    // Taller than the view: scrolled, the page as wide as the view less its margins.
    EXPECT_GT(visualizador.Tela().height(), moldura->viewport()->height());
    EXPECT_NEAR(visualizador.Tela().width(), moldura->viewport()->width() - 16, 2);

    Filho(visualizador, "Command1")->click(); // a step leaves the fitting
    EXPECT_EQ(visualizador.Ajuste(), AjusteZoom::NENHUM);
    EXPECT_FALSE(Filho(visualizador, "AjustaLargura")->isChecked());
}

// Command9 saves the report and Command10 saves it as text; the table gives which kinds enable
// each.
TEST_F(VisualizadorTest, CommandsOfEachKind) {
    struct Caso {
        TipoRelatorio tipo;
        bool salvar, texto;
    };
    const Caso casos[] = {{TipoRelatorio::RESUMO, true, false},
                          {TipoRelatorio::CRITICAS, true, true},
                          {TipoRelatorio::CRITICAS_REJEICOES, true, true},
                          {TipoRelatorio::CRITICAS_ADVERTENCIAS, true, true},
                          {TipoRelatorio::EXTRATO, true, false},
                          {TipoRelatorio::CFOP, false, false},
                          {TipoRelatorio::GIA, false, false}};
    for (const auto& c : casos) {
        sessao.relatorio.tipo = c.tipo;
        ContaPaginas(sessao.relatorio);
        // Each viewer is built after the state's kind and page counts are set.
        Visualizar visualizador(sessao, nullptr);
        EXPECT_EQ(Filho(visualizador, "Command9")->isEnabled(), c.salvar) << static_cast<int>(c.tipo);
        EXPECT_EQ(Filho(visualizador, "Command10")->isEnabled(), c.texto) << static_cast<int>(c.tipo);
    }

    // After the loop the session's report is the GIA one; the viewer must open maximised, and
    // Command8 opens a help window as its child.
    Visualizar visualizador(sessao, nullptr);
    EXPECT_EQ(visualizador.windowTitle(), QStringLiteral("QUIVELAR (versão 5.2)  -  visualizar"));
    visualizador.show();
    EXPECT_TRUE(visualizador.isMaximized());
    Filho(visualizador, "Command8")->click();
    auto* ajuda = visualizador.findChild<JanelaAjuda*>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    visualizador.close();
}

TEST_F(VisualizadorTest, SavesTheReportShown) {
    Criticas(3);
    Visualizar visualizador(sessao, nullptr);
    const auto cri = sessao.pastas.relatorios / "salvo.cri";
    const auto txt = sessao.pastas.relatorios / "salvo.txt";
    interacao.arquivos = {cri, txt};
    // Command9 and Command10 each take the next queued path, proposing "Criticas1.cri" and
    // "texto1.txt".
    Filho(visualizador, "Command9")->click();
    Filho(visualizador, "Command10")->click();
    ASSERT_EQ(interacao.pedidos_gravacao.size(), 2u);
    EXPECT_EQ(interacao.pedidos_gravacao[0].nome_proposto, "Criticas1.cri");
    EXPECT_EQ(interacao.pedidos_gravacao[1].nome_proposto, "texto1.txt");
    // The saved .cri file grows by 169 bytes per finding: 868 plus 3 × 169 = 1375 bytes.
    EXPECT_EQ(LeArquivo(cri).size(), 868u + 3 * 169);
    EXPECT_NE(LeArquivo(txt).find("achado 3"), std::string::npos);
}

// SalvaPdf asks for the name with a PDF filter, then writes all three pages on A4 in landscape,
// 842 by 595 points, as printing would.
TEST_F(VisualizadorTest, SavesThePagesAsPdf) {
    Criticas(85);
    Visualizar visualizador(sessao, nullptr);
    const auto pdf = sessao.pastas.relatorios / "criticas.pdf";
    interacao.arquivos = {pdf};
    Filho(visualizador, "SalvaPdf")->click();
    ASSERT_EQ(interacao.pedidos_gravacao.size(), 1u);
    EXPECT_EQ(interacao.pedidos_gravacao[0].nome_proposto, "Criticas1.pdf");
    EXPECT_EQ(interacao.pedidos_gravacao[0].filtro,
              "documento PDF (*.pdf)|*.pdf|todos os arquivos (*.*)|*.*");
    EXPECT_EQ(PaginasPdf(pdf), 3);
    EXPECT_NE(TextoPaginaPdf(pdf, 3).find("achado 85"), std::string::npos);
    const auto [largura, altura] = TamanhoPaginaPdf(pdf); // as printed on A4: landscape
    EXPECT_NEAR(largura, 842, 1);
    EXPECT_NEAR(altura, 595, 1);

    sessao.relatorio.tipo = TipoRelatorio::GIA;
    ContaPaginas(sessao.relatorio);
    Visualizar gia(sessao, nullptr);
    // With no path queued the request is cancelled: the GIA viewer proposes "GIA1.pdf", then
    // writes nothing and shows no message.
    interacao.arquivos.clear(); // cancelled: nothing written, nothing said
    Filho(gia, "SalvaPdf")->click();
    EXPECT_EQ(interacao.pedidos_gravacao.back().nome_proposto, "GIA1.pdf");
    EXPECT_TRUE(interacao.mensagens.empty());
}

// The viewer prints through the chooser into a PDF and afterwards returns to the page it showed,
// page 3.
TEST_F(VisualizadorTest, PrintsCopiesPageByPageAndReturnsToThePageShown) {
    Criticas(85);
    const auto pdf = pasta.Caminho() / "impresso.pdf";
    // The request asks for pages 2 to 3 in two copies, a page's copies coming before the next
    // page, so the sheets are pages 2, 2, 3, 3.
    Visualizar visualizador(sessao, nullptr, ImprimePdf(pdf, {2, 3, 2}));
    visualizador.UltimaPagina();
    Filho(visualizador, "Command7")->click();

    EXPECT_EQ(sessao.relatorio.pagina_atual, 3);
    EXPECT_EQ(visualizador.IndicadorPagina(), QStringLiteral("3 de 3"));
    ASSERT_EQ(PaginasPdf(pdf), 4);
    const int esperadas[] = {2, 2, 3, 3};
    for (int folha = 1; folha <= 4; ++folha) {
        const std::string texto = TextoPaginaPdf(pdf, folha);
        const int pagina = esperadas[folha - 1];
        // Each sheet carries its page number out of 3, with any number of spaces before the total,
        // and its first finding: 41 on page 2, 81 on page 3.
        EXPECT_TRUE(std::regex_search(texto, std::regex("Página " + std::to_string(pagina) + " de +3")))
            << texto;
        EXPECT_NE(texto.find("achado " + std::to_string((pagina - 1) * 40 + 1)), std::string::npos) << folha;
    }
    const auto [largura, altura] = TamanhoPaginaPdf(pdf); // A4, landscape
    EXPECT_NEAR(largura, 842, 1);
    EXPECT_NEAR(altura, 595, 1);
}

// ImprimeRelatorio is called directly on one high-resolution printer, writing the summary to an A4
// and a Letter PDF; on A4 the page is portrait and the text starts further right than on Letter.
TEST_F(VisualizadorTest, SummaryOnA4IsPortraitAndShiftedBySevenColumns) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    const auto a4 = pasta.Caminho() / "a4.pdf";
    const auto carta = pasta.Caminho() / "carta.pdf";
    EstadoRelatorio estado = sessao.relatorio;
    QPrinter impressora(QPrinter::HighResolution);
    for (const auto& [saida, papel] : {std::pair{a4, QPageSize::A4}, std::pair{carta, QPageSize::Letter}}) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(saida.string()));
        impressora.setPageSize(QPageSize(papel));
        // Each paper must print, and the printer is reset to the next file and paper before each
        // call.
        ASSERT_TRUE(ImprimeRelatorio(impressora, estado, sessao.dados, {1, 1, 1}));
    }
    const auto [largura, altura] = TamanhoPaginaPdf(a4); // portrait
    EXPECT_NEAR(largura, 595, 1);
    EXPECT_NEAR(altura, 842, 1);
    // Seven columns of 120 twips are 42 points.
    EXPECT_NEAR(InicioPrimeiraPalavra(a4) - InicioPrimeiraPalavra(carta), 42, 0.5);
}

} // namespace quivelar
