// The transmission workflow on a media made by the program, over a connection kept in memory: the
// confirmation, the protocol recorded in the media, the receipt, and the media that are not sent.
#include "transmission/transmite_midia.h"

#include <gtest/gtest.h>

#include "app/cria_midia.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "media/integridade.h"
#include "support/conexao_falsa.h"
#include "support/interacao_roteirizada.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "transmission/config_servidor.h"

namespace quivelar {
namespace {

using Linhas = std::vector<std::string>;

// The media is sent over ConexaoFalsa, which serves conteudo as the server's configuration and
// records in enviados each upload by remote path.
struct TransmiteMidiaTest : ::testing::Test {
    void SetUp() override {
        ConfigServidor config = ConfigServidorPadrao(sessao.pastas.programa);
        config.instancia = "07";
        config.pasta_remota = "entrada";
        config.midia_n.maxima = "N52  ";
        conexao.conteudo = GravaConfigServidor(config);
        // The accepted text is validated and built into a media at midia; the building's messages
        // are cleared so tests count only the transmission's messages.
        ASSERT_TRUE(ValidaArquivoTexto(sessao, pasta.Grava("arquivo.txt", teste::ArquivoAceito())));
        const auto construida = ConstroiMidia(sessao, interacao);
        ASSERT_TRUE(GravaMidiaEm(interacao, construida, midia));
        original = LeArquivo(midia);
        interacao.mensagens.clear();
    }

    // Sends `caminho`, answering the confirmation with `enviar` and the receipt's question with `recibo`;
    // `durante` runs while the confirmation is open.
    std::optional<MidiaEnviada> Transmite(const std::filesystem::path& caminho, Resposta enviar,
                                          Resposta recibo = Resposta::NAO,
                                          const std::function<void()>& durante = {}) {
        // Cleared on each call, so Feita(0) is this call's first question.
        perguntas.clear();
        // The receipt question gets recibo; any other question first runs durante, so the file can
        // change while the confirmation is open, then gets enviar.
        const Pergunta pergunta = [&](PerguntaTransmissao qual, const Linhas& linhas) {
            perguntas.push_back(linhas);
            if (qual == PerguntaTransmissao::ABRIR_RECIBO) return recibo;
            if (durante) durante();
            return enviar;
        };
        const MeiosTransmissao meios{conexao, ambiente, pergunta,
                                     [&](Sessao& s) { mostrados.push_back(s.relatorio.tipo); }, 3};
        return TransmiteMidia(sessao, meios, caminho);
    }

