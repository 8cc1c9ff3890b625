// The report-file commands: a saved report reopens drawing the same pages, the save dialog's proposals, and
// the refusal of files that are no report files without touching what was on screen.
#include <gtest/gtest.h>

#include "app/arquivos_relatorio.h"
#include "base/arquivo.h"
#include "reports/arquivo_relatorio.h"
#include "reports/criticas.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/interacao_roteirizada.h"
#include "support/log_criticas.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// The three lines shown for a file that is no report; the unreadable-folder case adds an error
// line before the last one.
const std::vector<std::string> kInvalido = {"ARQUIVO INVÁLIDO", "",
                                            "- Verifique se o arquivo selecionado é um relatório válido."};

// One session with its own temporary folder, scripted dialogs and fixed clock; tests use a second
// Ambiente to reopen in a fresh session what the first one saved.
struct Ambiente {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};
    std::vector<EstadoRelatorio> mostrados;
    // Records each report state that AbreRelatorio shows; it captures this, so a copied Ambiente
    // would still push into the original's list.
    MostraRelatorio mostra = [this](Sessao& s) { mostrados.push_back(s.relatorio); };

    // The data of a validated summary, November 2005 to February 2006, with month sums and inventories.
    void Resumo() {
        // The month sum below is read back after reopening an older-format file, as 1500.5 for
        // 200512.
        sessao.dados = teste::DadosResumo('3', "20051101", "20060228");
        (void)sessao.dados.totais_registro_mes.Soma(2, 1, 2, 200512, 1500.5);
        (void)sessao.dados.totais_registro_mes.Soma(4, 8, 1, 200602, 12.25);
        // The inventory value 987.65 is what a reopened summary page must show as "987,65"; the
        // older format brings no inventories.
        sessao.dados.inventarios = {{"20051231", 4, 987.65}};
        PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    }

    // A critique log of `n` findings in Temp; finding k is a rejection when k is a multiple of 30.
    void LogCriticas(int n) {
        sessao.dados = teste::DadosResumo('3', "20050301", "20050331");
        // The log is a critique-report header for these data followed by each serialized finding.
        std::string conteudo = CabecalhoDe(TipoRelatorio::CRITICAS, sessao.dados).Serializa();
        // With n = 85, k = 30 and k = 60 are the only rejections, so the rejections-only selection
        // has two findings.
        for (int k = 1; k <= n; ++k)
            conteudo += Critica{k % 30 == 0 ? Status::REJEICAO : Status::ADVERTENCIA,
                                k,
                                "50",
                                "NF",
                                1,
                                2,
                                "achado " + std::to_string(k)}
                            .Serializa();
        // Writes the log into the session's temp folder.
        teste::GravaLogCriticas(sessao.pastas.temp, conteudo, sessao.dados);
    }

    // Saves the current report with `nome` chosen in the reports folder.
    std::filesystem::path Salva(const std::string& nome) {
        const auto destino = sessao.pastas.relatorios / nome;
        // The scripted dialog hands out the queued paths in order, so the answer must be queued
        // before SalvaRelatorio asks.
        interacao.arquivos.push_back(destino);
        SalvaRelatorio(sessao);
        return destino;
    }

    // Page `pagina` of the current report as recorded.
    std::string Pagina(int pagina) {
        // Works on a copy so that drawing a page leaves the session's current page as it was.
        EstadoRelatorio estado = sessao.relatorio;
        estado.pagina_atual = pagina;
        teste::CanvasGravador canvas;
        DesenhaPagina(canvas, estado, sessao.dados, 0);
        // The recording stands for the drawn page, so equal strings mean equal pages.
        return canvas.Registro();
    }
};

} // namespace

