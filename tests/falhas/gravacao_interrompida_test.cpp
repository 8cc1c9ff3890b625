// The program killed (SIGKILL) at moments spread over its writing: every file it was replacing keeps its
// earlier content or has the whole new one, and a later run cleans up after it and works as if nothing had
// happened.
#include <gtest/gtest.h>

#include <chrono>

#include "app/configuracao.h"
#include "base/arquivo.h"
#include "cli/executa.h"
#include "cli/gerado.h"
#include "falhas/interrupcao.h"
#include "reports/dados_relatorio.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"
#include "support/temporarios.h"

namespace quivelar {

namespace {

// The temporary files of `destino` left by the kills, aged as if the kills were long ago; fails the test when
// there are none, for then no kill came while the file was being written.
void EnvelheceRestos(const std::filesystem::path& destino) {
    const auto restos = teste::Temporarios(destino);
    EXPECT_FALSE(restos.empty()) << "no kill came while " << destino << " was being written";
    for (const auto& resto : restos)
        teste::Envelhece(resto, std::chrono::minutes(2));
}

// The page count that pdfinfo reads from a PDF file, or -1 when it cannot read the file.
int PaginasPdf(const std::filesystem::path& pdf) {
    const std::string info = teste::SaidaComando("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const auto inicio = info.find("Pages:");
    return inicio == std::string::npos ? -1 : std::stoi(info.substr(inicio + 6));
}

} // namespace

TEST(GravacaoInterrompida, TheTextListingIsTheEarlierOrTheWholeNewOne) {
    teste::PastaTemporaria pasta;
    const auto cri = pasta.Grava(
        "Criticas1.cri", teste::ArquivoCriticas(teste::DadosResumo('3', "20050301", "20050331"), 150000));
    const auto home = pasta.Caminho() / "home";
    const auto referencia = pasta.Caminho() / "referencia.txt";
    ASSERT_EQ(
        teste::ExecutaQuivelar({"relatorio", cri.string(), "--texto", referencia.string()}, home).status, 0);
    const std::string nova = LeArquivo(referencia);
    const std::string anterior = "lista anterior\r\n";
    const auto lista = pasta.Grava("lista.txt", anterior);
    const std::vector<std::string> comando = {"relatorio", cri.string(), "--texto", lista.string()};

    // From the temporary file's creation to its last byte written, before it takes the listing's place.
    for (const double parte : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const auto bytes = static_cast<std::uintmax_t>(parte * static_cast<double>(nova.size()));
        (void)teste::InterrompeQuivelar(comando, home, teste::QuandoTemporarioTem(lista, bytes));
        const std::string agora = LeArquivo(lista);
        EXPECT_TRUE(agora == anterior || agora == nova)
            << "killed at " << parte << ": " << agora.size() << " bytes";
    }
    EnvelheceRestos(lista);

    ASSERT_EQ(teste::ExecutaQuivelar(comando, home).status, 0);
    EXPECT_EQ(LeArquivo(lista), nova);
    EXPECT_TRUE(teste::Temporarios(lista).empty());
}

// Killed while the critique log grows and while the critique report is written as a PDF file: the input, the
// settings file and the earlier PDF file stay as they were (or the PDF file is the whole new one); the next
// run in the same program folder reports its own findings, as a run in a folder of its own does.
TEST(GravacaoInterrompida, AValidationKilledAnywhereLeavesEveryEarlierFileWhole) {
    teste::PastaTemporaria pasta;
    const auto grande = teste::GravaGerado(pasta.Caminho() / "grande.txt", 30000, 11, 0.2);
    const auto pequeno = teste::GravaGerado(pasta.Caminho() / "pequeno.txt", 300, 12, 0.3);
    const std::string entrada = LeArquivo(grande);

    // Runs in program folders of their own: the files that the killed runs write, and what the run after them
    // has to print and write.
    const auto fresca = pasta.Caminho() / "fresca";
    const auto pdf_grande = fresca / "grande.pdf";
    ASSERT_EQ(teste::ExecutaQuivelar({"validar", grande.string(), "--criticas", pdf_grande.string()}, fresca)
                  .status,
              2);
    const auto log = std::filesystem::file_size(fresca / "Temp" / "criticas.tmp");
    const auto bytes_pdf = std::filesystem::file_size(pdf_grande);
    const int paginas = PaginasPdf(pdf_grande);
    ASSERT_GT(paginas, 10);
    const auto outra = pasta.Caminho() / "outra";
    const auto anterior_pdf = outra / "resumo.pdf";
    const auto pdf_pequeno = outra / "criticas.pdf";
    const auto esperada = teste::ExecutaQuivelar(
        {"validar", pequeno.string(), "--resumo", anterior_pdf.string(), "--criticas", pdf_pequeno.string()},
        outra);
    ASSERT_EQ(esperada.status, 2);
    ASSERT_NE(PaginasPdf(pdf_pequeno), PaginasPdf(anterior_pdf));

    const auto home = pasta.Caminho() / "home";
    std::filesystem::create_directories(home);
    GravaConfiguracao(home, "/dados/marco.txt");
    const std::string configuracao = LeArquivo(home / "quivelar.ini");
    const auto pdf = pasta.Caminho() / "criticas.pdf";
    std::filesystem::copy_file(anterior_pdf, pdf);
    const std::string anterior = LeArquivo(pdf);
    const auto log_home = home / "Temp" / "criticas.tmp";
    const std::vector<std::string> comando = {"validar", grande.string(), "--criticas", pdf.string()};

    struct Momento {
        const char* quando;
        bool no_pdf; // else in the critique log
        std::uintmax_t bytes;
    };
    const Momento momentos[] = {
        {"log created", false, 0},
        {"log at a third", false, log / 3},
        {"log at two thirds", false, log / 3 * 2},
        {"PDF started", true, 0},
        {"PDF half written", true, bytes_pdf / 2},
    };
    for (const auto& [quando, no_pdf, bytes] : momentos) {
        std::filesystem::remove(log_home); // the moments of the log are those of this run's log
        EXPECT_TRUE(teste::InterrompeQuivelar(comando, home,
                                              no_pdf ? teste::QuandoTemporarioTem(pdf, bytes)
                                                     : teste::QuandoArquivoTem(log_home, bytes)))
            << quando;
        EXPECT_EQ(LeArquivo(grande), entrada) << quando;
        EXPECT_EQ(LeArquivo(home / "quivelar.ini"), configuracao) << quando;
        EXPECT_TRUE(LeArquivo(pdf) == anterior || PaginasPdf(pdf) == paginas) << quando;
    }
    EnvelheceRestos(pdf);

    const auto e = teste::ExecutaQuivelar({"validar", pequeno.string(), "--criticas", pdf.string()}, home);
    EXPECT_EQ(e.status, esperada.status) << e.erro;
    EXPECT_EQ(e.saida, esperada.saida);
    EXPECT_EQ(PaginasPdf(pdf), PaginasPdf(pdf_pequeno));
    EXPECT_TRUE(teste::Temporarios(pdf).empty());
    EXPECT_EQ(LeArquivo(home / "quivelar.ini"), configuracao);
}

} // namespace quivelar