    // The lines of the question `i`, in UTF-8.
    Linhas Feita(std::size_t i) const {
        Linhas utf8;
        for (const auto& l : perguntas.at(i))
            utf8.push_back(Cp1252ParaUtf8(l));
        return utf8;
    }

    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho() / "home"};
    teste::ConexaoFalsa conexao;
    // Login by server, user and password only; every other variable is absent.
    Ambiente ambiente = [](std::string_view nome) -> std::optional<std::string> {
        if (nome == "QUIVELAR_SFTP_SERVIDOR") return "servidor";
        if (nome == "QUIVELAR_SFTP_USUARIO") return "conta";
        if (nome == "QUIVELAR_SFTP_SENHA") return "segredo";
        return std::nullopt;
    };
    std::filesystem::path midia = sessao.pastas.midias / "TV_1234567850_261101_261130.amd";
    std::string original;
    std::vector<Linhas> perguntas;
    std::vector<TipoRelatorio> mostrados;
};

// Both confirmations begin with these lines; the receipt/protocol line stays blank in both.
const Linhas kInformante = {
    "TRANSMISSÃO DE ARQUIVO VIA INTERNET",
    "",
    "- Razão Social : EMPRESA DE TESTE LTDA              ",
    "- Município : CAPITAL/TV",
    "- Inscr. Estadual : 1234567850    ",
    "- Inscr. CNPJ : 11.222.333/0001-81",
    "- Referência : 01/11/2026 a 30/11/2026",
    "- Recibo / Protocolo :      /       ",
};

// Takes linhas by value and returns it with fim appended.
Linhas Com(Linhas linhas, const Linhas& fim) {
    linhas.insert(linhas.end(), fim.begin(), fim.end());
    return linhas;
}

TEST_F(TransmiteMidiaTest, SentRecordedAndSentAgain) {
    const auto enviada = Transmite(midia, Resposta::SIM);
    ASSERT_TRUE(enviada.has_value());
    EXPECT_EQ(Feita(0), Com(kInformante, {"", "ENVIAR ARQUIVO PARA O ESTADO DO TARVENA?"}));
    EXPECT_EQ(Feita(1), (Linhas{"ARQUIVO ENVIADO COM SUCESSO", "", "PROTOCOLO Nº TV_9477_37800_0307", "",
                                "ABRIR AGORA O RECIBO DE TRANSMISSÃO DO ARQUIVO?"}));
    EXPECT_TRUE(interacao.mensagens.empty());
    EXPECT_TRUE(mostrados.empty()) << "No to the receipt shows nothing";

    // The server got the media as it was; the media, renamed in its folder, records the transmission.
    const std::string nome = "TV_9477_37800_0307_conta_N52_OK.amd";
    // Exactly one upload, under the remote folder "entrada", with the media's bytes from before
    // its header recorded the sending.
    EXPECT_EQ(conexao.enviados, (std::map<std::string, std::string>{{"entrada/" + nome, original}}));
    EXPECT_EQ(enviada->caminho, sessao.pastas.midias / nome);
    EXPECT_FALSE(std::filesystem::exists(midia));
    const auto gravada = ConfereIntegridade(enviada->caminho, [](int) {});
    ASSERT_TRUE(gravada.has_value()) << "the sum matches the new header";
    EXPECT_EQ(gravada->controle.situacao_remessa, 2);
    EXPECT_EQ(gravada->controle.destino_remessa.substr(0, 2), "TV");
    EXPECT_EQ(gravada->controle.data_hora_remessa, "13/12/2026 10:30:00");
    EXPECT_EQ(SemBrancos(gravada->controle.protocolo_remessa), "TV_9477_37800_0307");
    const std::string depois = LeArquivo(enviada->caminho);
    // The rewrite keeps the size; everything but the header region at the front and the last 8
    // bytes must be equal.
    EXPECT_EQ(depois.size(), original.size());
    EXPECT_EQ(depois.substr(279, depois.size() - 279 - 8), original.substr(279, original.size() - 279 - 8))
        << "only the control header and the sum change";

    // Only the fixed clock's minute moves from 30 to 45, and the protocol's middle field goes from
    // 37800 to 38700.
    relogio.agora.minuto = 45;
    const auto reenviada = Transmite(enviada->caminho, Resposta::SIM, Resposta::SIM);
    ASSERT_TRUE(reenviada.has_value());
    EXPECT_EQ(Feita(0), Com(kInformante, {"", "Midia transmitida via internet para TV em 13/12/2026",
                                          " às 10:30:00 (protocolo nº TV_9477_37800_0307 )", "",
                                          "REENVIAR ARQUIVO PARA O ESTADO DO TARVENA?"}));
    EXPECT_EQ(reenviada->protocolo, "TV_9477_38700_0307");
    // A Yes to the receipt shows one EXTRATO and loads the resent media into the session.
    EXPECT_EQ(mostrados, std::vector<TipoRelatorio>{TipoRelatorio::EXTRATO});
    EXPECT_EQ(SemBrancos(sessao.dados.controle.protocolo_remessa), "TV_9477_38700_0307");
    EXPECT_EQ(sessao.dados.arquivo_trabalho, reenviada->caminho);
    EXPECT_TRUE(std::filesystem::is_empty(sessao.pastas.temp / "extraido")) << "the unpacked text is removed";
    EXPECT_EQ(sessao.nome_midia, "/" + nome);
}

TEST_F(TransmiteMidiaTest, MediaNotSent) {
    // Flipping the lowest bit of byte 600 keeps the length but breaks the integrity check.
    std::string corrompida = original;
    corrompida[600] ^= 1;
    struct Caso {
        const char* caso;
        std::function<void()> antes;
        Resposta enviar;
        std::function<void()> durante;
        Linhas mensagem;    // empty: none
        std::string ao_fim; // the media's bytes at the end
    };
    const Caso casos[] = {
        {"corrupt",
         [&] { GravaArquivoAtomico(midia, corrompida); },
         Resposta::SIM,
         {},
         {"ARQUIVO CORROMPIDO", "", "- o arquivo selecionado não é uma midia válida criada pelo Quivelar."},
         corrompida},
        {"answered No", {}, Resposta::NAO, {}, {}, original},
        {"grown during the question",
         {},
         Resposta::SIM,
         [&] { GravaArquivoAtomico(midia, original + "x"); },
         {"          ARQUIVO ALTERADO", "", "- O arquivo não é o mesmo do início", "  do processo."},
         original + "x"},
        {"rewritten during the question at its length",
         {},
         Resposta::SIM,
         [&] { GravaArquivoAtomico(midia, corrompida); },
         {"          ARQUIVO ALTERADO", "", "- O arquivo não é o mesmo do início", "  do processo."},
         corrompida},
    };
    // Cases: corrupt before sending, No to the confirmation, and the file grown or rewritten at
    // the same length while the question is open; the last is told by content, not size.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case restores the original bytes, since earlier cases overwrote the media.
        GravaArquivoAtomico(midia, original);
        if (caso.antes) caso.antes();
        interacao.mensagens.clear();
        // The receipt question would get a Yes, so perguntas holding at most one entry shows no
        // receipt was offered.
        EXPECT_FALSE(Transmite(midia, caso.enviar, Resposta::SIM, caso.durante).has_value());
        if (caso.mensagem.empty()) {
            EXPECT_TRUE(interacao.mensagens.empty());
        } else {
            ASSERT_EQ(interacao.mensagens.size(), 1u);
            EXPECT_EQ(interacao.mensagens[0].linhas, caso.mensagem);
        }
        EXPECT_LE(perguntas.size(), 1u) << "no receipt offered";
        EXPECT_TRUE(conexao.enviados.empty());
        EXPECT_EQ(LeArquivo(midia), caso.ao_fim);
        // The media folder still holds only the media, under its original name.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sessao.pastas.midias), {}), 1);
        // The session's control header never records a sending.
        EXPECT_EQ(sessao.dados.controle.situacao_remessa, 0);
    }
}

} // namespace
} // namespace quivelar
