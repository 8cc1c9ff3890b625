#include "ui/visualizador.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "app/arquivos_relatorio.h"
#include "reports/formato.h"
#include "reports/pagina.h"
#include "ui/canvas_qt.h"
#include "ui/impressao.h"
#include "ui/janela_ajuda.h"
#include "ui/texto_qt.h"

namespace quivelar {

namespace {

constexpr double kTwipsPorPolegada = 1440;
constexpr double kTwipsPorColuna = 120;
constexpr double kTwipsPorLinha = 240;
constexpr double kZoomMaximo = 12;  // "+" refused from here up
constexpr double kZoomMinimo = 4.5; // "-" refused from here down

// The window's handlers go on after a failure: whatever failed is skipped.
template <class Acao> void IgnorandoErros(Acao&& acao) {
    try {
        acao();
    } catch (const std::exception&) {
    }
}

QFont FonteArial(double pontos, bool negrito = false, bool italico = false) {
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    return fonte;
}

} // namespace

TelaPagina::TelaPagina(Sessao& sessao, QWidget* pai) : QWidget(pai), sessao_(sessao) {
    setObjectName(QStringLiteral("tela"));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    DefineZoom(kZoomPadrao);
}

void TelaPagina::DefineZoom(double pontos) {
    escala_ = pontos / kZoomPadrao;
    const EstadoRelatorio& estado = sessao_.relatorio;
    const auto pixels = [&](double twips, int dpi) {
        return static_cast<int>(std::lround(twips * escala_ * dpi / kTwipsPorPolegada));
    };
    setFixedSize(pixels(estado.largura_pagina * kTwipsPorColuna, logicalDpiX()),
                 pixels(estado.altura_pagina * kTwipsPorLinha, logicalDpiY()));
    update();
}

void TelaPagina::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    CanvasQt canvas(pintor, escala_);
    canvas.Limpa();
    IgnorandoErros([&] { DesenhaPagina(canvas, sessao_.relatorio, sessao_.dados, 0); });
}

