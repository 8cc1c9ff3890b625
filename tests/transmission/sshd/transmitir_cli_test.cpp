// `quivelar transmitir` against a real OpenSSH server: a media made by `quivelar midia` lands on the server
// byte for byte under its protocol name, records the transmission, shows it in its receipt and asks REENVIAR
// when sent again; each failure says why and leaves the media as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <regex>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "cli/executa.h"
#include "media/integridade.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"
#include "support/servidor_sshd.h"
#include "transmission/config_servidor.h"

namespace quivelar {
namespace {

using teste::ExecutaQuivelar;
using teste::PastaTemporaria;
using teste::ServidorSshd;

// Each SetUp starts the server side as in the envio tests and makes a fresh media with the real
// `quivelar midia` command.
class TransmitirCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!servidor_.Motivo().empty()) GTEST_SKIP() << "no test SSH server: " << servidor_.Motivo();
        std::filesystem::create_directories(servidor_.Raiz() / "sftp");
        std::filesystem::create_directories(Entrada());
        config_ = ConfigServidorPadrao("/srv");
        config_.instancia = "07";
        config_.pasta_remota = "entrada";
        config_.midia_n.maxima = "N52  ";
        GravaConfig();
        const ParametrosConexao p = servidor_.Parametros();
        // Settings written to transmissao.ini on each Executa; cases edit this map instead of the
        // file.
        ajustes_ = {{"servidor", "127.0.0.1"},
                    {"porta", std::to_string(p.porta)},
                    {"usuario", p.usuario},
                    {"chave", p.chave.string()},
                    {"hosts", p.servidores_conhecidos.string()}};
        const auto texto = dados_.Grava("arquivo.txt", teste::ArquivoAceito());
        // The media is made at midia_ from an accepted text file; original_ keeps its bytes to
        // check that failures leave it unchanged.
        ASSERT_EQ(Executa({"midia", texto.string(), "--saida", midia_.string()}).status, 0);
        original_ = LeArquivo(midia_);
    }

    void GravaConfig() {
        GravaArquivoAtomico(servidor_.Raiz() / "sftp" / "config.txt", GravaConfigServidor(config_));
    }

    teste::Execucao Executa(const std::vector<std::string>& argumentos) {
        std::string ini;
        for (const auto& [nome, valor] : ajustes_)
            ini += nome + " = " + valor + "\n";
        const auto arquivo = programa_.Grava("transmissao.ini", ini);
        // Mode 0600 keeps the command from refusing a settings file with a password, as
        // testar-conexao does for 0644.
        EXPECT_EQ(chmod(arquivo.c_str(), 0600), 0);
        return ExecutaQuivelar(argumentos, programa_.Caminho());
    }

    [[nodiscard]] std::filesystem::path Entrada() const { return servidor_.Raiz() / "entrada"; }

    ServidorSshd servidor_;
    PastaTemporaria programa_;
    PastaTemporaria dados_;
    ConfigServidor config_;
    std::map<std::string, std::string> ajustes_;
    // Initialized from dados_, so dados_ must stay declared before midia_; the renamed media and
    // the receipt also land in dados_.
    std::filesystem::path midia_ = dados_.Caminho() / "m.amd";
    std::string original_;
};