TEST(ArquivosRelatorio, SavedSummaryReopensWithTheSamePageAndBytes) {
    Ambiente a;
    a.Resumo();
    (void)a.pasta.Grava("Relatorios/Resumo1.res", "");
    // Resumo1.res, written just before, makes the dialog propose Resumo2.res: proposals are
    // numbered after the files already in the folder.
    const auto arquivo = a.Salva("meu.res");
    ASSERT_EQ(a.interacao.pedidos_gravacao.size(), 1u);
    const PedidoArquivo& pedido = a.interacao.pedidos_gravacao[0];
    EXPECT_EQ(pedido.nome_proposto, "Resumo2.res");
    EXPECT_EQ(pedido.pasta, a.sessao.pastas.relatorios);
    EXPECT_EQ(Cp1252ParaUtf8(pedido.filtro), "resumo de validação (*.res)|*.res|todos os arquivos (*.*)|*.*");
    a.sessao.dados.arquivo_trabalho = arquivo; // the page names the file shown

    Ambiente b;
    AbreRelatorio(b.sessao, arquivo, b.mostra);
    ASSERT_EQ(b.mostrados.size(), 1u);
    EXPECT_EQ(b.mostrados[0].tipo, TipoRelatorio::RESUMO);
    EXPECT_EQ(b.mostrados[0].total_paginas, 1);
    // The page drawn from the reopened file must match the page drawn from the data that were
    // saved.
    EXPECT_EQ(b.Pagina(1), a.Pagina(1));
    EXPECT_NE(b.Pagina(1).find("987,65"), std::string::npos);

    // Saving the reopened report must give back the saved file byte for byte.
    const auto de_novo = b.Salva("de_novo.res");
    EXPECT_EQ(LeArquivo(de_novo), LeArquivo(arquivo));
    EXPECT_TRUE(a.interacao.mensagens.empty());
    EXPECT_TRUE(b.interacao.mensagens.empty());
}

TEST(ArquivosRelatorio, SavedCritiqueSelectionReopensAsItsKind) {
    Ambiente a;
    a.LogCriticas(85);
    for (const auto tipo : {TipoRelatorio::CRITICAS, TipoRelatorio::CRITICAS_REJEICOES}) {
        PreparaRelatorioAtual(a.sessao, tipo);
        // The file name carries the kind's enum value, so each kind goes to its own file.
        const auto arquivo = a.Salva("c" + std::to_string(static_cast<int>(tipo)) + ".cri");
        // The saved files are named c<n>.cri, not after the Criticas pattern, so the proposal
        // stays Criticas1.cri on both passes.
        EXPECT_EQ(a.interacao.pedidos_gravacao.back().nome_proposto, "Criticas1.cri");
        a.sessao.dados.arquivo_trabalho = arquivo;

        Ambiente b;
        AbreRelatorio(b.sessao, arquivo, b.mostra);
        ASSERT_EQ(b.mostrados.size(), 1u);
        EXPECT_EQ(b.mostrados[0].tipo, tipo);
        EXPECT_EQ(b.mostrados[0].fonte, arquivo);
        EXPECT_EQ(b.mostrados[0].total_paginas, a.sessao.relatorio.total_paginas);
        EXPECT_EQ(b.mostrados[0].largura_pagina, 133);
        for (int p = 1; p <= a.sessao.relatorio.total_paginas; ++p)
            EXPECT_EQ(b.Pagina(p), a.Pagina(p)) << p;

        const std::string bytes = LeArquivo(arquivo);
        // The reopened report's source is this same file, so writing over it must still leave its
        // bytes as they were.
        b.interacao.arquivos.push_back(arquivo); // saved over the file it is read from
        SalvaRelatorio(b.sessao);
        EXPECT_EQ(LeArquivo(arquivo), bytes);
    }
    EXPECT_EQ(a.sessao.relatorio.total_paginas, 1); // 2 rejections among 85 findings
}

TEST(ArquivosRelatorio, TextListingOnlyForCritiques) {
    Ambiente a;
    a.LogCriticas(3);
    PreparaRelatorioAtual(a.sessao, TipoRelatorio::CRITICAS);
    const auto destino = a.sessao.pastas.relatorios / "lista.txt";
    a.interacao.arquivos.push_back(destino);
    SalvaTexto(a.sessao);
    ASSERT_EQ(a.interacao.pedidos_gravacao.size(), 1u);
    // The text listing proposes its own numbered name and holds TextoCriticas of the report's
    // source.
    EXPECT_EQ(a.interacao.pedidos_gravacao[0].nome_proposto, "texto1.txt");
    EXPECT_EQ(LeArquivo(destino), TextoCriticas(a.sessao.relatorio.fonte, a.sessao.dados));

    a.Resumo();
    SalvaTexto(a.sessao);
    // The count stays at the one earlier request: SalvaTexto opens no dialog for a summary.
    EXPECT_EQ(a.interacao.pedidos_gravacao.size(), 1u); // no dialog for a summary
}

