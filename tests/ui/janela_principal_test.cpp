/*
 * Exercises the main window end to end with a fixed clock, scripted dialogs, and temporary program
 * and data folders. The fixture opens a shown window per test. Its results callback records the
 * session, checks the window is the parent, runs an optional hook and returns a media path. Valida
 * queues a file in the dialog script and clicks Command1. The dialog hook ao_abrir and the results
 * hook let a test look at the window while work is still under way. The tests cover captions and
 * layout, refusals, disabling during validation, the settings file, the progress panel, help and
 * the page link.
 */
#include "ui/janela_principal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "app/pastas.h"
#include "app/relatorios.h"
#include "base/arquivo.h"
#include "cli/executa.h"
#include "support/construtor_registro.h"
#include "support/pasta_temporaria.h"
#include "ui/controles.h"
#include "ui/dialogos_roteirizados.h"
#include "ui/janela_ajuda.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// Receives the addresses the window asks the desktop to open.
class ReceptorEnderecos final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> abertos;

public slots:
    // Must be a slot: QDesktopServices::setUrlHandler calls it by the name "Abre". That is why the
    // class is a Q_OBJECT and the file includes its .moc at the end.
    void Abre(const QUrl& endereco) { abertos << endereco; }
};

class JanelaPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { janela = Abre(); }
    void TearDown() override {
        // Guarded because janela may have been replaced or left null. Closing happens before the
        // unique_ptr destroys the window.
        if (janela) janela->close();
    }

    // pagina is the program's web page behind Label4. When it is empty, clicking the link opens
    // nothing (see LinkOpensTheProgramsPageWhenOneIsSet).
    std::unique_ptr<JanelaPrincipal> Abre(const QString& pagina = {}) {
        auto nova = std::make_unique<JanelaPrincipal>(relogio, dialogos, programa.Caminho(), pagina,
                                                      [this](Sessao& sessao, QWidget* pai) {
                                                          resultados.push_back(&sessao);
                                                          // Compared when results are shown, not at
                                                          // construction. By then janela holds this window,
                                                          // even when Abre's result is assigned to janela
                                                          // after the call.
                                                          EXPECT_EQ(pai, janela.get());
                                                          if (ao_mostrar_resultados) ao_mostrar_resultados();
                                                          return midia_a_transmitir;
                                                      });
        nova->show();
        return nova;
    }

    template <class Controle = QWidget> Controle* Filho(const char* nome) {
        // When no child has that name, a failure naming it is recorded, and null is still
        // returned.
        auto* controle = janela->findChild<Controle*>(QString::fromLatin1(nome));
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }

    // Clicks Command1 with `arquivo` as the file chosen.
    void Valida(const std::filesystem::path& arquivo) {
        // The scripted dialog hands out queued files in order, so the file request made by the
        // click receives this path.
        dialogos.roteiro.arquivos.push_back(arquivo);
        QTest::mouseClick(Filho<QPushButton>("Command1"), Qt::LeftButton);
    }

    // The Processando of the window's session, the clock moved to a new second first.
    void Processando(int porcentagem, bool mesmo_segundo = false) {
        // The panel redraws at most once per clock second, so the fixed clock is moved to a new
        // second first. The modulo keeps it a valid second: 59 becomes 0, which still differs.
        if (!mesmo_segundo) relogio.agora.segundo = (relogio.agora.segundo + 1) % 60;
        janela->SessaoPrograma().progresso.Processando(porcentagem, Processo::VALIDACAO);
    }

    [[nodiscard]] std::vector<teste::MensagemMostrada>& Mensagens() { return dialogos.roteiro.mensagens; }

    teste::PastaTemporaria programa;
    teste::PastaTemporaria dados;
    teste::RelogioFixo relogio;
    teste::DialogosRoteirizados dialogos;
    std::unique_ptr<JanelaPrincipal> janela;
    // The sessions whose results were shown, and what to do while they are.
    std::vector<Sessao*> resultados;
    std::function<void()> ao_mostrar_resultados;
    // What the results window answers: the media made there to transmit now.
    std::filesystem::path midia_a_transmitir;
};

std::string ArquivoValido() {
    // Three CRLF-ended records, 10, 11 and 90, which the tests use as a file that validates and
    // reaches the results window.
    return teste::ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)});
}

