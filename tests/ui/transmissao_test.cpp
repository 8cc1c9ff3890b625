// The window's transmission commands: "Transmitir Midia do Quivelar via Internet" and the media creation's
// "transmit now?" run the transmission of their media, "Teste sua conexão ..." the connection test. Without
// connection settings both end in the message that says so, the media as it was.
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "ui/dialogos_roteirizados.h"
#include "ui/janela_principal.h"

namespace quivelar {

TEST(Transmissao, MainWindowCommandsRunTheirWorkflows) {
    for (const char* nome : {"QUIVELAR_SFTP_SERVIDOR", "QUIVELAR_SFTP_USUARIO"})
        ::unsetenv(nome);
    teste::PastaTemporaria pasta;
    teste::DialogosRoteirizados dialogos;
    teste::RelogioFixo relogio;
    std::filesystem::path a_transmitir; // what the results window answers
    JanelaPrincipal principal(relogio, dialogos, pasta.Caminho() / "home", {},
                              [&](Sessao&, QWidget*) { return a_transmitir; });
    const auto texto = pasta.Grava("arquivo.txt", teste::ArquivoAceito());
    const auto midia = pasta.Caminho() / "m.amd";
    ASSERT_EQ(
        teste::ExecutaQuivelar({"midia", texto.string(), "--saida", midia.string()}, pasta.Caminho() / "cli")
            .status,
        0);
    const std::string original = LeArquivo(midia);
    auto& roteiro = dialogos.roteiro;
    const auto clica = [&](const char* comando) {
        roteiro.mensagens.clear();
        principal.findChild<QPushButton*>(QString::fromLatin1(comando))->click();
    };
    const auto primeiras_linhas = [&] {
        std::vector<std::string> linhas;
        for (const auto& m : roteiro.mensagens)
            linhas.push_back(m.linhas.at(0));
        return linhas;
    };
    const std::vector<std::string> sem_servidor = {"TRANSMISSÃO DE ARQUIVO VIA INTERNET",
                                                   "   ERRO AO ENVIAR ARQUIVO"};

    roteiro.arquivos = {midia};
    roteiro.respostas = {Resposta::SIM};
    clica("Command2");
    EXPECT_EQ(primeiras_linhas(), sem_servidor);
    EXPECT_NE(roteiro.mensagens.back().linhas.at(1).find("não configurado"), std::string::npos);

    clica("Command7");
    EXPECT_EQ(primeiras_linhas(), std::vector<std::string>{"   ERRO DURANTE A TENTATIVA DE CONEXAO"});

    roteiro.pedidos_arquivo.clear();
    roteiro.arquivos = {texto};
    roteiro.respostas = {Resposta::SIM};
    a_transmitir = midia;
    clica("Command1");
    EXPECT_EQ(primeiras_linhas(), sem_servidor);
    EXPECT_EQ(roteiro.pedidos_arquivo.size(), 1u) << "the media made is not chosen again";

    EXPECT_EQ(LeArquivo(midia), original);
    EXPECT_TRUE(principal.findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_FALSE(principal.Progresso().Ativo());
}

} // namespace quivelar
