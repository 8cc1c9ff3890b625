// Disks that fill up under the program. Every run ends with exit status 3 and a message that names the file
// that could not be written and the cause; it prints no verdict and leaves no partial file behind, and an
// earlier output file keeps its content. And a program folder on a disk that takes no writing at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "cli/gerado.h"
#include "falhas/disco_pequeno.h"
#include "reports/dados_relatorio.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

const std::string kSemEspaco = std::strerror(ENOSPC);

// The regular files under `pasta` (by their relative paths) and their bytes.
std::map<std::string, std::string> Arquivos(const std::filesystem::path& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file())
            arquivos[std::filesystem::relative(entrada.path(), pasta).string()] = LeArquivo(entrada.path());
    return arquivos;
}

// A test folder with a small disk mounted in it; the output of the runs is captured outside the disk.
struct DiscoCheio : ::testing::Test {
    teste::PastaTemporaria pasta;
    teste::DiscoPequeno disco{pasta.Caminho() / "disco", 256 << 10};

    void SetUp() override {
        if (!disco.Motivo().empty()) GTEST_SKIP() << disco.Motivo();
    }
    teste::Execucao Executa(const std::vector<std::string>& argumentos, const std::filesystem::path& home) {
        return teste::Espera(teste::IniciaQuivelar(argumentos, home, pasta.Caminho()));
    }
};

// The program folder on the small disk, where the validation's work files outgrow it: the critique log, or
// the working copy of a file on another disk.
struct CasoPasta {
    const char* nome;
    bool entrada_em_outro_disco;
    const char* arquivo_de_trabalho;
};

void PrintTo(const CasoPasta& caso, std::ostream* saida) {
    *saida << caso.nome;
}

struct PastaProgramaNoDisco : DiscoCheio, ::testing::WithParamInterface<CasoPasta> {};

TEST_P(PastaProgramaNoDisco, TheValidationIsCancelledAndLeavesNoWorkFile) {
    const CasoPasta& caso = GetParam();
    std::optional<teste::DiscoPequeno> outro;
    auto pasta_entrada = disco.Caminho();
    if (caso.entrada_em_outro_disco) {
        outro.emplace(pasta.Caminho() / "outro", 1 << 20);
        ASSERT_EQ(outro->Motivo(), "");
        pasta_entrada = outro->Caminho();
    }
    const auto entrada = teste::GravaGerado(pasta_entrada / "arquivo.txt", 2000, 21, 0.5);
    const std::string conteudo = LeArquivo(entrada);
    disco.Enche(8 << 10);
    const auto home = disco.Caminho() / "home";

    const auto e = Executa({"validar", entrada.string()}, home);
    EXPECT_EQ(e.status, 3);
    EXPECT_TRUE(e.saida.empty()) << "printed as if complete:\n" << e.saida.substr(0, 200);
    EXPECT_NE(e.erro.find((home / caso.arquivo_de_trabalho).string() + "': " + kSemEspaco), std::string::npos)
        << e.erro;
    EXPECT_EQ(LeArquivo(entrada), conteudo);
    EXPECT_TRUE(std::filesystem::is_empty(home / "Temp"));
}

INSTANTIATE_TEST_SUITE_P(, PastaProgramaNoDisco,
                         ::testing::Values(CasoPasta{"CritiqueLog", false, "Temp/criticas.tmp"},
                                           CasoPasta{"WorkingCopy", true, "Temp/apt.aut"}),
                         [](const auto& info) { return info.param.nome; });

// An output file on the small disk, with an earlier file of that name or without one.
struct CasoSaida {
    const char* nome;
    const char* comando; // "validar" a faulty text file, "midia" a sound one, or "relatorio" a ".cri" file
    const char* opcao;
    const char* arquivo;
    const char* anterior; // none: no earlier file
};

void PrintTo(const CasoSaida& caso, std::ostream* saida) {
    *saida << caso.nome;
}

struct SaidaNoDisco : DiscoCheio, ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaNoDisco, TheCommandFailsAndTheDiskKeepsWhatItHeld) {
    const CasoSaida& caso = GetParam();
    const std::string_view comando = caso.comando;
    const auto entrada =
        comando == "validar" ? teste::GravaGerado(pasta.Caminho() / "arquivo.txt", 400, 21, 0.5)
        : comando == "midia"
            ? teste::GravaGerado(pasta.Caminho() / "arquivo.txt", 2000, 21, 0)
            : pasta.Grava("Criticas1.cri",
                          teste::ArquivoCriticas(teste::DadosResumo('3', "20050301", "20050331"), 200));
    const auto saida = disco.Caminho() / caso.arquivo;
    if (caso.anterior != nullptr) GravaArquivoAtomico(saida, caso.anterior);
    disco.Enche(4 << 10);
    const auto antes = Arquivos(disco.Caminho());