std::string Configuracao(const std::string& caminho) {
    std::string conteudo = "52 " + caminho;
    // A settings file is "52 " plus the path, padded with spaces to exactly 503 bytes. For
    // example, "/tmp/p" gives 9 characters plus 494 spaces. resize would also cut a longer path to
    // 503.
    conteudo.resize(503, ' ');
    return conteudo;
}

} // namespace

TEST_F(JanelaPrincipalTest, CaptionsAtStart) {
    EXPECT_EQ(janela->windowTitle(), "QUIVELAR (versão 5.2 de 21/08/2006)  -  principal");
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Filho<QLabel>("LabelTitulo")->text().startsWith("E S T A D O   D O    T A R V E N A\n"));
    // Three newlines: the title label spans four lines.
    EXPECT_EQ(Filho<QLabel>("LabelTitulo")->text().count(u'\n'), 3);
    EXPECT_EQ(
        Filho<QLabel>("LabelNomePro")->text(),
        "Programa para validação e\\ou entrega de arquivos do Anexo VI do RICMS-TV (convênio 57/95) para o "
        "Estado do Tarvena.");
    EXPECT_EQ(Filho<QLabel>("Label4")->text(), "visite na internet a página do programa validador Quivelar");
    EXPECT_EQ(
        Filho<QLabel>("Label2")->text(),
        "OBS: esta versão suporta cinco tipos de layout: os definidos pelos convênios 31/99, 69/02, 142/02, "
        "76/03 e 20/04 (consulte o 'Ajuda'). A transmissão de mídias geradas através do Sintegra versão 4 e "
        "superiores devem ser feitas através do TED.");
    struct Comando {
        const char* nome;
        const char* legenda;
        bool habilitado;
    };
    for (const auto& c :
         {Comando{"Command1", "&Validar Arquivo Texto e Gerar Midia do Quivelar", true},
          {"Command2", "&Transmitir Midia do Quivelar via Internet", true},
          {"Command5", "Visualizar &Recibo de  Midia", true},
          {"Command3", "Visualizar &Arquivo Relatorio", true},
          {"Command7", "Teste sua &conexão e verifique se esta versão é a mais recente", true},
          {"Command18", "Aj&uda", true},
          {"Command19", "&Encerrar", true}}) {
        auto* botao = Filho<QPushButton>(c.nome);
        EXPECT_EQ(botao->text(), QString::fromUtf8(c.legenda)); // "&": the letter of the Alt shortcut
        // The shortcut letter is the one after the first "&", upper-cased. "&Validar…" gives
        // Alt+V, "Aj&uda" gives Alt+U, and "Teste sua &conexão…" gives Alt+C.
        const auto letra = QString::fromUtf8(c.legenda).section(u'&', 1).left(1).toUpper();
        EXPECT_EQ(botao->shortcut(), QKeySequence(QStringLiteral("Alt+") + letra)) << c.nome;
        EXPECT_EQ(botao->isEnabled(), c.habilitado) << c.nome;
    }
    EXPECT_FALSE(janela->Progresso().Ativo());
    EXPECT_FALSE(Filho<QLabel>("Label31")->isVisible());
}

TEST_F(JanelaPrincipalTest, EveryCaptionFitsAndNoCommandOverlapsAnother) {
    // Both rectangles are in the window's own coordinates, so each widget is mapped to the window
    // before the containment checks.
    const QRect cliente = janela->rect();
    QList<QRect> botoes;
    // Each command button must show its whole caption, lie inside the window, and not overlap any
    // earlier one. The count of 7 matches the commands checked in CaptionsAtStart.
    for (auto* botao : janela->findChildren<BotaoComando*>()) {
        EXPECT_TRUE(LegendaCabe(*botao)) << botao->objectName().toStdString();
        const QRect onde(botao->mapTo(janela.get(), QPoint(0, 0)), botao->size());
        EXPECT_TRUE(cliente.contains(onde)) << botao->objectName().toStdString();
        for (const QRect& outro : botoes)
            EXPECT_FALSE(onde.intersects(outro)) << botao->objectName().toStdString();
        botoes << onde;
    }
    EXPECT_EQ(botoes.size(), 7);
    for (auto* rotulo : janela->findChildren<QLabel*>()) {
        if (rotulo->objectName() == "Label31" || rotulo->objectName() == "Label32")
            continue; // elided or short
        EXPECT_TRUE(LegendaCabe(*rotulo)) << rotulo->objectName().toStdString();
        EXPECT_GE(rotulo->font().pointSizeF(), 7.0) << rotulo->objectName().toStdString(); // still readable
        EXPECT_TRUE(cliente.contains(QRect(rotulo->mapTo(janela.get(), QPoint(0, 0)), rotulo->size())));
    }
}

