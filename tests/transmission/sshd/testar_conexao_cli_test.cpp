// `quivelar testar-conexao` against a real OpenSSH server, with the settings file in the program folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_sshd.h"
#include "transmission/config_servidor.h"

namespace quivelar {
namespace {

using teste::ExecutaQuivelar;
using teste::PastaTemporaria;
using teste::ServidorSshd;

// Three runs in order on one program folder: without a server configuration, with one, then with a
// password in a settings file readable by others.
TEST(TestarConexaoCli, VersaoAceitaOuNao) {
    ServidorSshd servidor;
    if (!servidor.Motivo().empty()) GTEST_SKIP() << "no test SSH server: " << servidor.Motivo();
    const ParametrosConexao p = servidor.Parametros();
    PastaTemporaria programa;
    // The settings file logs in with the test key and the test known-hosts file, without a
    // password.
    const auto ini =
        programa.Grava("transmissao.ini", "servidor = 127.0.0.1\nporta = " + std::to_string(p.porta) +
                                              "\nusuario = " + p.usuario + "\nchave = " + p.chave.string() +
                                              "\nhosts = " + p.servidores_conhecidos.string() + "\n");

    auto execucao = ExecutaQuivelar({"testar-conexao"}, programa.Caminho());
    // There is no sftp/config.txt yet, so the program's version is unknown and the command exits
    // with 3.
    EXPECT_EQ(execucao.status, 3);
    EXPECT_NE(execucao.saida.find("versão do programa desconhecida."), std::string::npos) << execucao.saida;

    std::filesystem::create_directory(servidor.Raiz() / "sftp");
    ConfigServidor config = ConfigServidorPadrao("/srv");
    // With a highest version of "60 " the program's version is accepted and the continue question
    // is printed.
    config.versao_maxima = "60 ";
    GravaArquivoAtomico(servidor.Raiz() / "sftp" / "config.txt", GravaConfigServidor(config));
    execucao = ExecutaQuivelar({"testar-conexao"}, programa.Caminho());
    EXPECT_EQ(execucao.status, 0) << execucao.saida << execucao.erro;
    EXPECT_NE(execucao.saida.find("Continuar a transmissão?"), std::string::npos) << execucao.saida;

    // Appending a password and opening the file to mode 0644 makes the command refuse and suggest
    // chmod 600; the password must appear in neither output stream.
    GravaArquivoAtomico(ini, LeArquivo(ini) + "senha = segredo9\n");
    ASSERT_EQ(chmod(ini.c_str(), 0644), 0);
    execucao = ExecutaQuivelar({"testar-conexao"}, programa.Caminho());
    EXPECT_EQ(execucao.status, 3);
    EXPECT_NE(execucao.saida.find("chmod 600"), std::string::npos) << execucao.saida;
    EXPECT_EQ((execucao.saida + execucao.erro).find("segredo9"), std::string::npos);
}

} // namespace
} // namespace quivelar
