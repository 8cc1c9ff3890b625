// A media sent from a write-protected disk: the upload happens, the media keeps its name and its bytes, and
// the person is told to print the receipt or note the protocol now; the receipt still shows the transmission.
#include <gtest/gtest.h>

#include "app/cria_midia.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "base/cp1252.h"
#include "falhas/disco_pequeno.h"
#include "support/conexao_falsa.h"
#include "support/interacao_roteirizada.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "transmission/config_servidor.h"
#include "transmission/transmite_midia.h"

namespace quivelar {

TEST(MidiaProtegida, SentButNotRecordedAndTheReceiptStillShowsTheTransmission) {
    teste::PastaTemporaria pasta;
    // A 256 KiB tmpfs; the test is skipped where it cannot be mounted.
    teste::DiscoPequeno disco{pasta.Caminho() / "disco", 256 << 10};
    if (!disco.Motivo().empty()) GTEST_SKIP() << disco.Motivo();
    teste::InteracaoRoteirizada interacao; // No to "Tentar novamente?"
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho() / "home"};
    ASSERT_TRUE(ValidaArquivoTexto(sessao, pasta.Grava("arquivo.txt", teste::ArquivoAceito())));
    const auto midia = disco.Caminho() / "m.amd";
    // The media is written while the disk still takes writing, so it exists with its full bytes
    // before the remount.
    ASSERT_TRUE(GravaMidiaEm(interacao, ConstroiMidia(sessao, interacao), midia));
    const std::string original = LeArquivo(midia);
    // From here every write, rename or rewrite on the disk fails, which is the case under test.
    disco.ProtegeGravacao();

    teste::ConexaoFalsa conexao;
    ConfigServidor config = ConfigServidorPadrao(sessao.pastas.programa);
    config.midia_n.maxima = "N52  ";
    // The fake connection serves these server settings, as GravaConfigServidor writes them.
    conexao.conteudo = GravaConfigServidor(config);
    std::vector<std::string> recibo_pedido;
    std::vector<std::string> protocolos_mostrados;
    const MeiosTransmissao meios{
        conexao,
        [](std::string_view nome) -> std::optional<std::string> {
            // The credentials come from this lookup by name; any other name is absent.
            if (nome == "QUIVELAR_SFTP_SERVIDOR") return "servidor";
            if (nome == "QUIVELAR_SFTP_USUARIO") return "conta";
            if (nome == "QUIVELAR_SFTP_SENHA") return "segredo";
            return std::nullopt;
        },
        [&](PerguntaTransmissao qual, const std::vector<std::string>& linhas) {
            // Only the lines of the open-the-receipt question are kept, converted from CP1252 so
            // they compare with the UTF-8 literals below. Every question is answered yes.
            if (qual == PerguntaTransmissao::ABRIR_RECIBO)
                for (const auto& linha : linhas)
                    recibo_pedido.push_back(Cp1252ParaUtf8(linha));
            return Resposta::SIM;
        },
        [&](Sessao& s) { protocolos_mostrados.emplace_back(SemBrancos(s.dados.controle.protocolo_remessa)); },
        0};
    const auto enviada = TransmiteMidia(sessao, meios, midia);

    ASSERT_TRUE(enviada.has_value());
    EXPECT_EQ(enviada->caminho, midia) << "a folder that takes no renaming keeps the media's name";
    // The media's bytes on the protected disk are unchanged.
    EXPECT_EQ(LeArquivo(midia), original);
    ASSERT_EQ(conexao.enviados.size(), 1u);
    // Exactly one upload took place, and it carried the media's bytes.
    EXPECT_EQ(conexao.enviados.begin()->second, original);
    // The receipt question carries the success line, the protocol, the note that the file is
    // read-only and the advice to print or note the protocol now.
    EXPECT_EQ(recibo_pedido,
              (std::vector<std::string>{
                  "ARQUIVO ENVIADO COM SUCESSO", "", "PROTOCOLO Nº " + enviada->protocolo, "",
                  "- O arquivo enviado é somente para leitura, não tendo sido possível gravar as",
                  "  informações referentes à transmissão.",
                  "- Imprima agora o recibo de envio via Internet ou anote o número do protocolo.", "",
                  "ABRIR AGORA O RECIBO DE TRANSMISSÃO DO ARQUIVO?"}));
    // The protocol was shown once, and it is the one the transmission returned.
    EXPECT_EQ(protocolos_mostrados, std::vector<std::string>{enviada->protocolo});
}

} // namespace quivelar