// Each case writes a file and validates it. It must get exactly one "Atenção" box with OK and the
// given lines, Command1 must be disabled while the box is open and enabled after it, and the
// window must not be busy. No case may reach the results window.
TEST_F(JanelaPrincipalTest, RefusalsOfTheValidationCommand) {
    const std::string atencao = "Atenção";
    const std::vector<std::string> invalido_tipo = {"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                                    "- O primeiro registro do arquivo deve ser do tipo 10.",
                                                    "- O arquivo não está de acordo com AnexoVI-RICMS/TV."};
    auto layout_desconhecido = [](const std::string& codigo) {
        return std::vector<std::string>{
            "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO",
            "",
            "   Não foi possivel identificar o tipo de layout utilizado no arquivo texto: ",
            "   - Código da Identificação do Convênio ('" + codigo + "') inválido (veja subitem",
            "     9.1.1 do AnexoVI-RICMS/TV).",
            "   - O campo deve conter '1', para layout definido pelo Convênio 31/99,",
            "     ou '2', para layout definido pelo Convênio 69/02 ou 142/02,",
            "     ou '3', para layout definido pelo Convênio 76/03."};
    };
    const std::vector<std::string> nome_invalido = {
        "VALIDAÇÃO CANCELADA - NOME DO ARQUIVO INVÁLIDO", "",
        "- O nome do arquivo não pode ter acentuação, caracteres especiais ou brancos."};
    struct Caso {
        std::string nome;
        std::string conteudo;
        std::vector<std::string> mensagem;
    };
    // The accented name is given as UTF-8 bytes. The last case shows that a tab in the convention
    // code is reported as a blank inside the quotes.
    const Caso casos[] = {
        {"mar\xC3\xA7o.txt", ArquivoValido(), nome_invalido},
        {"meu arquivo.txt", ArquivoValido(), nome_invalido},
        {"tipo11.txt", teste::ComCRLF({teste::Registro11(), teste::Registro10()}), invalido_tipo},
        {"codigo1.txt",
         teste::ComCRLF({teste::Registro10("20030101", "20030131", '1')}),
         {"VALIDAÇÃO CANCELADA - PERÍODO DE REFERÊNCIA INVÁLIDO PARA O CONVÊNIO", "",
          "   O período de referência não é válido para o código de identificação de estrutura do convênio.",
          "   - Informar código 2 ou superior no campo 10 do registro 10 para fatos geradores ocorridos a "
          "partir "
          "de 01/01/2003."}},
        {"codigo2.txt",
         teste::ComCRLF({teste::Registro10("20050401", "20050430", '2')}),
         {"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "", "   Tipo de layout utilizado no arquivo texto: ",
          "   - O Código da Identificação do Convênio deve ser '3'."}},
        {"codigo4.txt", teste::ComCRLF({teste::Registro10("20050301", "20050331", '4')}),
         layout_desconhecido("4")},
        {"branco.txt", teste::ComCRLF({teste::Registro10("20050301", "20050331", ' ')}),
         layout_desconhecido(" ")},
        {"tab.txt", teste::ComCRLF({teste::Registro10("20050301", "20050331", '\t')}),
         layout_desconhecido(" ")},
    };
    for (const auto& c : casos) {
        Mensagens().clear();
        bool desabilitada_na_mensagem = false;
        // The hook runs as the box would open, so it sees the window as it is during the message,
        // not after it.
        dialogos.ao_abrir = [&] { desabilitada_na_mensagem = !Filho<QPushButton>("Command1")->isEnabled(); };
        Valida(dados.Grava(c.nome, c.conteudo));
        ASSERT_EQ(Mensagens().size(), 1u) << c.nome;
        EXPECT_EQ(Mensagens()[0].titulo, atencao);
        EXPECT_EQ(Mensagens()[0].botoes, Botoes::OK);
        EXPECT_EQ(Mensagens()[0].linhas, c.mensagem) << c.nome;
        EXPECT_TRUE(desabilitada_na_mensagem) << c.nome;
        EXPECT_TRUE(Filho<QPushButton>("Command1")->isEnabled()) << c.nome;
        EXPECT_FALSE(janela->Ocupada());
    }
    EXPECT_TRUE(resultados.empty());
}

