// The results window on the offscreen platform.
#include "ui/resultados.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "reports/dados_relatorio.h"
#include "support/interacao_roteirizada.h"
#include "support/log_criticas.h"
#include "support/pasta_temporaria.h"
#include "ui/controles.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// SetUp gives every test a March 2005 summary with one rejected and 40 warned records under
// counter index 21.
class ResultadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        sessao.dados = teste::DadosResumo('3', "20050301", "20050331");
        // One rejection is enough for the verdict "ARQUIVO REJEITADO", which also leaves the media
        // command Command3 disabled.
        sessao.dados.contagem.Valor(Contador::REJEITADOS, 21) = 1;
        sessao.dados.contagem.Valor(Contador::ADVERTIDOS, 21) = 40;
    }

    // Writes a critique log of `n` findings, rejections and warnings alternating.
    void GravaLog(int n) {
        std::string conteudo = CabecalhoRelatorio{}.Serializa();
        for (int k = 1; k <= n; ++k) {
            Critica c;
            // Odd k are rejections and even k warnings: 3 findings make 2 rejections and 1
            // warning.
            c.status = k % 2 == 1 ? Status::REJEICAO : Status::ADVERTENCIA;
            c.linha = k;
            c.tipo = "50";
            conteudo += c.Serializa();
        }
        teste::GravaLogCriticas(sessao.pastas.temp, conteudo, sessao.dados);
    }

    // Finds a child by object name and records a failure naming it when it is absent.
    template <class Controle = QWidget> Controle* Filho(QWidget& janela, const char* nome) {
        auto* controle = janela.findChild<Controle*>(QString::fromLatin1(nome));
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }

    teste::PastaTemporaria programa;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, programa.Caminho()};
    std::vector<EstadoRelatorio> mostrados;
    std::vector<bool> janela_habilitada;
};

} // namespace

TEST_F(ResultadosTest, ShowsTheTotalsAndTheVerdict) {
    // Label1 shows this media name.
    sessao.nome_midia = "/midia.amd";
    JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("QUIVELAR (versão 5.2)  -  resultado validação"));
    EXPECT_EQ(Filho<QLabel>(janela, "Label1")->text(), QStringLiteral("- Arquivo: /midia.amd"));
    // Totals are zero-padded to six digits after the dot leaders: 1 rejection shows as 000001.
    EXPECT_EQ(Filho<QLabel>(janela, "Label9")->text(),
              QStringLiteral(
                  "- Totais de registros com rejeição . . . . . . . . . . . . . . . . . . . . .   : 000001"));
    EXPECT_EQ(Filho<QLabel>(janela, "Label10")->text().right(6), QStringLiteral("000040"));
    EXPECT_EQ(Filho<QLabel>(janela, "Label12")->text(), QStringLiteral("ARQUIVO REJEITADO"));
    EXPECT_EQ(Filho<QLabel>(janela, "Label15")->text(),
              QStringLiteral("- Código do Convênio do arquivo:  3 - Convênio 76/03"));
    // Option1 is checked when the window opens.
    EXPECT_TRUE(Filho<QRadioButton>(janela, "Option1")->isChecked());
    EXPECT_TRUE(Filho<BotaoComando>(janela, "Command1")->isEnabled());
    EXPECT_TRUE(Filho<BotaoComando>(janela, "Command2")->isEnabled());
    EXPECT_FALSE(Filho<BotaoComando>(janela, "Command3")->isEnabled());
    EXPECT_TRUE(Filho<BotaoComando>(janela, "Command5")->isEnabled()); // a period of 2005
}

// Command1 shows the summary; Command2 shows the critique report picked by the option buttons (2
// rejections, 3 warnings, 1 all); the window is disabled while each report is shown and enabled
// after.
TEST_F(ResultadosTest, ReportButtonsShowTheirReportWithTheWindowDisabled) {
    GravaLog(3);
    // Capturing the window by reference works because the callback only runs on the clicks after
    // construction.
    JanelaResultados janela(sessao, nullptr, [this, &janela](Sessao& s) {
        mostrados.push_back(s.relatorio);
        janela_habilitada.push_back(janela.isEnabled());
    });
    Filho<BotaoComando>(janela, "Command1")->click();
    Filho<QRadioButton>(janela, "Option2")->setChecked(true);
    Filho<BotaoComando>(janela, "Command2")->click();
    Filho<QRadioButton>(janela, "Option3")->setChecked(true);
    Filho<BotaoComando>(janela, "Command2")->click();
    Filho<QRadioButton>(janela, "Option1")->setChecked(true);
    Filho<BotaoComando>(janela, "Command2")->click();

    ASSERT_EQ(mostrados.size(), 4u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::RESUMO);
    EXPECT_EQ(mostrados[1].tipo, TipoRelatorio::CRITICAS_REJEICOES);
    EXPECT_EQ(mostrados[2].tipo, TipoRelatorio::CRITICAS_ADVERTENCIAS);
    EXPECT_EQ(mostrados[3].tipo, TipoRelatorio::CRITICAS);
    EXPECT_EQ(janela_habilitada, std::vector<bool>(4, false));
    EXPECT_TRUE(janela.isEnabled());
}

// Seven-digit totals outgrow the six-digit padding; each label must still fit its text and keep
// its colon in line with the others.
TEST_F(ResultadosTest, SevenDigitTotalsKeepTheirColonsAlignedAndFit) {
    sessao.dados.contagem.Valor(Contador::LIDOS, 21) = 2000000;
    // 2000000 read, less 1 rejected and 40 warned, leaves 1999959 accepted.
    sessao.dados.contagem.Valor(Contador::ACEITOS, 21) = 1999959;
    JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
    std::vector<double> dois_pontos;
    for (const char* nome : {"Label8", "Label9", "Label10", "Label11"}) {
        auto* rotulo = Filho<QLabel>(janela, nome);
        EXPECT_TRUE(LegendaCabe(*rotulo)) << nome;
        const QString texto = rotulo->text();
        // The colon's x is the label's left edge plus the width of the text before its last colon.
        dois_pontos.push_back(
            rotulo->x() +
            QFontMetricsF(rotulo->font()).horizontalAdvance(texto.left(texto.lastIndexOf(QLatin1Char(':')))));
    }
    EXPECT_EQ(Filho<QLabel>(janela, "Label11")->text().right(10), QStringLiteral(" : 2000000"));
    for (const double x : dois_pontos)
        EXPECT_NEAR(x, dois_pontos.front(), 4); // within a dot of the leaders
}

// The window has a fixed size and offers neither a maximise nor a minimise button.
TEST_F(ResultadosTest, FixedSizeWithoutMaximiseButton) {
    JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
}

} // namespace quivelar
