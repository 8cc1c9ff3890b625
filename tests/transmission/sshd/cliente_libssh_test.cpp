// The libssh client against a real OpenSSH server started by the test.
#include "transmission/cliente_libssh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "support/servidor_sshd.h"

namespace quivelar {
namespace {

using teste::PastaTemporaria;
using teste::ServidorSshd;

// Each test gets its own sshd and local folder; SetUp skips when the server could not start, and
// otherwise makes the remote entrada folder the uploads target.
class ClienteLibsshTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!servidor_.Motivo().empty()) GTEST_SKIP() << "no test SSH server: " << servidor_.Motivo();
        std::filesystem::create_directory(servidor_.Raiz() / "entrada");
    }
    ServidorSshd servidor_;
    PastaTemporaria local_;
};

// Bytes of every value, more than one SFTP request long and not a multiple of one.
std::string Conteudo() {
    // A fixed seed gives the same content on every run, so a failure can be reproduced.
    std::mt19937 gerador(19);
    std::string bytes(100 * 1024 + 7, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gerador());
    return bytes;
}

TEST_F(ClienteLibsshTest, EnviaComProgressoEBaixaByteAByte) {
    const std::string conteudo = Conteudo();
    const auto arquivo = local_.Grava("TV_2066_43200_0701_OK.amd", conteudo);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progresso;
    ClienteLibssh cliente;
    cliente.Conecta(servidor_.Parametros());
    // Reports must start at 0, end at the file size, grow strictly and carry the full size as
    // total; three or more show the transfer went in several steps.
    cliente.Envia(
        arquivo, "entrada/TV_2066_43200_0701_OK.amd",
        [&](std::uint64_t enviados, std::uint64_t total) { progresso.emplace_back(enviados, total); });
    EXPECT_EQ(LeArquivo(servidor_.Raiz() / "entrada" / "TV_2066_43200_0701_OK.amd"), conteudo);
    ASSERT_GE(progresso.size(), 3u);
    EXPECT_EQ(progresso.front().first, 0u);
    EXPECT_EQ(progresso.back().first, conteudo.size());
    for (std::size_t i = 1; i < progresso.size(); ++i) {
        EXPECT_GT(progresso[i].first, progresso[i - 1].first);
        EXPECT_EQ(progresso[i].second, conteudo.size());
    }

    // Downloading the upload back checks the server's copy byte for byte.
    cliente.Baixa("entrada/TV_2066_43200_0701_OK.amd", local_.Caminho() / "copia");
    cliente.Desconecta();
    EXPECT_EQ(LeArquivo(local_.Caminho() / "copia"), conteudo);
}

TEST_F(ClienteLibsshTest, ArquivoOuPastaRemotaAusente) {
    const auto local = local_.Grava("config.txt", "anterior");
    ClienteLibssh cliente;
    cliente.Conecta(servidor_.Parametros());
    try {
        cliente.Baixa("sftp/config.txt", local);
        ADD_FAILURE() << "a missing remote file was read";
    } catch (const ErroSftp& erro) {
        EXPECT_EQ(erro.Codigo(), SFTP_NAO_ENCONTRADO);
    }
    // A failed download must leave the existing local file as it was.
    EXPECT_EQ(LeArquivo(local), "anterior");
    try {
        // An upload into a missing remote folder must fail with SFTP_NAO_ENCONTRADO and name the
        // remote path.
        cliente.Envia(local, "nao_existe/config.txt", {});
        ADD_FAILURE() << "an upload into a missing folder succeeded";
    } catch (const ErroSftp& erro) {
        EXPECT_EQ(erro.Codigo(), SFTP_NAO_ENCONTRADO);
        EXPECT_NE(std::string(erro.what()).find("nao_existe/config.txt"), std::string::npos) << erro.what();
    }
}

// One refused connection: `altera` changes a copy of the working parameters, and the error must
// carry `codigo` and contain `trecho`.
struct Recusa {
    const char* caso;
    std::function<void(ParametrosConexao&, const ServidorSshd&, const PastaTemporaria&)> altera;
    int codigo;
    const char* trecho; // UTF-8
};

TEST_F(ClienteLibsshTest, ConexoesRecusadas) {
    const Recusa casos[] = {
        {"unknown host key",
         [](ParametrosConexao& p, const ServidorSshd&, const PastaTemporaria& l) {
             p.servidores_conhecidos = l.Grava("hosts_vazio", "");
         },
         SFTP_ERRO_CONEXAO, "chave do servidor desconhecida (SHA256:"},
        {"known-hosts file missing",
         [](ParametrosConexao& p, const ServidorSshd&, const PastaTemporaria& l) {
             // A known-hosts file that does not exist counts as one without this server.
             p.servidores_conhecidos = l.Caminho() / "nao_existe";
         },
         SFTP_ERRO_CONEXAO, "chave do servidor desconhecida (SHA256:"},
        {"changed host key",
         [](ParametrosConexao& p, const ServidorSshd& s, const PastaTemporaria&) {
             p.servidores_conhecidos = s.HostsComOutraChave();
         },
         SFTP_ERRO_CONEXAO, "a chave do servidor mudou (agora SHA256:"},
        {"key not authorized",
         [](ParametrosConexao& p, const ServidorSshd& s, const PastaTemporaria&) {
             p.chave = s.ChaveDesconhecida();
         },
         SFTP_NAO_PERMITIDO, "o servidor recusou a conta"},
        {"wrong password",
         [](ParametrosConexao& p, const ServidorSshd&, const PastaTemporaria&) {
             // With the key cleared, the client logs in with the password alone.
             p.chave.clear();
             p.senha = "senha-errada-123";
         },
         SFTP_NAO_PERMITIDO, "o servidor recusou a conta"},
        {"unreadable private key",
         [](ParametrosConexao& p, const ServidorSshd&, const PastaTemporaria& l) {
             p.chave = l.Grava("chave_ruim", "não é uma chave");
         },
         SFTP_NAO_PERMITIDO, "chave privada ilegível"},
        {"nothing listens on the port",
         [](ParametrosConexao& p, const ServidorSshd&, const PastaTemporaria&) { p.porta = 1; },
         SFTP_ERRO_CONEXAO, "erro de conexão com 127.0.0.1:1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ParametrosConexao parametros = servidor_.Parametros();
        caso.altera(parametros, servidor_, local_);
        ClienteLibssh cliente;
        try {
            cliente.Conecta(parametros);
            ADD_FAILURE() << "connected";
        } catch (const ErroSftp& erro) {
            const std::string texto = Cp1252ParaUtf8(erro.what());
            EXPECT_EQ(erro.Codigo(), caso.codigo) << texto;
            EXPECT_NE(texto.find(caso.trecho), std::string::npos) << texto;
            // No message may quote the password given in the wrong-password case.
            EXPECT_EQ(texto.find("senha-errada-123"), std::string::npos) << texto;
        }
        // Refused before the file protocol: nothing can be sent.
        EXPECT_THROW(cliente.Envia(local_.Grava("x", "x"), "entrada/x", {}), ErroSftp);
    }
    // No refused connection may have left a file in the upload folder.
    EXPECT_TRUE(std::filesystem::is_empty(servidor_.Raiz() / "entrada"));
}

} // namespace
} // namespace quivelar