TEST_F(JanelaPrincipalTest, ChosenFileThatDoesNotExist) {
    // A path in the data folder that was never written.
    Valida(dados.Caminho() / "sumiu.txt");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].linhas,
              (std::vector<std::string>{"   ARQUIVO NÃO ENCONTRADO", "",
                                        "- Não foi possível localizar o arquivo", "  selecionado."}));
    Mensagens().clear();
    QTest::mouseClick(Filho<QPushButton>("Command1"), Qt::LeftButton); // cancelled: nothing to say
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_TRUE(Filho<QPushButton>("Command1")->isEnabled());
}

TEST_F(JanelaPrincipalTest, WindowIsDisabledWhileAFileIsValidated) {
    const auto arquivo = dados.Grava("marco.txt", ArquivoValido());
    std::vector<bool> habilitados;
    bool fechou_durante = true;
    // ao_abrir runs for file choices as well as messages. The four falses expected below mean it
    // ran exactly once, at the file choice, with the window already disabled, and that close was
    // refused there.
    dialogos.ao_abrir = [&] {
        for (const char* nome : {"Command1", "Command18", "Command19"})
            habilitados.push_back(Filho<QPushButton>(nome)->isEnabled());
        fechou_durante = janela->close();
    };
    ao_mostrar_resultados = [&] {
        habilitados.push_back(Filho<QPushButton>("Command1")->isEnabled());
        // The counts of the run are already in the session when the results window opens.
        EXPECT_EQ(janela->SessaoPrograma().dados.contagem.Valor(Contador::LIDOS, 21), 3);
    };
    Valida(arquivo);
    EXPECT_EQ(habilitados, (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(resultados.size(), 1u);
    EXPECT_EQ(resultados[0], &janela->SessaoPrograma());
    EXPECT_FALSE(fechou_durante);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(Mensagens().empty());
    // The caption of the run is kept after the panel hides.
    EXPECT_EQ(janela->Progresso().Legenda().toStdString(), "Validando " + arquivo.string() + " . . .");
    EXPECT_FALSE(janela->Progresso().Ativo()); // hidden again at the end
    EXPECT_TRUE(Filho<QPushButton>("Command1")->isEnabled());
}

TEST_F(JanelaPrincipalTest, ValidatedFileOpensTheResultsWindowOverTheMainWindow) {
    janela->close();
    // Built without a results callback, so the window opens its own results window.
    janela = std::make_unique<JanelaPrincipal>(relogio, dialogos, programa.Caminho(), QString());
    janela->show();
    QString vista;
    QTimer espera; // the validation processes events too: wait until a modal window is up
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Stopped first so that closing the modal cannot make the handler run again.
        espera.stop();
        vista = modal->objectName();
        EXPECT_EQ(modal->parentWidget(), janela.get());
        // Closing it lets the validation, and Valida with it, return.
        modal->close();
    });
    espera.start(10);
    Valida(dados.Grava("marco.txt", ArquivoValido()));
    EXPECT_EQ(vista, "Form4");
    EXPECT_TRUE(Filho<QPushButton>("Command1")->isEnabled());
}

