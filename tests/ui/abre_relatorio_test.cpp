// "Visualizar Arquivo Relatorio" of the main window: a report file chosen is shown over the main window; a
// file that is no report is refused with a message and nothing is shown.
#include <QPushButton>
#include <gtest/gtest.h>

#include "reports/arquivo_relatorio.h"
#include "reports/dados_relatorio.h"
#include "support/pasta_temporaria.h"
#include "ui/dialogos_roteirizados.h"
#include "ui/janela_principal.h"

namespace quivelar {

TEST(AbreRelatorio, MainWindowShowsTheChosenReportFile) {
    teste::PastaTemporaria pasta;
    teste::DialogosRoteirizados dialogos;
    teste::RelogioFixo relogio;
    std::vector<EstadoRelatorio> mostrados;
    std::vector<bool> janela_habilitada;
    // Stays null until the window exists; it is assigned right after construction, before any
    // click can call the viewer.
    JanelaPrincipal* janela = nullptr;
    // Stands in for the report viewer. It records each report shown and whether Command1 was
    // enabled at that moment.
    JanelaPrincipal principal(relogio, dialogos, pasta.Caminho(), {}, {}, [&](Sessao& sessao, QWidget* pai) {
        EXPECT_EQ(pai, janela);
        mostrados.push_back(sessao.relatorio);
        janela_habilitada.push_back(janela->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    });
    janela = &principal;

    // One real summary file (header plus totals body) and one file of arbitrary text.
    const DadosValidacao dados = teste::DadosResumo('3', "20050301", "20050331");
    const auto resumo = pasta.Grava("Resumo1.res", CabecalhoDe(TipoRelatorio::RESUMO, dados).Serializa() +
                                                       CorpoTotais(dados));
    const auto outro = pasta.Grava("outro.res", "texto qualquer");
    // The scripted dialog answers the two clicks with these files, in order.
    dialogos.roteiro.arquivos = {resumo, outro};
    auto* comando = principal.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(comando, nullptr);
    comando->click();
    // The second click picks the non-report file. It must be refused with one box, show nothing,
    // and leave the command enabled again.
    comando->click();

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::RESUMO);
    // One entry, false: the window is disabled while the report is on screen.
    EXPECT_EQ(janela_habilitada, std::vector<bool>{false});
    EXPECT_EQ(principal.SessaoPrograma().dados.arquivo_trabalho, resumo);
    // The file dialog opens in the "Relatorios" subfolder of the program folder.
    EXPECT_EQ(dialogos.roteiro.pedidos_arquivo[0].pasta, pasta.Caminho() / "Relatorios");
    ASSERT_EQ(dialogos.roteiro.mensagens.size(), 1u);
    EXPECT_EQ(dialogos.roteiro.mensagens[0].linhas[0], "ARQUIVO INVÁLIDO");
    EXPECT_TRUE(comando->isEnabled());
}

} // namespace quivelar
