// The command line's conventions: version, help and usage errors in Portuguese, no window without a display.
#include <gtest/gtest.h>

#include "cli/executa.h"
#include "support/pasta_temporaria.h"

namespace quivelar {
namespace {

// Each test gets a fresh temporary folder; its "home" subfolder is the program folder and also
// receives stdout.txt and stderr.txt.
struct LinhaComando : ::testing::Test {
    teste::PastaTemporaria pasta;
    teste::Execucao Executa(std::vector<std::string> argumentos) {
        return teste::ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }
};

TEST_F(LinhaComando, VersionIsTheProjects) {
    const auto e = Executa({"--version"});
    EXPECT_EQ(e.status, 0);
    // The whole of standard output must be exactly this line, with its newline.
    EXPECT_EQ(e.saida, std::string("quivelar ") + QUIVELAR_VERSAO_PROJETO + "\n");
}

TEST_F(LinhaComando, HelpListsChoicesExitStatusesAndEnvironment) {
    const auto geral = Executa({"--help"});
    EXPECT_EQ(geral.status, 0);
    // Only substrings are checked, so the help text may change around them.
    for (const char* texto :
         {"Uso: quivelar", "Comandos:", "validar", "testar-conexao", "Códigos de saída:", "4  uso incorreto",
          "QUIVELAR_HOME", "QUIVELAR_PAGINA", "QUIVELAR_SFTP_SERVIDOR", "--version"})
        EXPECT_NE(geral.saida.find(texto), std::string::npos) << texto << "\n" << geral.saida;
    const auto validar = Executa({"validar", "--help"});
    EXPECT_EQ(validar.status, 0);
    for (const char* texto : {"todas|rejeicoes|advertencias", "--jobs N", "Opções:"})
        EXPECT_NE(validar.saida.find(texto), std::string::npos) << texto << "\n" << validar.saida;
}

TEST_F(LinhaComando, UsageErrorsArePortugueseAndExitWithFour) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* mensagem;
    };
    // Some messages are given whole and some only in part, since each is searched for inside
    // standard error.
    const Caso casos[] = {
        {{"desconhecido"}, "quivelar: comando desconhecido: desconhecido\nVeja quivelar --help.\n"},
        {{"validar"}, "quivelar: falta ARQUIVO\nVeja quivelar validar --help.\n"},
        {{"validar", "a.txt", "--selecao", "rejeicoes"}, "quivelar: --selecao só vale com --criticas\n"},
        {{"validar", "a.txt", "--criticas", "c.pdf", "--selecao", "nenhuma"},
         "nenhuma não é uma das escolhas"},
        {{"validar", "a.txt", "--jobs", "0"}, "--jobs: valor 0 inválido (aceita de 1 a 1024)"},
        {{"validar", "a.txt", "--resumo"}, "--resumo pede um valor"},
    };
    for (const auto& c : casos) {
        const auto e = Executa(c.argumentos);
        // Status 4 is the one the help lists as "uso incorreto".
        EXPECT_EQ(e.status, 4) << e.erro;
        // A usage error prints nothing on standard output.
        EXPECT_EQ(e.saida, "");
        EXPECT_NE(e.erro.find(c.mensagem), std::string::npos) << e.erro;
    }
}

TEST_F(LinhaComando, WithoutADisplayTheWindowIsNotOpenedAndTheCommandsAreNamed) {
    // For as long as the test runs, the three variables are removed and then put back, so neither
    // the test process nor the program it starts sees any of them.
    const teste::SemVariaveis sem_tela({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    // The program alone, and the file manager's "abrir" of a media.
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{}, std::vector<std::string>{"abrir", "midia.amd"}}) {
        // Both the bare program and the "abrir" command line must refuse in the same way.
        const auto e = Executa(argumentos);
        EXPECT_EQ(e.status, 4);
        // Standard error must be exactly these two lines.
        EXPECT_EQ(e.erro,
                  "quivelar: sem tela (DISPLAY ou WAYLAND_DISPLAY) para abrir a janela principal.\n"
                  "Pela linha de comando: quivelar validar ARQUIVO; todos os comandos em quivelar --help.\n");
    }
}

} // namespace
} // namespace quivelar
