// `quivelar validar ... --resumo R.pdf --criticas C.pdf`: the reports of the validation as PDF files, with
// the usual output and exit status.
#include <gtest/gtest.h>

#include <fstream>

#include "cli/executa.h"
#include "support/construtor_registro.h"
#include "support/documentos_teste.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"

namespace quivelar {

namespace {

// Reads the first five bytes. A shorter file leaves NUL bytes in the string, so the comparison
// with "%PDF-" fails.
std::string Inicio(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string inicio(5, '\0');
    entrada.read(inicio.data(), 5);
    return inicio;
}

} // namespace

TEST(ValidarPdf, WritesTheSummaryAndTheCritiqueReport) {
    teste::PastaTemporaria pasta;
    const auto arquivo =
        pasta.Grava("arquivo.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), "5\"x"}));
    const auto resumo = pasta.Caminho() / "resumo.pdf";
    const auto criticas = pasta.Caminho() / "criticas.pdf";
    // The variable is removed while this object lives, which lets the check for an empty standard
    // error hold.
    const teste::SemVariaveis fora_da_sessao(
        {"XDG_RUNTIME_DIR"}); // Qt's warning about it is no message of ours
    const auto e = teste::ExecutaQuivelar({"validar", arquivo.string(), "--resumo", resumo.string(),
                                           "--criticas", criticas.string(), "--selecao", "rejeicoes"},
                                          pasta.Caminho() / "home");
    EXPECT_EQ(e.status, 2) << e.erro;
    // Writing the PDFs leaves the usual verdict and exit status unchanged.
    EXPECT_EQ(e.saida.substr(0, 18), "ARQUIVO REJEITADO\n");
    EXPECT_EQ(e.erro, "");
    EXPECT_EQ(Inicio(resumo), "%PDF-");
    EXPECT_EQ(Inicio(criticas), "%PDF-");
    EXPECT_TRUE(std::filesystem::exists(pasta.Caminho() / "home" / "Temp" / "criticas2.tmp"));
}

TEST(ValidarPdf, WritesTheGiaSummaryOnePagePerMonth) {
    teste::PastaTemporaria pasta;
    const auto arquivo =
        pasta.Grava("arquivo.txt", teste::ArquivoCom({teste::Nota50Valida()}, "20260901", "20261130"));
    const auto gia = pasta.Caminho() / "gia.pdf";
    const auto e = teste::ExecutaQuivelar({"validar", arquivo.string(), "--gia", gia.string()},
                                          pasta.Caminho() / "home");
    EXPECT_EQ(e.status, 0) << e.saida << e.erro;
    EXPECT_NE(teste::SaidaComando("pdfinfo '" + gia.string() + "'").find("Pages:           3"),
              std::string::npos);
    const std::string novembro = teste::SaidaComando("pdftotext -f 3 -l 3 '" + gia.string() + "' -");
    EXPECT_NE(novembro.find("11 / 2026"), std::string::npos) << novembro;
    EXPECT_NE(novembro.find("100,00"), std::string::npos) << novembro;
}

TEST(ValidarPdf, SelectionNeedsTheCritiqueReportAndAKnownName) {
    teste::PastaTemporaria pasta;
    // The file content "x" is never judged: both runs are refused as usage, first for --selecao
    // without --criticas, then for an unknown selection name.
    const auto arquivo = pasta.Grava("arquivo.txt", "x");
    EXPECT_EQ(
        teste::ExecutaQuivelar({"validar", arquivo.string(), "--selecao", "todas"}, pasta.Caminho()).status,
        4);
    EXPECT_EQ(
        teste::ExecutaQuivelar({"validar", arquivo.string(), "--criticas", "c.pdf", "--selecao", "algumas"},
                               pasta.Caminho())
            .status,
        4);
}

TEST(ValidarPdf, AnOutputInAMissingFolderIsRefusedBeforeTheRun) {
    teste::PastaTemporaria pasta;
    const auto arquivo = pasta.Grava(
        "arquivo.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)}));
    // The folder "nao" is never created, so the output path lies in a folder that does not exist.
    const auto e = teste::ExecutaQuivelar(
        {"validar", arquivo.string(), "--resumo", (pasta.Caminho() / "nao" / "resumo.pdf").string()},
        pasta.Caminho() / "home");
    // The refusal comes before validation: nothing is printed, and the one error line names the
    // option and the missing folder.
    EXPECT_EQ(e.status, 4);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.erro, "quivelar: --resumo: a pasta " + (pasta.Caminho() / "nao").string() + " não existe.\n");
}

} // namespace quivelar