TEST_F(TransmitirCli, SentRecordedInTheMediaShownInItsReceiptAndSentAgain) {
    auto execucao = Executa({"transmitir", midia_.string()});
    // Without --sim and with no answer on the terminal, nothing is sent and nothing changes.
    EXPECT_EQ(execucao.status, 3) << "no answer on the terminal is a No";
    EXPECT_NE(execucao.erro.find("\nENVIAR ARQUIVO PARA O ESTADO DO TARVENA?\n"), std::string::npos)
        << execucao.erro;
    EXPECT_EQ(LeArquivo(midia_), original_);
    EXPECT_TRUE(std::filesystem::is_empty(Entrada()));

    const auto pdf = dados_.Caminho() / "recibo.pdf";
#ifdef QUIVELAR_COM_JANELA
    // The PDF receipt is asked for only in builds with a window.
    execucao = Executa({"transmitir", midia_.string(), "--sim", "--recibo", pdf.string()});
#else
    execucao = Executa({"transmitir", midia_.string(), "--sim"});
#endif
    ASSERT_EQ(execucao.status, 0) << execucao.erro;
    std::smatch partes;
    // Standard output is exactly two lines: the protocol, ending in the instance 07, and the path
    // of the renamed media.
    ASSERT_TRUE(std::regex_match(execucao.saida, partes, std::regex("(TV_\\d{4}_\\d{5}_\\d\\d07)\n(.*)\n")))
        << execucao.saida;
    const std::string protocolo = partes[1];
    const std::string nome = protocolo + "_" + servidor_.Parametros().usuario + "_N52_OK.amd";
    const std::filesystem::path enviada = partes[2].str();
    EXPECT_EQ(enviada, dados_.Caminho() / nome);
    EXPECT_EQ(LeArquivo(Entrada() / nome), original_) << "the server has the media as it was sent";
    EXPECT_FALSE(std::filesystem::exists(midia_));

    // Returns the header only if the stored sum matches, proving the rewrite after sending kept
    // the media whole.
    const auto cabecalho = ConfereIntegridade(enviada, [](int) {});
    ASSERT_TRUE(cabecalho.has_value()) << "its sum matches";
    const CabecalhoControle& controle = cabecalho->controle;
    EXPECT_EQ(controle.situacao_remessa, 2);
    EXPECT_EQ(SemBrancos(controle.destino_remessa), "TV");
    EXPECT_TRUE(std::regex_match(controle.data_hora_remessa, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << controle.data_hora_remessa;
    EXPECT_EQ(SemBrancos(controle.protocolo_remessa), protocolo);
    // Date and time are cut from "dd/mm/yyyy hh:mm:ss": the first 10 characters and the 8 after
    // the space.
    const std::string linha_remessa =
        "- Midia transmitida via internet para TV em " + controle.data_hora_remessa.substr(0, 10) + " às " +
        controle.data_hora_remessa.substr(11, 8) + " (protocolo nº " + protocolo + " )";
#ifdef QUIVELAR_COM_JANELA
    EXPECT_NE(teste::SaidaComando("pdftotext -layout '" + pdf.string() + "' -").find(linha_remessa),
              std::string::npos);
#endif

    execucao = Executa({"recibo", enviada.string()});
    EXPECT_EQ(execucao.status, 0) << execucao.erro;
    EXPECT_EQ(execucao.saida, "ARQUIVO ACEITO SEM ADVERTÊNCIAS\n" + linha_remessa + "\n");

    // Sending again shows the earlier transmission, broken before " às", and asks REENVIAR instead
    // of ENVIAR.
    execucao = Executa({"transmitir", enviada.string(), "--sim"});
    EXPECT_EQ(execucao.status, 0) << execucao.erro;
    EXPECT_NE(execucao.erro.find("\nMidia transmitida via internet para TV em " +
                                 controle.data_hora_remessa.substr(0, 10) + "\n às " +
                                 controle.data_hora_remessa.substr(11, 8) + " (protocolo nº " + protocolo +
                                 " )\n\nREENVIAR ARQUIVO PARA O ESTADO DO TARVENA?\n"),
              std::string::npos)
        << execucao.erro;
}

TEST_F(TransmitirCli, FailuresSayWhyAndChangeNothing) {
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        const char* trecho; // in the messages
    };
    const Caso casos[] = {
        {"changed host key", [this] { ajustes_["hosts"] = servidor_.HostsComOutraChave().string(); },
         "- Erro (5): - a chave do servidor mudou (agora SHA256:"},
        {"wrong password",
         [this] {
             ajustes_.erase("chave");
             ajustes_["senha"] = "errada";
         },
         "- Erro (3): - o servidor recusou a conta"},
        {"unreachable port", [this] { ajustes_["porta"] = "1"; }, "- Erro (5): - erro de conexão"},
        {"missing remote folder",
         [this] {
             config_.pasta_remota = "nao_existe";
             GravaConfig();
         },
         "- Erro (2): - arquivo ou pasta não encontrado"},
        {"no server configuration: this media's version is unknown to the defaults",
         [this] { std::filesystem::remove(servidor_.Raiz() / "sftp" / "config.txt"); },
         "Midia inválida: versão desconhecida."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // SetUp remakes the media, rewrites config.txt and resets ajustes_, undoing the previous
        // case.
        SetUp();
        caso.prepara();
        const auto execucao = Executa({"transmitir", midia_.string(), "--sim"});
        EXPECT_EQ(execucao.status, 3);
        EXPECT_NE(execucao.erro.find(caso.trecho), std::string::npos) << execucao.erro;
        // Standard output stays empty: the protocol and path are printed only on success.
        EXPECT_EQ(execucao.saida, "");
        EXPECT_EQ(LeArquivo(midia_), original_);
        // dados_ holds only arquivo.txt and m.amd, with no renamed media and no receipt.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dados_.Caminho()), {}), 2)
            << "the text and its media only";
        EXPECT_TRUE(std::filesystem::is_empty(Entrada()));
    }
}

} // namespace
} // namespace quivelar