TEST(ArquivosRelatorio, SaveEndsQuietlyOnCancelAndWithoutFileForCfopAndGia) {
    Ambiente a;
    a.Resumo();
    SalvaRelatorio(a.sessao); // nothing chosen
    a.sessao.relatorio.tipo = TipoRelatorio::CFOP;
    a.interacao.arquivos.push_back(a.sessao.pastas.relatorios / "cfop.res");
    // A path is queued, yet a CFOP report asks nothing and writes nothing, so the count stays at
    // the single cancelled request.
    SalvaRelatorio(a.sessao);
    EXPECT_EQ(a.interacao.pedidos_gravacao.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(a.sessao.pastas.relatorios));
    EXPECT_TRUE(a.interacao.mensagens.empty());
    EXPECT_FALSE(PodeSalvarRelatorio(TipoRelatorio::CFOP));
    EXPECT_FALSE(PodeSalvarRelatorio(TipoRelatorio::GIA));
    EXPECT_TRUE(PodeSalvarRelatorio(TipoRelatorio::EXTRATO));
}

TEST(ArquivosRelatorio, FailedSaveIsShownAndLeavesTheOldFile) {
    Ambiente a;
    a.Resumo();
    // A critique report whose source is missing makes the save fail partway.
    a.sessao.relatorio.tipo = TipoRelatorio::CRITICAS; // its critique source does not exist
    a.sessao.relatorio.fonte = a.sessao.pastas.temp / "nenhum.tmp";
    const auto destino = a.pasta.Grava("Relatorios/velho.cri", "conteudo anterior");
    a.interacao.arquivos.push_back(destino);
    SalvaRelatorio(a.sessao);
    // The failed save must not have replaced or truncated the file already at the destination.
    EXPECT_EQ(LeArquivo(destino), "conteudo anterior");
    ASSERT_EQ(a.interacao.mensagens.size(), 1u);
    EXPECT_EQ(a.interacao.mensagens[0].linhas[0], "   ERRO INESPERADO ");
}

TEST(ArquivosRelatorio, RefusedFileLeavesTheReportOnScreen) {
    Ambiente a;
    a.Resumo();
    const std::string registro10(a.sessao.dados.registro10.Texto());
    const auto arquivo_trabalho = a.sessao.dados.arquivo_trabalho;

    const std::string valido = CabecalhoDe(TipoRelatorio::RESUMO, a.sessao.dados).Serializa();
    std::string outro_registro10 = valido;
    outro_registro10[300] = 'Z';
    // The first three bytes become "53 " here, while the truncated copy keeps its header but gets
    // only four bytes of body.
    const auto estranho = a.pasta.Grava("estranho.res", "53 " + outro_registro10.substr(3));
    const auto truncado = a.pasta.Grava("truncado.res", outro_registro10 + "1234");
    for (const auto& arquivo : {estranho, truncado}) {
        AbreRelatorio(a.sessao, arquivo, a.mostra);
        ASSERT_EQ(a.interacao.mensagens.size(), 1u) << arquivo;
        EXPECT_EQ(a.interacao.mensagens[0].titulo, "Atenção");
        EXPECT_EQ(a.interacao.mensagens[0].linhas, kInvalido);
        a.interacao.mensagens.clear();
    }

    // Reading a folder fails at the system level, which adds an error line to the refusal.
    AbreRelatorio(a.sessao, a.pasta.Caminho(), a.mostra); // a folder cannot be read as a file
    ASSERT_EQ(a.interacao.mensagens.size(), 1u);
    const auto& linhas = a.interacao.mensagens[0].linhas;
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0], "ARQUIVO INVÁLIDO");
    EXPECT_EQ(linhas[2].rfind("- Erro (21): ", 0), 0u) << linhas[2];
    EXPECT_EQ(linhas[3], kInvalido[2]);

    // None of the three refusals may show anything or change the summary, header, working file or
    // inventories loaded before.
    EXPECT_TRUE(a.mostrados.empty());
    EXPECT_EQ(a.sessao.relatorio.tipo, TipoRelatorio::RESUMO);
    EXPECT_EQ(std::string(a.sessao.dados.registro10.Texto()), registro10);
    EXPECT_EQ(a.sessao.dados.arquivo_trabalho, arquivo_trabalho);
    EXPECT_EQ(a.sessao.dados.inventarios.size(), 1u);
}

