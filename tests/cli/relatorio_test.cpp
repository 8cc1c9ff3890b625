// `quivelar relatorio ARQUIVO --pdf SAIDA.pdf --texto SAIDA.txt`: a saved report file written as a PDF file
// or as the text listing of its findings, and the refusals.
#include <gtest/gtest.h>

#include <cstdio>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "reports/arquivo_relatorio.h"
#include "reports/dados_relatorio.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"

namespace quivelar {

namespace {

// Fixture for the report command. Each test gets a fresh temporary folder, and every report file
// it writes is built from the one `dados`, so an expected listing can be derived from the same
// data.
struct Relatorio : ::testing::Test {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = teste::DadosResumo('3', "20050301", "20050331");

    teste::Execucao Executa(const std::vector<std::string>& argumentos) {
        // All runs of a test share the folder's "home" as their program folder.
        return teste::ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }

    // A ".cri" file of `n` findings.
    std::filesystem::path Criticas(int n) {
        return pasta.Grava("Criticas1.cri", teste::ArquivoCriticas(dados, n));
    }

    std::filesystem::path Resumo() {
        // A summary file is the serialised RESUMO header of `dados` followed by the totals body of
        // the same data.
        return pasta.Grava("Resumo1.res",
                           CabecalhoDe(TipoRelatorio::RESUMO, dados).Serializa() + CorpoTotais(dados));
    }
};

} // namespace

TEST_F(Relatorio, CritiqueFileAsTextAndPdf) {
    const auto cri = Criticas(85);
    const auto txt = pasta.Caminho() / "lista.txt";
    const auto pdf = pasta.Caminho() / "lista.pdf";
#ifdef QUIVELAR_COM_JANELA
    const auto e = Executa({"relatorio", cri.string(), "--texto", txt.string(), "--pdf", pdf.string()});
    EXPECT_EQ(e.status, 0) << e.erro;
    // Eighty-five findings are expected to fill three pages, and the last one, "achado 85", must
    // appear on the third.
    EXPECT_NE(teste::SaidaComando("pdfinfo '" + pdf.string() + "'").find("Pages:           3"),
              std::string::npos);
    EXPECT_NE(teste::SaidaComando("pdftotext -f 3 -l 3 '" + pdf.string() + "' -").find("achado 85"),
              std::string::npos);
#else
    const auto e = Executa({"relatorio", cri.string(), "--texto", txt.string()});
    EXPECT_EQ(e.status, 0) << e.erro;
#endif
    // The expected listing comes from a copy of the data whose work file is the opened ".cri"
    // file, so the fixture's own data stays as it was.
    DadosValidacao aberto = dados;
    aberto.arquivo_trabalho = cri;
    EXPECT_EQ(LeArquivo(txt), TextoCriticas(cri, aberto));
    // A "-" for --texto sends the listing to standard output, and that output is compared byte for
    // byte with the file written above.
    const auto saida_padrao = Executa({"relatorio", cri.string(), "--texto", "-"});
    EXPECT_EQ(saida_padrao.status, 0) << saida_padrao.erro;
    EXPECT_EQ(saida_padrao.saida, LeArquivo(txt));
}

TEST_F(Relatorio, SummaryFileAsPdf) {
    const auto pdf = pasta.Caminho() / "resumo.pdf";
    // The run is made in both builds, and only the expected outcome differs.
    const auto e = Executa({"relatorio", Resumo().string(), "--pdf", pdf.string()});
#ifdef QUIVELAR_COM_JANELA
    EXPECT_EQ(e.status, 0) << e.erro;
    EXPECT_NE(teste::SaidaComando("pdftotext '" + pdf.string() + "' -").find("Dados do Informante"),
              std::string::npos);
#else
    // Without the window library a PDF request is a usage refusal (4) whose message contains "sem
    // Qt".
    EXPECT_EQ(e.status, 4);
    EXPECT_NE(e.erro.find("sem Qt"), std::string::npos);
#endif
}

TEST_F(Relatorio, Refusals) {
    const auto txt = pasta.Caminho() / "lista.txt";
    // A summary file has no text listing, so asking for one is a usage refusal that names --texto.
    const auto texto_de_resumo = Executa({"relatorio", Resumo().string(), "--texto", txt.string()});
    EXPECT_EQ(texto_de_resumo.status, 4);
    EXPECT_NE(texto_de_resumo.erro.find("--texto"), std::string::npos);

    // A run with neither --pdf nor --texto has nothing to write and is refused as usage.
    const auto nada_a_gravar = Executa({"relatorio", Criticas(1).string()});
    EXPECT_EQ(nada_a_gravar.status, 4);

    const auto recusa = [](const std::filesystem::path& arquivo) {
        return "quivelar: " + arquivo.string() +
               ": [Atenção]\nARQUIVO INVÁLIDO\n\n- Verifique se o arquivo selecionado é um relatório "
               "válido.\n";
    };
    // A three-byte ".res" file is refused as an invalid report with status 3 and exactly the
    // message built by `recusa`.
    const auto invalido_res = pasta.Grava("x.res", "52 ");
    const auto invalido = Executa({"relatorio", invalido_res.string(), "--texto", txt.string()});
    EXPECT_EQ(invalido.status, 3);
    EXPECT_EQ(invalido.erro, recusa(invalido_res));

    // Periods that are no period of months must not size the month table.
    for (const std::string_view periodo : {"2025990120260131", "2025140120260131"}) {
        std::string bytes = LeArquivo(Resumo());
        // `replace` keeps the file's length, so only the bytes at that offset change, and each run
        // reads a fresh copy of the summary.
        bytes.replace(280 + 107, periodo.size(), periodo);
        const auto mes = pasta.Grava("mes.res", bytes);
        const auto e = Executa({"relatorio", mes.string(), "--texto", txt.string()});
        EXPECT_EQ(e.status, 3) << periodo;
        EXPECT_EQ(e.erro, recusa(mes)) << periodo;
    }

    const auto cri = Criticas(1);
    // Naming the input report itself as the --texto output is refused as usage before anything is
    // written.
    const auto sobre_si = Executa({"relatorio", cri.string(), "--texto", cri.string()});
    EXPECT_EQ(sobre_si.status, 4);
    EXPECT_NE(sobre_si.erro.find("--texto"), std::string::npos);
    const auto duas_vezes =
        Executa({"relatorio", cri.string(), "--texto", txt.string(), "--pdf", txt.string()});
    EXPECT_EQ(duas_vezes.status, 4);
    // Neither refused run changed the findings file: it keeps the size Criticas(1) gave it.
    EXPECT_EQ(LeArquivo(cri).size(), 868u + 169u);

    const auto ausente =
        Executa({"relatorio", (pasta.Caminho() / "nenhum.cri").string(), "--texto", txt.string()});
    EXPECT_EQ(ausente.status, 3);
    EXPECT_NE(ausente.erro.find("ARQUIVO NÃO ENCONTRADO"), std::string::npos);
    // No run in this test, refused or failed, created the listing file.
    EXPECT_FALSE(std::filesystem::exists(txt));
}

} // namespace quivelar