Visualizar::Visualizar(Sessao& sessao, QWidget* pai, EscolheImpressao escolhe_impressao)
    : QDialog(pai), sessao_(sessao), escolhe_impressao_(std::move(escolhe_impressao)),
      moldura_(new QScrollArea(this)), tela_(new TelaPagina(sessao, moldura_)) {
    if (!escolhe_impressao_) escolhe_impressao_ = DialogoImpressao;
    setObjectName(QStringLiteral("Visualizar"));
    setWindowTitle(QStringLiteral("QUIVELAR (") + QStringDeCp1252(kVersaoQuivelar) +
                   QStringLiteral(")  -  visualizar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    CriaControles();
    MostraPagina();
    setWindowState(windowState() | Qt::WindowMaximized);
}

Visualizar::~Visualizar() = default;

void Visualizar::CriaControles() {
    // Keys: PgUp/PgDn and Home/End turn the pages, Ctrl+plus/minus zoom, Ctrl+P prints; the arrow keys scroll
    // the page, which has the focus.
    auto botao = [this](const char* nome, const QString& legenda, auto acao,
                        const QKeySequence& atalho = {}) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        b->setShortcut(atalho);
        connect(b, &QPushButton::clicked, this, [this, acao] { IgnorandoErros([&] { (this->*acao)(); }); });
        return b;
    };
    auto rotulo = [this](const char* nome, const QString& texto) {
        auto* r = new QLabel(texto, this);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };

    auto* menor = botao("Command1", QStringLiteral("-"), &Visualizar::DiminuiZoom, QKeySequence::ZoomOut);
    auto* maior = botao("Command2", QStringLiteral("+"), &Visualizar::AumentaZoom, QKeySequence::ZoomIn);
    for (auto* b : {menor, maior}) {
        b->setFont(FonteArial(15.75, true, true));
        b->setFixedWidth(b->sizeHint().height());
    }

    indicador_ = new QLineEdit(this);
    indicador_->setObjectName(QStringLiteral("Text1"));
    indicador_->setEnabled(false);
    indicador_->setAlignment(Qt::AlignCenter);
    indicador_->setFont(FonteArial(9.75, true));
    indicador_->setFixedWidth(
        indicador_->fontMetrics().horizontalAdvance(QStringLiteral("000000 de 000000")));

    // Paging and zoom on one row, the commands on the next, so that both fit a narrow screen.
    auto* navegacao = new QHBoxLayout;
    navegacao->addWidget(rotulo("Label1", QStringLiteral("Zoom:")));
    navegacao->addWidget(menor);
    navegacao->addWidget(maior);
    navegacao->addSpacing(12);
    navegacao->addWidget(rotulo("Label2", QStringLiteral("Página atual:")));
    navegacao->addWidget(botao("Command3", QStringLiteral("<<"), &Visualizar::PrimeiraPagina, Qt::Key_Home));
    navegacao->addWidget(botao("Command4", QStringLiteral("<"), &Visualizar::PaginaAnterior, Qt::Key_PageUp));
    navegacao->addWidget(indicador_);
    navegacao->addWidget(
        botao("Command5", QStringLiteral(">"), &Visualizar::ProximaPagina, Qt::Key_PageDown));
    navegacao->addWidget(botao("Command6", QStringLiteral(">>"), &Visualizar::UltimaPagina, Qt::Key_End));
    navegacao->addStretch();

    auto* comandos = new QHBoxLayout;
    comandos->addWidget(
        botao("Command7", QStringLiteral("Imprimir Relatório"), &Visualizar::Imprime, QKeySequence::Print));
    auto* salvar = botao("Command9", QStringLiteral("Salvar em Arquivo"), &Visualizar::SalvaEmArquivo);
    salvar->setEnabled(PodeSalvarRelatorio(sessao_.relatorio.tipo));
    comandos->addWidget(salvar);
    auto* texto = botao("Command10", QStringLiteral("Salvar como Texto"), &Visualizar::SalvaComoTexto);
    texto->setEnabled(EhCriticas(sessao_.relatorio.tipo));
    comandos->addWidget(texto);
    comandos->addStretch();
    comandos->addWidget(botao("Command8", QStringLiteral("Ajuda"), &Visualizar::AbreAjuda));
    comandos->addWidget(botao("Command19", QStringLiteral("Fechar"), &Visualizar::accept));

    moldura_->setObjectName(QStringLiteral("Moldura"));
    moldura_->setFocus();
    moldura_->setBackgroundRole(QPalette::Dark);
    moldura_->setWidget(tela_);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(navegacao);
    disposicao->addLayout(comandos);
    disposicao->addWidget(moldura_, 1);
}

void Visualizar::MostraPagina() {
    const EstadoRelatorio& estado = sessao_.relatorio;
    indicador_->setText(QString::number(estado.pagina_atual) + QStringLiteral(" de ") +
                        QString::number(estado.total_paginas));
    tela_->update();
}

void Visualizar::PrimeiraPagina() {
    if (sessao_.relatorio.pagina_atual < 2) return;
    sessao_.relatorio.pagina_atual = 1;
    MostraPagina();
}

void Visualizar::PaginaAnterior() {
    if (sessao_.relatorio.pagina_atual < 2) return;
    --sessao_.relatorio.pagina_atual;
    MostraPagina();
}

void Visualizar::ProximaPagina() {
    if (sessao_.relatorio.pagina_atual >= sessao_.relatorio.total_paginas) return;
    ++sessao_.relatorio.pagina_atual;
    MostraPagina();
}

void Visualizar::UltimaPagina() {
    if (sessao_.relatorio.pagina_atual >= sessao_.relatorio.total_paginas) return;
    sessao_.relatorio.pagina_atual = sessao_.relatorio.total_paginas;
    MostraPagina();
}

bool Visualizar::AumentaZoom() {
    if (tamanho_fonte_ >= kZoomMaximo) return false;
    MudaZoom(tamanho_fonte_ + kPassoZoom);
    return true;
}

bool Visualizar::DiminuiZoom() {
    if (tamanho_fonte_ <= kZoomMinimo) return false;
    MudaZoom(tamanho_fonte_ - kPassoZoom);
    return true;
}

void Visualizar::MudaZoom(double pontos) {
    tamanho_fonte_ = pontos;
    tela_->DefineZoom(pontos);
    MostraPagina();
}

void Visualizar::Imprime() {
    if (!impressora_) impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const auto pedido = escolhe_impressao_(*impressora_, sessao_.relatorio, this);
    if (!pedido) return;
    (void)ImprimeRelatorio(*impressora_, sessao_.relatorio, sessao_.dados, *pedido);
    MostraPagina();
}

void Visualizar::SalvaEmArquivo() {
    SalvaRelatorio(sessao_);
}

void Visualizar::SalvaComoTexto() {
    SalvaTexto(sessao_);
}

void Visualizar::AbreAjuda() {
    quivelar::AbreAjuda(*this);
}

void MostraVisualizador(Sessao& sessao, QWidget* pai) {
    Visualizar janela(sessao, pai);
    janela.exec();
}

} // namespace quivelar