    const auto e =
        Executa({caso.comando, entrada.string(), caso.opcao, saida.string()}, pasta.Caminho() / "home");
    EXPECT_EQ(e.status, 3);
    EXPECT_TRUE(e.saida.empty()) << "printed as if complete:\n" << e.saida.substr(0, 200);
    EXPECT_NE(e.erro.find(saida.string()), std::string::npos) << e.erro;
    EXPECT_NE(e.erro.find(kSemEspaco), std::string::npos) << e.erro;
    EXPECT_EQ(Arquivos(disco.Caminho()), antes);
}

INSTANTIATE_TEST_SUITE_P(
    , SaidaNoDisco,
    ::testing::Values(
#ifdef QUIVELAR_COM_JANELA
        CasoSaida{"CritiqueReportOverAnEarlierOne", "validar", "--criticas", "criticas.pdf",
                  "%PDF-1.4 anterior"},
        CasoSaida{"NewSummary", "validar", "--resumo", "resumo.pdf", nullptr},
#endif
        CasoSaida{"TextListingOverAnEarlierOne", "relatorio", "--texto", "lista.txt", "lista anterior\r\n"},
        CasoSaida{"MediaOverAnEarlierOne", "midia", "--saida", "m.amd", "midia anterior"}),
    [](const auto& info) { return info.param.nome; });

// The program folder and the text on the small disk, where the archive of the media outgrows what is left.
TEST_F(DiscoCheio, AMediaThatOutgrowsTheWorkFolderLeavesNoWorkFile) {
    const auto entrada = teste::GravaGerado(disco.Caminho() / "arquivo.txt", 1000, 21, 0);
    const auto home = disco.Caminho() / "home";
    disco.Enche(12 << 10);
    const auto midia = pasta.Caminho() / "m.amd";

    const auto e = Executa({"midia", entrada.string(), "--saida", midia.string()}, home);
    EXPECT_EQ(e.status, 3);
    EXPECT_TRUE(e.saida.empty()) << e.saida;
    EXPECT_NE(e.erro.find("Mídia não pode ser criada."), std::string::npos) << e.erro;
    EXPECT_NE(e.erro.find(kSemEspaco), std::string::npos) << e.erro;
    EXPECT_FALSE(std::filesystem::exists(midia));
    std::vector<std::string> trabalho;
    for (const auto& [nome, conteudo] : Arquivos(home / "Temp"))
        trabalho.push_back(nome);
    EXPECT_EQ(trabalho, std::vector<std::string>{"criticas.tmp"}); // no archive, whole or partial
}

TEST_F(DiscoCheio, AReadOnlyProgramFolderIsToldAndWhatIsSavedThereFails) {
    const auto home = disco.Caminho() / "home";
    const auto cri = pasta.Grava("Criticas1.cri",
                                 teste::ArquivoCriticas(teste::DadosResumo('3', "20050301", "20050331"), 3));
    ASSERT_EQ(Executa({"validar", std::string(QUIVELAR_FONTE) + "/exemplos/exemplo.txt"}, home).status, 0);
    disco.ProtegeGravacao();
    const auto antes = Arquivos(disco.Caminho());
    const std::string aviso =
        "PASTA DO PROGRAMA SEM GRAVAÇÃO\n\n- Não foi possível gravar na pasta do programa " + home.string() +
        ": " + std::strerror(EROFS) + ".";

    // The validation works in a private folder and says so; its verdict is the file's.
    const auto validacao = Executa({"validar", std::string(QUIVELAR_FONTE) + "/exemplos/exemplo.txt"}, home);
    EXPECT_EQ(validacao.status, 0) << validacao.erro;
    EXPECT_EQ(validacao.saida.rfind("ARQUIVO ACEITO SEM ADVERTÊNCIAS\n", 0), 0u);
    EXPECT_NE(validacao.erro.find(aviso), std::string::npos) << validacao.erro;

    // A report to be saved in the program folder is refused before anything is done, naming the folder and
    // the cause.
    const auto lista = home / "Relatorios" / "lista.txt";
    const auto relatorio = Executa({"relatorio", cri.string(), "--texto", lista.string()}, home);
    EXPECT_EQ(relatorio.status, 4);
    EXPECT_NE(relatorio.erro.find(lista.parent_path().string() + ": " + std::strerror(EROFS)),
              std::string::npos)
        << relatorio.erro;
    EXPECT_EQ(Arquivos(disco.Caminho()), antes);
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.Caminho())) // the runs' TMPDIR
        EXPECT_FALSE(entrada.path().filename().string().starts_with("quivelar-"))
            << "left behind: " << entrada;
}

} // namespace

} // namespace quivelar
