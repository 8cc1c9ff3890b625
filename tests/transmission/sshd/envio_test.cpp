// A media sent to a real OpenSSH server under its protocol name, and the failures that change nothing.
#include "transmission/envio.h"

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
using teste::RelogioFixo;
using teste::ServidorSshd;

class EnvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails when no test SSH server could be started; an empty Motivo means
        // the server is up.
        if (!servidor_.Motivo().empty()) GTEST_SKIP() << "no test SSH server: " << servidor_.Motivo();
        // The server root needs "sftp", where Envia writes the configuration, and "entrada", the
        // remote folder named in config_.pasta_remota, which receives the media.
        std::filesystem::create_directories(servidor_.Raiz() / "sftp");
        std::filesystem::create_directories(servidor_.Raiz() / "entrada");
        config_ = ConfigServidorPadrao("/srv");
        config_.instancia = "07";
        config_.pasta_remota = "entrada";
        // The server's highest media version matches controle_.versao below, so the media is
        // accepted; the "media version unknown to the server" case lowers it to "N05  " to get a
        // refusal.
        config_.midia_n.maxima = "N52  ";
        ambiente_ = servidor_.VariaveisAmbiente();
        controle_.versao = "N52  ";
        // The media starts under a name other than its protocol name; a successful send removes
        // this path and leaves the media renamed in the same folder.
        midia_ = sessao_.pastas.midias / "TV_123_260101_260131.amd";
        GravaArquivoAtomico(midia_, conteudo_);
    }

    // Rewrites config.txt on every call, so changes a case's prepara makes to config_ after SetUp
    // reach the server. A failed send returns nullopt.
    std::optional<MidiaEnviada> Envia() {
        GravaArquivoAtomico(servidor_.Raiz() / "sftp" / "config.txt", GravaConfigServidor(config_));
        ClienteLibssh cliente;
        return ArquivoEnviar(sessao_, cliente, teste::AmbienteDe(ambiente_), midia_, controle_, 3);
    }

    ServidorSshd servidor_;
    PastaTemporaria programa_;
    InteracaoRoteirizada interacao_;
    RelogioFixo relogio_;
    // Built from the members above, so interacao_, relogio_ and programa_ must stay declared
    // before sessao_.
    Sessao sessao_{interacao_, relogio_, programa_.Caminho()};
    ConfigServidor config_;
    std::map<std::string, std::string> ambiente_;
    CabecalhoControle controle_;
    std::filesystem::path midia_;
    // 300 * 1024 bytes of 'm' plus "fim" is 307,203 bytes, the count the last progress caption
    // reports as "307.203".
    const std::string conteudo_ = std::string(300 * 1024, 'm') + "fim";
};

TEST_F(EnvioTest, MidiaChegaComONomeDoProtocolo) {
    const auto enviada = Envia();
    ASSERT_TRUE(enviada.has_value());
    // The protocol ends in "07", the instancia set in SetUp.
    EXPECT_EQ(enviada->protocolo, "TV_9477_37800_0307");
    // The new name joins protocol, server user and media version without its padding blanks; the
    // same name is checked locally and on the server.
    const std::string nome = "TV_9477_37800_0307_" + servidor_.Parametros().usuario + "_N52_OK.amd";
    EXPECT_EQ(enviada->caminho, sessao_.pastas.midias / nome);
    EXPECT_EQ(LeArquivo(servidor_.Raiz() / "entrada" / nome), conteudo_);
    EXPECT_EQ(LeArquivo(enviada->caminho), conteudo_);
    EXPECT_FALSE(std::filesystem::exists(midia_));
    // On success the control header records the sending: state 2, destination, the fixed clock's
    // time and the protocol.
    EXPECT_EQ(controle_.situacao_remessa, 2);
    EXPECT_EQ(controle_.destino_remessa, "TV");
    EXPECT_EQ(controle_.data_hora_remessa, "13/12/2026 10:30:00");
    EXPECT_EQ(controle_.protocolo_remessa, "TV_9477_37800_0307");
    // A success shows no message box, only progress frames, and the last one stands at 100%.
    EXPECT_TRUE(interacao_.mensagens.empty());
    ASSERT_FALSE(interacao_.quadros.empty());
    EXPECT_EQ(interacao_.quadros.back().porcentagem, 100);
    EXPECT_NE(interacao_.quadros.back().legenda.find("(bytes enviados: 307.203)"), std::string::npos)
        << interacao_.quadros.back().legenda;
}

TEST_F(EnvioTest, FalhasNaoMudamNada) {
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        const char* trecho; // UTF-8, in the message shown
    };
    const Caso casos[] = {
        {"unknown host key",
         [this] { ambiente_["QUIVELAR_SFTP_HOSTS"] = programa_.Grava("vazio", "").string(); },
         "- Erro (5): - chave do servidor desconhecida"},
        {"wrong password",
         [this] {
             // Without the key, login falls back to the wrong password.
             ambiente_.erase("QUIVELAR_SFTP_CHAVE");
             ambiente_["QUIVELAR_SFTP_SENHA"] = "errada";
         },
         "- Erro (3): - o servidor recusou a conta"},
        {"unreachable port", [this] { ambiente_["QUIVELAR_SFTP_PORTA"] = "1"; },
         "- Erro (5): - erro de conexão"},
        {"missing remote folder", [this] { config_.pasta_remota = "nao_existe"; },
         "- Erro (2): - arquivo ou pasta não encontrado"},
        {"media version unknown to the server", [this] { config_.midia_n.maxima = "N05  "; },
         "Midia inválida: versão desconhecida."},
        {"media missing", [this] { midia_ = midia_.parent_path() / "outra.amd"; },
         "Erro nos parametros iniciais da conexão."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Calling SetUp again resets config_, ambiente_, controle_ and midia_ and rewrites the
        // media, undoing the previous case; the server and the session carry over.
        SetUp();
        caso.prepara();
        // Only the messages of this case are counted, and exactly one box is expected.
        interacao_.mensagens.clear();
        EXPECT_FALSE(Envia().has_value());
        ASSERT_EQ(interacao_.mensagens.size(), 1u);
        std::string texto;
        // The box's lines are joined so the expected snippet can be searched in one string.
        for (const auto& l : interacao_.mensagens[0].linhas)
            texto += l + "|";
        EXPECT_NE(texto.find(caso.trecho), std::string::npos) << texto;
        EXPECT_EQ(controle_.situacao_remessa, 0);
        // The three fields concatenate to "" only if each is empty.
        EXPECT_EQ(controle_.protocolo_remessa + controle_.destino_remessa + controle_.data_hora_remessa, "");
        // Uses the original file name, not midia_, because the "media missing" case points midia_
        // elsewhere.
        EXPECT_EQ(LeArquivo(sessao_.pastas.midias / "TV_123_260101_260131.amd"), conteudo_);
        // Exactly one entry in the media folder: no renamed copy was made and the original was not
        // removed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sessao_.pastas.midias), {}), 1);
        EXPECT_TRUE(std::filesystem::is_empty(servidor_.Raiz() / "entrada"));
    }
}

} // namespace
} // namespace quivelar
