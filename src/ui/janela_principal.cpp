/*
 * Lays out the fixed-size main window from twip geometry and connects its seven command buttons to
 * actions that share one Sessao. Every action runs through ExecutaComando. It refuses to start
 * while another action runs, disables the content, shows any exception in a message box and puts
 * progress back to idle. Closing is refused while an action runs. InteracaoJanela routes the
 * core's messages and choosers to the Dialogos given. The results and report callbacks default to
 * MostraResultados and MostraVisualizador when empty.
 */
#include "ui/janela_principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QUrl>
#include <system_error>

#include "app/arquivos_relatorio.h"
#include "app/configuracao.h"
#include "app/escolha_arquivo.h"
#include "app/recibo_midia.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "reports/formato.h"
#include "transmission/cliente_libssh.h"
#include "transmission/protocolo.h"
#include "transmission/teste_conexao.h"
#include "transmission/transmite_midia.h"
#include "ui/controles.h"
#include "ui/janela_ajuda.h"
#include "ui/resultados.h"
#include "ui/texto_qt.h"
#include "ui/twips.h"
#include "ui/visualizador.h"

namespace quivelar {

namespace {

// The window's client area, in twips.
constexpr int kLarguraJanela = 8430;
constexpr int kAlturaJanela = 4815;

// The style hint lets Qt pick a like font when the named family is not installed.
QFont Fonte(const char* familia, QFont::StyleHint estilo, double pontos, bool negrito = false) {
    QFont fonte{QString::fromLatin1(familia)};
    fonte.setStyleHint(estilo);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

QFont FonteCourier(bool negrito = false) {
    return Fonte("Liberation Mono", QFont::Monospace, 9.75, negrito);
}
QFont FonteSans(double pontos, bool negrito = false) {
    return Fonte("Liberation Sans", QFont::SansSerif, pontos, negrito);
}

// WindowText is the palette role a label paints its text with.
void PintaDeAzul(QLabel& rotulo) {
    QPalette paleta = rotulo.palette();
    paleta.setColor(QPalette::WindowText, Qt::blue);
    rotulo.setPalette(paleta);
}

} // namespace

// `interacao_` takes `*painel_` and `sessao_` takes `interacao_`, so each must already be built
// when the next one is constructed.
JanelaPrincipal::JanelaPrincipal(Relogio& relogio, Dialogos& dialogos,
                                 const std::filesystem::path& pasta_programa, QString pagina,
                                 MostraResultadosValidacao mostra_resultados,
                                 MostraRelatorioAberto mostra_relatorio)
    : conteudo_(new QWidget(this)), painel_(new PainelProgresso(this)), interacao_(dialogos, *painel_),
      sessao_(interacao_, relogio, pasta_programa), pagina_(std::move(pagina)),
      mostra_resultados_(mostra_resultados ? std::move(mostra_resultados) : MostraResultados),
      mostra_relatorio_(mostra_relatorio ? std::move(mostra_relatorio) : MostraVisualizador) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("QUIVELAR (versão 5.2 de 21/08/2006)  -  principal"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QRect cliente = RetanguloTwips(*this, 0, 0, kLarguraJanela, kAlturaJanela);
    // A fixed size: the twip layout below is placed for this one client area.
    setFixedSize(cliente.size());
    conteudo_->setGeometry(cliente);
    CriaControles();
    painel_->setFont(FonteSans(8.25));
    painel_->Dispoe(120, 4080);
    sessao_.progresso.Processando(0, Processo::OCIOSO);
    // The last text file chosen is read from the configuration; closeEvent writes it back.
    sessao_.ultimo_arquivo_texto = LeConfiguracao(sessao_.pastas.programa);
    // The filter is a child of this window, so it goes away with the window, yet it sees key
    // presses of every window of the application.
    qApp->installEventFilter(new AtalhoAjuda(this));
}

void JanelaPrincipal::CriaControles() {
    auto posiciona = [this](QWidget* controle, const char* nome, int x, int y, int largura, int altura) {
        controle->setObjectName(QString::fromLatin1(nome));
        controle->setGeometry(RetanguloTwips(*this, x, y, largura, altura));
    };
    // Three sunken panels: the text area on the left, the command column, and the box under the
    // commands.
    for (auto [nome, x, y, largura, altura] :
         {std::tuple{"Shape2", 120, 120, 5175, 3900}, std::tuple{"Label1", 5400, 120, 2895, 3735},
          std::tuple{"Label3", 5400, 3960, 2895, 615}}) {
        auto* moldura = new QFrame(conteudo_);
        moldura->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        posiciona(moldura, nome, x, y, largura, altura);
    }

    auto rotulo = [&](QLabel* r, const char* nome, int x, int y, int largura, int altura, const QFont& fonte,
                      Qt::Alignment alinhamento, bool quebra_linhas = true) {
        r->setFont(fonte);
        r->setAlignment(alinhamento);
        r->setWordWrap(quebra_linhas);
        posiciona(r, nome, x, y, largura, altura);
        // The font is fitted after the geometry is set, because the fit is measured against the
        // label's size.
        AjustaFonte(*r);
    };
    auto* titulo = new QLabel(QStringList{QStringLiteral("E S T A D O   D O    T A R V E N A"),
                                          QStringLiteral("SECRETARIA DE ESTADO DA FAZENDA"),
                                          QStringLiteral("COORDENADORIA DA RECEITA ESTADUAL"),
                                          QStringLiteral("GERÊNCIA DE INFORMAÇÕES FISCAIS")}
                                  .join(u'\n'),
                              conteudo_);
    rotulo(titulo, "LabelTitulo", 600, 240, 4095, 855, FonteCourier(), Qt::AlignHCenter | Qt::AlignTop,
           false);
    rotulo(
        new QLabel(QStringLiteral("Programa para validação e\\ou entrega de arquivos do Anexo VI do RICMS-TV "
                                  "(convênio 57/95) para o Estado do Tarvena."),
                   conteudo_),
        "LabelNomePro", 240, 1080, 4815, 975, FonteCourier(true), Qt::AlignHCenter | Qt::AlignTop);

    QFont sublinhada = FonteSans(8.25);
    sublinhada.setUnderline(true);
    auto* pagina = new RotuloClicavel(
        QStringLiteral("visite na internet a página do programa validador Quivelar"), conteudo_);
    PintaDeAzul(*pagina);
    rotulo(pagina, "Label4", 240, 2040, 4695, 255, sublinhada, Qt::AlignLeft | Qt::AlignTop);
    // A click on the link opens `pagina_`, or does nothing when no page was given.
    connect(pagina, &RotuloClicavel::Clicado, this, &JanelaPrincipal::AbrePaginaPrograma);

    auto* suporte =
        new QLabel(QStringLiteral("Dúvidas sobre o programa: plantão fiscal da Secretaria de Estado da "
                                  "Fazenda do Tarvena, atendimento ao contribuinte."),
                   conteudo_);
    suporte->setCursor(Qt::PointingHandCursor);
    PintaDeAzul(*suporte);
    rotulo(suporte, "Label7", 240, 2400, 4785, 615, FonteSans(8.25), Qt::AlignLeft | Qt::AlignTop);

    rotulo(new QLabel(
               QStringLiteral("OBS: esta versão suporta cinco tipos de layout: os definidos pelos convênios "
                              "31/99, 69/02, 142/02, 76/03 e 20/04 (consulte o 'Ajuda'). A transmissão de "
                              "mídias geradas através do Sintegra versão 4 e superiores devem ser feitas "
                              "através do TED."),
               conteudo_),
           "Label2", 240, 3100, 4815, 855, FonteSans(8.25), Qt::AlignHCenter | Qt::AlignTop);

    // Stacked commands meet edge to edge. The "&" of a caption marks its Alt shortcut.
    struct Comando {
        const char* nome;
        QString legenda;
        int x, y, largura, altura;
        bool negrito;
    };
    const Comando comandos[] = {
        {"Command1", QStringLiteral("&Validar Arquivo Texto e Gerar Midia do Quivelar"), 5520, 240, 2655, 600,
         false},
        {"Command2", QStringLiteral("&Transmitir Midia do Quivelar via Internet"), 5520, 840, 2655, 600,
         false},
        {"Command5", QStringLiteral("Visualizar &Recibo de  Midia"), 5520, 1440, 2655, 480, false},
        {"Command3", QStringLiteral("Visualizar &Arquivo Relatorio"), 5520, 1920, 2655, 495, false},
        {"Command7", QStringLiteral("Teste sua &conexão e verifique se esta versão é a mais recente"), 5520,
         2880, 2655, 855, false},
        {"Command18", QStringLiteral("Aj&uda"), 5520, 4080, 1215, 375, true},
        {"Command19", QStringLiteral("&Encerrar"), 6840, 4080, 1335, 375, true},
    };
    for (const auto& c : comandos) {
        auto* botao = new BotaoComando(c.legenda, conteudo_);
        botao->setFont(FonteSans(9.75, c.negrito));
        posiciona(botao, c.nome, c.x, c.y, c.largura, c.altura);
        // As with the labels, the font is fitted after the button has its size.
        AjustaFonte(*botao);
    }
    auto botao = [this](const char* nome) {
        // Buttons are found by the object names set in `posiciona`, so the names connected below
        // must match those in `comandos`.
        return conteudo_->findChild<BotaoComando*>(QString::fromLatin1(nome));
    };
    connect(botao("Command1"), &QPushButton::clicked, this, &JanelaPrincipal::ValidaArquivoEscolhido);
    connect(botao("Command2"), &QPushButton::clicked, this, &JanelaPrincipal::TransmiteMidiaEscolhida);
    connect(botao("Command5"), &QPushButton::clicked, this, &JanelaPrincipal::VisualizaReciboMidia);
    connect(botao("Command3"), &QPushButton::clicked, this, &JanelaPrincipal::VisualizaArquivoRelatorio);
    connect(botao("Command18"), &QPushButton::clicked, this, &JanelaPrincipal::AbreAjuda);
    connect(botao("Command7"), &QPushButton::clicked, this, &JanelaPrincipal::TestaConexao);
    connect(botao("Command19"), &QPushButton::clicked, this, &QWidget::close);
}

void JanelaPrincipal::ExecutaComando(const std::function<void()>& comando) {
    // ProcessaEventos can deliver another click while a command runs; this flag drops that click
    // instead of nesting a second command.
    if (ocupada_) return;
    ocupada_ = true;
    // Disabling the content keeps every control from taking clicks, even though events are still
    // processed during the command.
    conteudo_->setEnabled(false);
    try {
        comando();
    } catch (const std::exception& erro) {
        // The code of a std::system_error is reported; any other exception is reported with code
        // 0.
        const auto* sistema = dynamic_cast<const std::system_error*>(&erro);
        MostraErroInesperado(interacao_, sistema ? sistema->code().value() : 0, Utf8ParaCp1252(erro.what()));
    }
    conteudo_->setEnabled(true);
    ocupada_ = false;
    // Progress returns to idle after every command, including one that failed.
    sessao_.progresso.Processando(0, Processo::OCIOSO);
}

void JanelaPrincipal::ValidaArquivoEscolhido() {
    ExecutaComando([this] {
        const auto arquivo = EscolheArquivoTexto(sessao_);
        // A cancelled choice or a failed validation ends the command quietly.
        if (arquivo.empty() || !ValidaArquivoTexto(sessao_, arquivo)) return;
        // The results display returns the media to transmit, or an empty path when there is none.
        const auto midia = mostra_resultados_(sessao_, this);
        if (midia.empty()) return;
        // Progress goes back to idle between validation and transmission.
        sessao_.progresso.Processando(0, Processo::OCIOSO);
        Transmite(midia);
    });
}

void JanelaPrincipal::TransmiteMidiaEscolhida() {
    ExecutaComando([this] {
        const auto midia = EscolheMidia(sessao_);
        if (!midia.empty()) Transmite(midia);
    });
}

void JanelaPrincipal::Transmite(const std::filesystem::path& midia) {
    ClienteLibssh cliente;
    // The SSH client lives only for this one transmission.
    const MeiosTransmissao meios{cliente, AmbienteProcesso, PerguntaPorMensagem(interacao_),
                                 [this](Sessao& s) { mostra_relatorio_(s, this); }, SorteiaInstancia()};
    (void)TransmiteMidia(sessao_, meios, midia);
}

void JanelaPrincipal::TestaConexao() {
    ExecutaComando([this] {
        ClienteLibssh cliente;
        (void)ConsVersao(cliente, sessao_.pastas, AmbienteProcesso, interacao_);
    });
}

void JanelaPrincipal::VisualizaReciboMidia() {
    ExecutaComando([this] {
        const auto midia = EscolheMidia(sessao_);
        if (midia.empty()) return;
        (void)AbreReciboMidia(sessao_, midia, [this](Sessao& s) { mostra_relatorio_(s, this); });
    });
}

void JanelaPrincipal::VisualizaArquivoRelatorio() {
    ExecutaComando([this] {
        const auto arquivo = EscolheRelatorio(sessao_);
        if (arquivo.empty()) return;
        AbreRelatorio(sessao_, arquivo, [this](Sessao& s) { mostra_relatorio_(s, this); });
    });
}

void JanelaPrincipal::AbreArquivo(const std::filesystem::path& arquivo) {
    // `arquivo` is captured by reference; ExecutaComando runs the lambda at once, so the reference
    // holds for the whole call.
    ExecutaComando([this, &arquivo] {
        if (!ArquivoEscolhidoLegivel(interacao_, arquivo)) return;
        const auto mostra = [this](Sessao& s) { mostra_relatorio_(s, this); };
        // The extension is compared in lower case, so "RECIBO.AMD" opens as a media receipt; any
        // other file is opened as a report.
        if (MinusculasCp1252(arquivo.extension().string()) == ".amd")
            (void)AbreReciboMidia(sessao_, arquivo, mostra);
        else
            AbreRelatorio(sessao_, arquivo, mostra);
    });
}

void JanelaPrincipal::AbreAjuda() {
    quivelar::AbreAjuda(*this);
}

void JanelaPrincipal::AbrePaginaPrograma() {
    if (pagina_.isEmpty()) return;
    (void)QDesktopServices::openUrl(QUrl::fromUserInput(pagina_)); // a failure is ignored
}

void JanelaPrincipal::closeEvent(QCloseEvent* evento) {
    // Closing while a command runs is refused, so the session is not torn down in the middle of
    // the command.
    if (ocupada_) {
        evento->ignore();
        return;
    }
    // The last text file is saved before the help windows owned by this window are closed.
    GravaConfiguracao(sessao_.pastas.programa, sessao_.ultimo_arquivo_texto);
    for (auto* ajuda : findChildren<JanelaAjuda*>(QString(), Qt::FindDirectChildrenOnly))
        ajuda->close();
    evento->accept();
}

} // namespace quivelar