TEST_F(JanelaPrincipalTest, ACommandLineRunBesideTheWindowKeepsToItsOwnFindings) {
    // The "5x" line gives the window's session critiques in program/Temp to compare against later.
    Valida(dados.Grava("marco.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), "5x"})));
    ASSERT_EQ(resultados.size(), 1u);
    Sessao& sessao = janela->SessaoPrograma();
    ASSERT_EQ(sessao.pastas.temp, programa.Caminho() / "Temp");
    const auto log = sessao.pastas.temp / kNomeLogCriticas;
    const auto criticas = LeCriticas(log);
    ASSERT_FALSE(criticas.empty());

    // Another file validated by the command line on the window's program folder prints what it prints alone.
    const auto outro =
        dados.Grava("outro.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), "7y", "8z"}));
    // The reference: the same file validated by the command line in a folder of its own.
    const auto sozinho = teste::ExecutaQuivelar({"validar", outro.string()}, dados.Caminho() / "sozinho");
    const auto saida = dados.Caminho() / "saida";
    // The second run is started on the window's program folder, with its own output folder.
    const auto ao_lado =
        teste::Espera(teste::IniciaQuivelar({"validar", outro.string()}, programa.Caminho(), saida));
    EXPECT_EQ(ao_lado.status, 2) << ao_lado.erro;
    EXPECT_EQ(ao_lado.saida, sozinho.saida);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saida), {}), 2); // its private folder is gone

    // The window's critique data are still its own, and its reports read them.
    EXPECT_NO_THROW(ConfereLogCriticas(log, sessao.dados.log_criticas));
    EXPECT_EQ(LeCriticas(log), criticas);
    // Preparing report 1 from the window's session must raise no message box.
    PreparaRelatorio(sessao, 1, [](Sessao&) {});
    EXPECT_TRUE(Mensagens().empty());
}

// The scripted dialogs outlive each window, so the file requests pile up across windows: the first
// click, then Valida, then the click after reopening make three.
TEST_F(JanelaPrincipalTest, SettingsFileWrittenAtTheEndAndReadAtTheNextStart) {
    const auto ini = programa.Caminho() / "quivelar.ini";
    EXPECT_EQ(LeArquivo(ini), Configuracao(programa.Caminho().string())); // created at the first start
    QTest::mouseClick(Filho<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogos.roteiro.pedidos_arquivo.size(), 1u);
    // With no file chosen yet, the first request opens in the user folder under the program
    // folder.
    EXPECT_EQ(dialogos.roteiro.pedidos_arquivo[0].pasta,
              PastaUsuario(programa.Caminho())); // nothing chosen yet

    const auto arquivo = dados.Grava("marco.txt", ArquivoValido());
    Valida(arquivo);
    QTest::mouseClick(Filho<QPushButton>("Command19"), Qt::LeftButton); // "Encerrar"
    EXPECT_FALSE(janela->isVisible());
    // Encerrar rewrites the settings file with the file just validated.
    EXPECT_EQ(LeArquivo(ini), Configuracao(arquivo.string()));

    // Replacing janela destroys the closed window; the new one reads the settings file written
    // above.
    janela = Abre();
    EXPECT_EQ(janela->SessaoPrograma().ultimo_arquivo_texto, arquivo.string());
    QTest::mouseClick(Filho<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogos.roteiro.pedidos_arquivo.size(), 3u);
    // After a restart, the file request opens in the folder of the last file validated.
    EXPECT_EQ(dialogos.roteiro.pedidos_arquivo[2].pasta, dados.Caminho());
}

TEST_F(JanelaPrincipalTest, DamagedSettingsFileIsReplacedAtStart) {
    janela->close();
    const auto ini = programa.Caminho() / "quivelar.ini";
    // A record far shorter than the 503 bytes a written settings file has. At start it is replaced
    // by the default, which points at the program folder.
    GravaArquivoAtomico(ini, "52 /lixo");
    janela = Abre();
    EXPECT_EQ(janela->SessaoPrograma().ultimo_arquivo_texto, programa.Caminho().string());
    EXPECT_EQ(LeArquivo(ini), Configuracao(programa.Caminho().string()));
}

