// The media commands of the windows: "Gerar Arquivo/Midia" of the results window, enabled for a file without
// rejections, with its own progress display, closing the window for a media to transmit now; "Visualizar
// Recibo de  Midia" of the main window, which shows the extract of the media chosen over the main window.
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/validacao_arquivo.h"
#include "cli/executa.h"
#include "media/integridade.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "ui/controles.h"
#include "ui/dialogos_roteirizados.h"
#include "ui/janela_principal.h"
#include "ui/resultados.h"

namespace quivelar {

// The file is validated first so the session holds an accepted file, which is what enables
// Command3; the click then makes the media at the path queued in the scripted interaction.
TEST(GeraMidia, ResultsWindowMakesTheMediaOfAnAcceptedFile) {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};
    ASSERT_TRUE(ValidaArquivoTexto(sessao, pasta.Grava("arquivo.txt", teste::ArquivoAceito())));
    const auto midia = sessao.pastas.midias / "escolhida.amd";
    // Queued as the answer to the file choice of the media command; the second click below takes
    // the path queued after it.
    interacao.arquivos.push_back(midia);

    // No parent, and a report callback that does nothing, since no report is shown here.
    JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
    auto* comando = janela.findChild<BotaoComando*>(QStringLiteral("Command3"));
    ASSERT_NE(comando, nullptr);
    EXPECT_TRUE(comando->isEnabled());
    // The progress panel is inactive before the command and must be inactive again once it ends.
    EXPECT_FALSE(janela.PainelMidia().Ativo());
    comando->click();

    // The media made must pass the integrity check; its progress callback is ignored.
    EXPECT_TRUE(ConfereIntegridade(midia, [](int) {}));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].linhas[0], "CRIAÇÃO DE ARQUIVO/MIDIA EFETUADA COM SUCESSO!");
    EXPECT_EQ(janela.PainelMidia().Legenda(), QStringLiteral("Criando midia . . ."));
    EXPECT_EQ(janela.PainelMidia().Porcentagem(), QStringLiteral("100%"));
    EXPECT_FALSE(janela.PainelMidia().Ativo());
    // Without a yes queued, the window stays open and enabled and names no media to transmit.
    EXPECT_TRUE(janela.isEnabled());
    EXPECT_EQ(janela.MidiaATransmitir(), std::filesystem::path());

    // "Transmitir a mídia via internet agora?" Yes: the window closes and gives the media to transmit.
    const auto agora = sessao.pastas.midias / "agora.amd";
    interacao.arquivos.push_back(agora);
    // The yes answers the transmit question, so the window is accepted and hands over the new
    // media instead of staying open.
    interacao.respostas.push_back(Resposta::SIM);
    comando->click();
    EXPECT_EQ(janela.MidiaATransmitir(), agora);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

// The viewer callback checks that its parent is the main window, and records the report state and
// whether Command5 was enabled at that moment.
TEST(VisualizaReciboMidia, MainWindowShowsTheExtractOfTheChosenMedia) {
    teste::PastaTemporaria pasta;
    teste::DialogosRoteirizados dialogos;
    teste::RelogioFixo relogio;
    std::vector<EstadoRelatorio> mostrados;
    // Set after construction; the callback only runs on a click, and by then it points at the main
    // window.
    JanelaPrincipal* janela = nullptr;
    bool habilitada_ao_mostrar = true;
    JanelaPrincipal principal(
        relogio, dialogos, pasta.Caminho() / "home", {}, {}, [&](Sessao& sessao, QWidget* pai) {
            EXPECT_EQ(pai, janela);
            mostrados.push_back(sessao.relatorio);
            habilitada_ao_mostrar = janela->findChild<QPushButton*>(QStringLiteral("Command5"))->isEnabled();
        });
    janela = &principal;

    const auto arquivo = pasta.Grava("arquivo.txt", teste::ArquivoAceito());
    const auto midia = pasta.Caminho() / "m.amd";
    // The media is made by the command-line program's "midia" command on an accepted file; status
    // 0 means it was written.
    ASSERT_EQ(teste::ExecutaQuivelar({"midia", arquivo.string(), "--saida", midia.string()},
                                     pasta.Caminho() / "cli")
                  .status,
              0);
    // The first click opens the media; the second gets the plain text file, which fails to open as
    // a media.
    dialogos.roteiro.arquivos = {midia, arquivo};
    auto* comando = principal.findChild<QPushButton*>(QStringLiteral("Command5"));
    ASSERT_NE(comando, nullptr);
    comando->click();
    comando->click();

    // Only the first click shows a report: the extract of the media.
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::EXTRATO);
    // The command is disabled while its report is shown.
    EXPECT_FALSE(habilitada_ao_mostrar);
    // The failed second open leaves the work file as the media from the first click.
    EXPECT_EQ(principal.SessaoPrograma().dados.arquivo_trabalho, midia);
    // The first file request starts in the Midias folder under the home folder given to the
    // window.
    EXPECT_EQ(dialogos.roteiro.pedidos_arquivo[0].pasta, pasta.Caminho() / "home" / "Midias");
    ASSERT_EQ(dialogos.roteiro.mensagens.size(), 1u);
    // The failure gives one message with the error return.
    EXPECT_EQ(dialogos.roteiro.mensagens[0].linhas,
              (std::vector<std::string>{"Problema na abertura da mídia.", "Retorno: -1"}));
    // After the failure the command is enabled again and no progress is left active.
    EXPECT_TRUE(comando->isEnabled());
    EXPECT_FALSE(principal.Progresso().Ativo());
}

} // namespace quivelar
