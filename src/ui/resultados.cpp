/*
 * Builds the modal results dialog of the session's last validation. MontaResultados supplies the
 * texts, which are laid out in twips as labels, a group of report options and a row of command
 * buttons. Each button runs through ExecutaComando, which disables the dialog and reports
 * unexpected exceptions through the session's interaction. Reports are shown through mostra_,
 * which defaults to the viewer. GeraMidia makes a media using the dialog's own progress display
 * and closes the dialog when a path comes back. MostraResultados runs the dialog and returns that
 * path to the caller.
 */
#include "ui/resultados.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

#include "app/cria_midia.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "reports/resultados.h"
#include "ui/janela_ajuda.h"
#include "ui/texto_qt.h"
#include "ui/twips.h"
#include "ui/visualizador.h"

namespace quivelar {

namespace {

constexpr int kLarguraJanela = 8295;
constexpr int kAlturaJanela = 4815;

QFont FonteSans(double pontos, bool negrito = false) {
    QFont fonte{QStringLiteral("Liberation Sans")};
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

} // namespace

JanelaResultados::JanelaResultados(Sessao& sessao, QWidget* pai, MostraRelatorio mostra)
    : QDialog(pai), sessao_(sessao), mostra_(std::move(mostra)) {
    // With no function given, reports open in the viewer with this dialog as parent.
    if (!mostra_) mostra_ = [this](Sessao& s) { MostraVisualizador(s, this); };
    setObjectName(QStringLiteral("Form4"));
    // Only a title, a system menu and a close button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(RetanguloTwips(*this, 0, 0, kLarguraJanela, kAlturaJanela).size());
    CriaControles();
}

void JanelaResultados::CriaControles() {
    // The content texts are Windows-1252 and are converted at each label.
    const ConteudoResultados conteudo = MontaResultados(sessao_.dados, sessao_.nome_midia);
    setWindowTitle(QStringDeCp1252(conteudo.titulo));

    auto rotulo = [this](const char* nome, const std::string& texto, int x, int y, int largura, int altura) {
        auto* r = new QLabel(QStringDeCp1252(texto), this);
        r->setObjectName(QString::fromLatin1(nome));
        r->setFont(FonteSans(8.25));
        r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r->setGeometry(RetanguloTwips(*this, x, y, largura, altura));
        // AjustaFonte may change the label's font size; the totals below read that size back.
        AjustaFonte(*r);
        return r;
    };
    struct Linha {
        const char* nome;
        // A reference is enough, since conteudo outlives both tables built from it.
        const std::string& texto;
    };
    const Linha dados_arquivo[] = {
        {"Label1", conteudo.arquivo}, {"Label2", conteudo.razao_social},       {"Label3", conteudo.municipio},
        {"Label4", conteudo.uf},      {"Label5", conteudo.inscricao_estadual}, {"Label6", conteudo.cnpj},
        {"Label7", conteudo.periodo}, {"Label15", conteudo.convenio}};
    // Eight rows of 240 twips from 120 end at 2040, just above the verdict at 2115.
    int y = 120;
    for (const auto& [nome, texto] : dados_arquivo) {
        rotulo(nome, texto, 120, y, 8055, 240);
        y += 240;
    }

    auto* veredito = rotulo("Label12", conteudo.texto_veredito, 120, 2115, 8055, 390);
    // This font replaces the one rotulo fitted, so the verdict keeps 12 points bold.
    veredito->setFont(FonteSans(12, true));
    veredito->setAlignment(Qt::AlignCenter);
    veredito->setFrameStyle(QFrame::Box | QFrame::Plain);

    const Linha totais[] = {{"Label8", conteudo.totais_ok},
                            {"Label9", conteudo.totais_rejeicao},
                            {"Label10", conteudo.totais_advertencia},
                            {"Label11", conteudo.totais_arquivo}};
    // The totals shrink together, so that their colons stay one under another however long their numbers.
    y = 2640;
    // The smallest fitted size wins. Sizes 8.25, 7.5, 8.25 and 8, for example, give all four
    // labels 7.5.
    double pontos = 0;
    std::vector<QLabel*> rotulos_totais;
    for (const auto& [nome, texto] : totais) {
        rotulos_totais.push_back(rotulo(nome, texto, 120, y, 5175, 240));
        const double tamanho = rotulos_totais.back()->font().pointSizeF();
        // The first label seeds the minimum, since pontos starts at 0.
        pontos = rotulos_totais.size() == 1 ? tamanho : std::min(pontos, tamanho);
        y += 240;
    }
    for (QLabel* r : rotulos_totais)
        r->setFont(FonteSans(pontos));

    auto* selecao = new QGroupBox(this);
    selecao->setObjectName(QStringLiteral("Frame1"));
    selecao->setGeometry(RetanguloTwips(*this, 5400, 2580, 2775, 840));
    todas_ = new QRadioButton(QStringLiteral("Rejeições e Advert."), selecao);
    rejeicoes_ = new QRadioButton(QStringLiteral("apenas Rejeições"), selecao);
    advertencias_ = new QRadioButton(QStringLiteral("apenas Advertências"), selecao);
    todas_->setObjectName(QStringLiteral("Option1"));
    rejeicoes_->setObjectName(QStringLiteral("Option2"));
    advertencias_->setObjectName(QStringLiteral("Option3"));
    // Both rejections and warnings are selected by default.
    todas_->setChecked(true);
    auto* opcoes = new QVBoxLayout(selecao);
    opcoes->setContentsMargins(4, 2, 2, 2);
    opcoes->setSpacing(0);
    for (auto* opcao : {todas_, rejeicoes_, advertencias_}) {
        opcao->setFont(FonteSans(8.25));
        opcoes->addWidget(opcao);
    }

    struct Comando {
        const char* nome;
        QString legenda;
        int x, y, largura, altura;
    };
    const Comando comandos[] = {
        {"Command2", QStringLiteral("Relatório de Criticas"), 5400, 3480, 2775, 435},
        {"Command1", QStringLiteral("Resumo Validação"), 120, 4080, 1455, 495},
        {"Command4", QStringLiteral("Resumo CFOP"), 1620, 4080, 1335, 495},
        {"Command5", QStringLiteral("Resumo GIA"), 3000, 4080, 1335, 495},
        {"Command3", QStringLiteral("Gerar Arquivo/Midia"), 4380, 4080, 1575, 495},
        {"Command18", QStringLiteral("Ajuda"), 6000, 4080, 1035, 495},
        {"Command19", QStringLiteral("Fechar"), 7080, 4080, 1095, 495},
    };
    for (const auto& c : comandos) {
        auto* botao = new BotaoComando(c.legenda, this);
        botao->setObjectName(QString::fromLatin1(c.nome));
        botao->setFont(FonteSans(8.25, true));
        botao->setGeometry(RetanguloTwips(*this, c.x, c.y, c.largura, c.altura));
        AjustaFonte(*botao);
    }
    // Buttons are found again by their object names, which are distinct in the table above.
    auto botao = [this](const char* nome) { return findChild<BotaoComando*>(QString::fromLatin1(nome)); };
    connect(botao("Command1"), &QPushButton::clicked, this, &JanelaResultados::ResumoValidacao);
    connect(botao("Command2"), &QPushButton::clicked, this, &JanelaResultados::RelatorioCriticas);
    connect(botao("Command4"), &QPushButton::clicked, this, &JanelaResultados::ResumoCFOP);
    connect(botao("Command5"), &QPushButton::clicked, this, &JanelaResultados::ResumoGIA);
    connect(botao("Command3"), &QPushButton::clicked, this, &JanelaResultados::GeraMidia);
    connect(botao("Command18"), &QPushButton::clicked, this, [this] { AbreAjuda(*this); });
    connect(botao("Command19"), &QPushButton::clicked, this, &QDialog::accept);
    // The GIA summary and the media creation stay disabled when the content says they are not
    // available.
    botao("Command5")->setEnabled(conteudo.gia_disponivel);
    botao("Command3")->setEnabled(conteudo.midia_disponivel);

    // Over the lower totals, which it covers only while a media is made.
    progresso_ = new PainelProgresso(this);
    progresso_->setFont(FonteSans(8.25));
    progresso_->Dispoe(120, 3450);
}

void JanelaResultados::ExecutaComando(const std::function<void()>& comando) {
    // Disabling the whole dialog blocks a second command while one runs; it is enabled again even
    // after a caught exception.
    setEnabled(false);
    try {
        comando();
    } catch (const std::exception& erro) {
        MostraErroInesperado(sessao_.interacao, 0, Utf8ParaCp1252(erro.what()));
    }
    setEnabled(true);
}

void JanelaResultados::ResumoValidacao() {
    ExecutaComando([this] { MostraResumo(sessao_, mostra_); });
}

void JanelaResultados::RelatorioCriticas() {
    // Radio buttons map to 1 for both kinds, 2 for rejections only and 3 for warnings only.
    const int escolha = advertencias_->isChecked() ? 3 : rejeicoes_->isChecked() ? 2 : 1;
    ExecutaComando([this, escolha] { PreparaRelatorio(sessao_, escolha, mostra_); });
}

void JanelaResultados::ResumoCFOP() {
    ExecutaComando([this] { PreparaRelatorio(sessao_, 6, mostra_); });
}

void JanelaResultados::GeraMidia() {
    ExecutaComando([this] { midia_transmitir_ = CriaMidia(sessao_, *progresso_); });
    // The dialog closes only when CriaMidia returned a path, so the caller can transmit it.
    if (!midia_transmitir_.empty()) accept();
}

void JanelaResultados::ResumoGIA() {
    ExecutaComando([this] { PreparaRelatorio(sessao_, 7, mostra_); });
}

std::filesystem::path MostraResultados(Sessao& sessao, QWidget* pai) {
    // The dialog lives on the stack, so exec blocks until it is closed and its path is read before
    // it is destroyed.
    JanelaResultados janela(sessao, pai);
    janela.exec();
    return janela.MidiaATransmitir();
}

} // namespace quivelar