TEST(ArquivosRelatorio, OlderAndNationalFilesOpen) {
    Ambiente a;
    a.Resumo();
    CabecalhoRelatorio cabecalho = CabecalhoDe(TipoRelatorio::EXTRATO_NACIONAL, a.sessao.dados);
    const auto nacional = a.pasta.Grava("n.rec", cabecalho.Serializa() + CorpoTotais(a.sessao.dados));
    // The older format: version "15 " and report type 1, which opens as a summary.
    cabecalho.versao_formato = "15 ";
    cabecalho.tipo_relatorio = 1;
    std::string corpo = CorpoTotais(a.sessao.dados);
    corpo.resize(corpo.size() - 4 - 20); // the first format has no inventory part
    const auto antigo = a.pasta.Grava("a.res", cabecalho.Serializa() + corpo);

    Ambiente b;
    AbreRelatorio(b.sessao, nacional, b.mostra);
    AbreRelatorio(b.sessao, antigo, b.mostra);
    ASSERT_EQ(b.mostrados.size(), 2u);
    EXPECT_EQ(b.mostrados[0].tipo, TipoRelatorio::EXTRATO); // shown as the extract of a media
    EXPECT_EQ(b.mostrados[1].tipo, TipoRelatorio::RESUMO);
    EXPECT_TRUE(b.sessao.dados.inventarios.empty());
    // The working file follows the last report opened.
    EXPECT_EQ(b.sessao.dados.arquivo_trabalho, antigo);
    // The month sum survives the older format, while its missing inventory part leaves the
    // inventories empty.
    EXPECT_EQ(b.sessao.dados.totais_registro_mes.Valor(2, 1, 2, 200512), 1500.5);
    EXPECT_TRUE(b.interacao.mensagens.empty());
}

TEST(ArquivosRelatorio, ChoiceOfAReportFileBecomesTheReportsLocation) {
    Ambiente a;
    const auto outra = a.pasta.Caminho() / "outra";
    std::filesystem::create_directory(outra);
    const auto existente = a.pasta.Grava("outra/Resumo1.res", "");
    // Three dialog answers for three calls: an empty path (cancel), a file that does not exist in
    // outra, and an existing file there.
    a.interacao.arquivos = {{}, outra / "sumiu.res", existente};

    EXPECT_TRUE(EscolheRelatorio(a.sessao).empty()); // cancelled
    // The first dialog starts in the Relatorios folder under the session's folder.
    EXPECT_EQ(a.interacao.pedidos_arquivo[0].pasta, a.pasta.Caminho() / "Relatorios");
    EXPECT_EQ(
        Cp1252ParaUtf8(a.interacao.pedidos_arquivo[0].filtro),
        "resumo, relatório e recibo (*.res;*.cri;*.rec)|*.res;*.cri;*.rec|resumo de validação (*.res)|*.res|"
        "relatório de criticas (*.cri)|*.cri|recibo de entrega (*.rec)|*.rec");
    EXPECT_TRUE(a.interacao.mensagens.empty());

    EXPECT_TRUE(EscolheRelatorio(a.sessao).empty());
    ASSERT_EQ(a.interacao.mensagens.size(), 1u);
    EXPECT_EQ(a.interacao.mensagens[0].linhas,
              (std::vector<std::string>{"   ARQUIVO NÃO ENCONTRADO", "",
                                        "- Não foi possível localizar o arquivo", "  selecionado."}));
    // Even the choice of a missing file moves the reports location to that file's folder.
    EXPECT_EQ(a.sessao.pastas.relatorios, outra);

    EXPECT_EQ(EscolheRelatorio(a.sessao), existente);
    EXPECT_EQ(a.interacao.pedidos_arquivo[2].pasta, outra);
    // The next save starts there and numbers its names after the files there.
    a.Resumo();
    SalvaRelatorio(a.sessao);
    EXPECT_EQ(a.interacao.pedidos_gravacao[0].pasta, outra);
    // Resumo1.res already in outra makes the proposal Resumo2.res.
    EXPECT_EQ(a.interacao.pedidos_gravacao[0].nome_proposto, "Resumo2.res");
}

} // namespace quivelar