TEST_F(JanelaPrincipalTest, ProgressSegmentsAreThreePercentEach) {
    auto& painel = janela->Progresso();
    // A segment is filled for each whole 3 percent: 99→33, 98→32, 2→0, 100→33, 50→16 (50/3 rounded
    // down). The falling values check that filled segments are also cleared.
    for (auto [porcentagem, feitos] : {std::pair{99, 33}, {98, 32}, {2, 0}, {100, 33}, {50, 16}}) {
        Processando(porcentagem);
        EXPECT_TRUE(painel.Ativo());
        EXPECT_EQ(painel.SegmentosFeitos(), feitos) << porcentagem;
        EXPECT_EQ(painel.Porcentagem(), QString::number(porcentagem) + "%");
        const QImage imagem = painel.grab().toImage();
        // Samples the first segment, the last filled one, the first empty one and the last one
        // (index 32). Indexes outside 0..32 are skipped, as -1 is when nothing is filled.
        for (int i : {0, feitos - 1, feitos, 32}) {
            if (i < 0 || i > 32) continue;
            const QColor cor = imagem.pixelColor(painel.RetanguloSegmento(i).center());
            // Filled segments are navy, 0x000080; every other sampled segment must not be.
            EXPECT_EQ(cor == QColor(0x00, 0x00, 0x80), i < feitos) << porcentagem << " segment " << i;
        }
    }
    // An idle process hides the panel.
    janela->SessaoPrograma().progresso.Processando(0, Processo::OCIOSO);
    EXPECT_FALSE(painel.Ativo());
    EXPECT_FALSE(Filho<QLabel>("Label32")->isVisible());
}

TEST_F(JanelaPrincipalTest, ProgressRedrawsOncePerClockSecondAndAlwaysAtTheEnd) {
    auto& painel = janela->Progresso();
    Processando(50);
    // In the same second, 60% is not drawn: the panel still shows 50% and 16 segments.
    Processando(60, true);
    EXPECT_EQ(painel.Porcentagem(), "50%");
    EXPECT_EQ(painel.SegmentosFeitos(), 16);
    // 100% is drawn even within the same second.
    Processando(100, true);
    EXPECT_EQ(painel.Porcentagem(), "100%");
    // In a new second, a lower value is drawn again.
    Processando(60);
    EXPECT_EQ(painel.Porcentagem(), "60%");
}

TEST_F(JanelaPrincipalTest, HelpOpensFromTheButtonAndFromF1) {
    auto ajuda_aberta = [&] {
        auto* ajuda = janela->findChild<JanelaAjuda*>();
        return ajuda && ajuda->isVisible() ? ajuda : nullptr;
    };
    QTest::mouseClick(Filho<QPushButton>("Command18"), Qt::LeftButton);
    auto* ajuda = ajuda_aberta();
    ASSERT_NE(ajuda, nullptr);
    const QString texto = ajuda->Navegador().toPlainText();
    for (const char* trecho : {"Validar Arquivo Texto e Gerar Midia do Quivelar", "Convênio 76/03",
                               "ARQUIVO ACEITO COM ADVERTÊNCIAS", "ARQUIVO REJEITADO", "Advertência (A)"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    ajuda->close();
    ASSERT_EQ(ajuda_aberta(), nullptr);

    janela->activateWindow();
    // F1 only reaches the window once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    QTest::keyClick(janela.get(), Qt::Key_F1);
    EXPECT_NE(ajuda_aberta(), nullptr);
}

TEST_F(JanelaPrincipalTest, F1OverAModalWindowOpensTheHelpBesideIt) {
    QDialog modal(janela.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    modal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    QTest::keyClick(&modal, Qt::Key_F1);
    // The help opens as a child of the modal window, not of the main window.
    auto* ajuda = modal.findChild<JanelaAjuda*>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    QTest::keyClick(ajuda, Qt::Key_F1); // F1 on the help itself opens no second one
    EXPECT_EQ(modal.findChildren<JanelaAjuda*>().size(), 1);
}

TEST_F(JanelaPrincipalTest, LinkOpensTheProgramsPageWhenOneIsSet) {
    ReceptorEnderecos receptor;
    QDesktopServices::setUrlHandler("https", &receptor, "Abre");
    QTest::mouseClick(Filho<QLabel>("Label4"), Qt::LeftButton);
    EXPECT_TRUE(receptor.abertos.isEmpty());

    janela = Abre("https://quivelar.exemplo.tv/");
    QTest::mouseClick(Filho<QLabel>("Label4"), Qt::LeftButton);
    // Unregistered before the asserts, so a failed ASSERT that returns early does not leave the
    // handler installed for later tests.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(receptor.abertos.size(), 1);
    EXPECT_EQ(receptor.abertos[0], QUrl("https://quivelar.exemplo.tv/"));
}

} // namespace quivelar

#include "janela_principal_test.moc"
