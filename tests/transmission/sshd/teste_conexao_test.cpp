// The connection test against a real OpenSSH server, with each kind of server configuration.
#include "transmission/teste_conexao.h"

#include <gtest/gtest.h>

#include <map>

#include "base/arquivo.h"
#include "support/interacao_roteirizada.h"
#include "support/servidor_sshd.h"
#include "transmission/cliente_libssh.h"
#include "transmission/config_servidor.h"

namespace quivelar {
namespace {

using teste::InteracaoRoteirizada;
using teste::PastaTemporaria;
using teste::ServidorSshd;

// Each case calls the version check through Testa, with the server configuration, environment and
// scripted answer it needs.
class TesteConexaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!servidor_.Motivo().empty()) GTEST_SKIP() << "no test SSH server: " << servidor_.Motivo();
        // "sftp" holds the server's config.txt; "Temp" is the temporary folder given in pastas_,
        // which Testa checks is empty afterwards.
        std::filesystem::create_directory(servidor_.Raiz() / "sftp");
        std::filesystem::create_directory(trabalho_.Caminho() / "Temp");
        pastas_ = {trabalho_.Caminho(), trabalho_.Caminho() / "Temp", {}, {}};
        ambiente_ = servidor_.VariaveisAmbiente();
    }

    // The texts of the boxes the test showed, their lines joined by "|".
    std::vector<std::string> Testa(std::optional<Resposta> resposta = {}) {
        InteracaoRoteirizada interacao;
        // The answer, if any, is queued for the new-version question; with none queued, no
        // question is expected.
        if (resposta) interacao.respostas.push_back(*resposta);
        ClienteLibssh cliente;
        // The decision is kept in decisao_ for the test to check after Testa returns.
        decisao_ = ConsVersao(cliente, pastas_, teste::AmbienteDe(ambiente_), interacao);
        std::vector<std::string> textos;
        for (const auto& m : interacao.mensagens) {
            std::string texto;
            for (const auto& l : m.linhas)
                texto += (texto.empty() ? "" : "|") + l;
            textos.push_back(texto);
        }
        // Whether the check went on or stopped, the configuration's copy must not be left in the
        // temporary folder.
        EXPECT_TRUE(std::filesystem::is_empty(pastas_.temp)) << "the configuration's copy stays";
        return textos;
    }

    ServidorSshd servidor_;
    PastaTemporaria trabalho_;
    Pastas pastas_;
    std::map<std::string, std::string> ambiente_;
    // Starts as SEGUE, so the cases expecting PARA show the check actually stopped.
    DecisaoVersao decisao_ = DecisaoVersao::SEGUE;
};

TEST_F(TesteConexaoTest, VersaoDoProgramaPelaConfiguracaoDoServidor) {
    struct Caso {
        const char* minima; // nullptr: the server has no configuration
        const char* maxima;
        std::optional<Resposta> resposta;
        DecisaoVersao esperada;
        std::vector<std::string> textos;
    };
    // The same highest version "60 " gives a question when the lowest is "50 " and a refusal when
    // it is "55 "; a No to the question also adds "Conexao fechada.".
    const Caso casos[] = {
        {nullptr,
         nullptr,
         {},
         DecisaoVersao::PARA,
         {"Não é possivel realizar a transmissão: versão do programa desconhecida."}},
        {"01 ", "52 ", {}, DecisaoVersao::SEGUE, {"Esta versão é a atual."}},
        {"50 ", "60 ", Resposta::SIM, DecisaoVersao::SEGUE, {"nova versão do servidor?"}},
        {"50 ", "60 ", Resposta::NAO, DecisaoVersao::PARA, {"nova versão do servidor?", "Conexao fechada."}},
        {"55 ", "60 ", {}, DecisaoVersao::PARA, {"Versão do programa não mais suportada."}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.minima ? caso.minima : "no configuration");
        const auto arquivo = servidor_.Raiz() / "sftp" / "config.txt";
        // Removing config.txt before each case lets the nullptr case run with no configuration
        // whatever came before.
        std::filesystem::remove(arquivo);
        if (caso.minima) {
            ConfigServidor config = ConfigServidorPadrao("/srv");
            config.versao_minima = caso.minima;
            config.versao_maxima = caso.maxima;
            config.mensagem_versao_nova = "nova versão do servidor?"_cp;
            GravaArquivoAtomico(arquivo, GravaConfigServidor(config));
        }
        EXPECT_EQ(Testa(caso.resposta), caso.textos);
        EXPECT_EQ(decisao_, caso.esperada);
    }
}

TEST_F(TesteConexaoTest, FalhasDeConexaoSaoAvisadas) {
    // An empty known-hosts file makes the key unknown; the box shows the error and begins the
    // key's SHA256 fingerprint.
    ambiente_["QUIVELAR_SFTP_HOSTS"] = trabalho_.Grava("hosts_vazio", "").string();
    auto textos = Testa();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_TRUE(
        textos[0].starts_with("   ERRO DURANTE A TENTATIVA DE CONEXAO|- Erro (5): - chave do servidor "
                              "desconhecida (SHA256:"))
        << textos[0];
    EXPECT_EQ(decisao_, DecisaoVersao::PARA);

    // The empty known-hosts setting stays in ambiente_; without a server variable the check
    // reports error 4, that the server is not configured.
    ambiente_.erase("QUIVELAR_SFTP_SERVIDOR");
    textos = Testa();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("- Erro (4): "), std::string::npos) << textos[0];
    EXPECT_NE(textos[0].find("servidor do estado não configurado"), std::string::npos) << textos[0];
}

} // namespace
} // namespace quivelar
