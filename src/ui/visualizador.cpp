/*
 * Shows the current report page by page at an adjustable zoom. Visualizar holds a scroll area with
 * a TelaPagina inside, and the page number lives in the session's relatorio state. The paging
 * methods change pagina_atual there, and MostraPagina refreshes the indicator and repaints the
 * surface. Every zoom change goes through MudaZoom, which records the fit mode, rescales the
 * surface and syncs the label and the fit buttons. An event filter on the scroll area refits the
 * page on each resize while a fit mode is active.
 */
#include "ui/visualizador.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "app/arquivos_relatorio.h"
#include "reports/formato.h"
#include "reports/pagina.h"
#include "ui/canvas_qt.h"
#include "ui/impressao.h"
#include "ui/janela_ajuda.h"
#include "ui/pdf.h"
#include "ui/texto_qt.h"

namespace quivelar {

namespace {

constexpr double kTwipsPorPolegada = 1440;
constexpr double kTwipsPorColuna = 120;
constexpr double kTwipsPorLinha = 240;
// The font sizes of the zoom steps; their scales are the steps of "-" and "+".
constexpr std::array<double, 7> kPontosZoom = {3.75, 5.25, 6.75, 8.25, 9.75, 11.25, 12.75};
// 3.75 / 8.25 is about 0.45, shown as 45%.
constexpr double kEscalaMinima = kPontosZoom.front() / kZoomPadrao; // also the least a fitted page gets
// Lets a scale equal to a step, give or take rounding, count as that step, so "+" and "-" never
// stop on the step already shown.
constexpr double kTolerancia = 1e-6;
constexpr int kMargemPagina = 8; // pixels between a fitted page and the edges of the view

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
    DefineEscala(1);
}

QSizeF TelaPagina::TamanhoNatural() const {
    const EstadoRelatorio& estado = sessao_.relatorio;
    // Example: a 132-column, 66-line page at 96 DPI is 132 × 120 × 96 / 1440 = 1056 pixels wide
    // and 66 × 240 × 96 / 1440 = 1056 high.
    return {estado.largura_pagina * kTwipsPorColuna * logicalDpiX() / kTwipsPorPolegada,
            estado.altura_pagina * kTwipsPorLinha * logicalDpiY() / kTwipsPorPolegada};
}

void TelaPagina::DefineEscala(double escala) {
    escala_ = escala;
    const QSizeF natural = TamanhoNatural();
    // The size is rounded to whole pixels and fixed, so the scroll area shows scroll bars once the
    // scaled page outgrows the view.
    setFixedSize(static_cast<int>(std::lround(natural.width() * escala_)),
                 static_cast<int>(std::lround(natural.height() * escala_)));
    update();
}

void TelaPagina::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The canvas gets the scale, so the page model draws in natural units; a failure while drawing
    // leaves what was drawn so far.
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
    // The controls must exist before MudaZoom, which writes to the zoom label, the fit buttons and
    // the page indicator. ajuste_ starts as PAGINA, so the viewer opens with the whole page
    // fitted, and the resize from maximizing refits it through the event filter.
    CriaControles();
    MudaZoom(EscalaAjustada(ajuste_), ajuste_);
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
        // The member is called through IgnorandoErros; the bool that the zoom steps return is
        // dropped here.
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
    texto_zoom_ = rotulo("TextoZoom", QString());
    texto_zoom_->setAlignment(Qt::AlignCenter);
    texto_zoom_->setMinimumWidth(texto_zoom_->fontMetrics().horizontalAdvance(QStringLiteral("0000%")));
    ajusta_largura_ = botao("AjustaLargura", QStringLiteral("Ajustar à largura"), &Visualizar::AjustaLargura);
    ajusta_pagina_ = botao("AjustaPagina", QStringLiteral("Ajustar à página"), &Visualizar::AjustaPagina);
    navegacao->addWidget(menor);
    navegacao->addWidget(texto_zoom_);
    navegacao->addWidget(maior);
    for (auto* ajuste : {ajusta_largura_, ajusta_pagina_}) {
        // These buttons are checkable so the active fit shows as pressed. MudaZoom sets both
        // states afterwards, so clicking the active fit leaves it checked instead of toggling it
        // off.
        ajuste->setCheckable(true);
        navegacao->addWidget(ajuste);
    }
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
    // This button is enabled only for report types that PodeSalvarRelatorio accepts; the text
    // export below is enabled only when EhCriticas holds for the type.
    salvar->setEnabled(PodeSalvarRelatorio(sessao_.relatorio.tipo));
    comandos->addWidget(salvar);
    comandos->addWidget(botao("SalvaPdf", QStringLiteral("Salvar como PDF"), &Visualizar::SalvaComoPdf));
    auto* texto = botao("Command10", QStringLiteral("Salvar como Texto"), &Visualizar::SalvaComoTexto);
    texto->setEnabled(EhCriticas(sessao_.relatorio.tipo));
    comandos->addWidget(texto);
    comandos->addStretch();
    comandos->addWidget(botao("Command8", QStringLiteral("Ajuda"), &Visualizar::AbreAjuda));
    comandos->addWidget(botao("Command19", QStringLiteral("Fechar"), &Visualizar::accept));

    moldura_->setObjectName(QStringLiteral("Moldura"));
    // The frame takes the focus so the arrow keys scroll the page, and its resizes reach
    // eventFilter.
    moldura_->setFocus();
    moldura_->setBackgroundRole(QPalette::Dark);
    moldura_->setWidget(tela_);
    moldura_->setAlignment(Qt::AlignCenter);
    moldura_->installEventFilter(this);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(navegacao);
    disposicao->addLayout(comandos);
    disposicao->addWidget(moldura_, 1);
}

void Visualizar::MostraPagina() {
    const EstadoRelatorio& estado = sessao_.relatorio;
    // Example: page 3 of 10 reads "3 de 10"; the repaint reads pagina_atual from the session.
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
    // Scans upward for the first step clearly above the current scale: from a fitted 0.80, the
    // step 6.75 / 8.25 ≈ 0.82 gives 82%, and at about 1.55 nothing is above. Any step leaves the
    // fit mode, so resizes stop refitting.
    for (const double pontos : kPontosZoom)
        if (pontos / kZoomPadrao > Zoom() + kTolerancia) {
            MudaZoom(pontos / kZoomPadrao, AjusteZoom::NENHUM);
            return true;
        }
    return false;
}

bool Visualizar::DiminuiZoom() {
    // Scans downward the same way; at 45% nothing is below, and fitted scales never go under that
    // because EscalaAjustada clamps them.
    for (auto pontos = kPontosZoom.rbegin(); pontos != kPontosZoom.rend(); ++pontos)
        if (*pontos / kZoomPadrao < Zoom() - kTolerancia) {
            MudaZoom(*pontos / kZoomPadrao, AjusteZoom::NENHUM);
            return true;
        }
    return false;
}

void Visualizar::AjustaLargura() {
    MudaZoom(EscalaAjustada(AjusteZoom::LARGURA), AjusteZoom::LARGURA);
}

void Visualizar::AjustaPagina() {
    MudaZoom(EscalaAjustada(AjusteZoom::PAGINA), AjusteZoom::PAGINA);
}

double Visualizar::EscalaAjustada(AjusteZoom ajuste) const {
    const QSizeF natural = tela_->TamanhoNatural();
    // The viewport with no scroll bars, less the margin on each side. Example: a 1016 by 716
    // viewport gives 1000 by 700, and a 1056-pixel square page fits the whole page at min(0.947,
    // 0.663) = 0.663.
    const QSize vista = moldura_->maximumViewportSize() - QSize(2 * kMargemPagina, 2 * kMargemPagina);
    double escala = vista.width() / natural.width();
    if (ajuste == AjusteZoom::PAGINA) escala = std::min(escala, vista.height() / natural.height());
    // A page fitted to the width but taller than the view brings the vertical scroll bar, which takes its
    // width from the view.
    if (ajuste == AjusteZoom::LARGURA && natural.height() * escala > vista.height())
        escala = (vista.width() - moldura_->verticalScrollBar()->sizeHint().width()) / natural.width();
    // In that example the width fit gives 1056 × 0.947 = 1000, taller than 700; with a 17-pixel
    // bar the scale becomes 983 / 1056 ≈ 0.931. The result is never below kEscalaMinima.
    return std::max(escala, kEscalaMinima);
}

void Visualizar::MudaZoom(double escala, AjusteZoom ajuste) {
    ajuste_ = ajuste;
    tela_->DefineEscala(escala);
    // The label rounds: 0.663 shows as 66%. Both checks are set from ajuste, so at most one fit
    // button is pressed.
    texto_zoom_->setText(QString::number(std::lround(escala * 100)) + QStringLiteral("%"));
    ajusta_largura_->setChecked(ajuste == AjusteZoom::LARGURA);
    ajusta_pagina_->setChecked(ajuste == AjusteZoom::PAGINA);
    MostraPagina();
}

bool Visualizar::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a resize of the frame with a fit active refits; the event is then passed on, so the
    // scroll area still handles it.
    if (objeto == moldura_ && evento->type() == QEvent::Resize && ajuste_ != AjusteZoom::NENHUM)
        MudaZoom(EscalaAjustada(ajuste_), ajuste_);
    return QDialog::eventFilter(objeto, evento);
}

void Visualizar::Imprime() {
    // One printer serves for the viewer's whole life, so the choices made in the print dialog
    // carry over to the next print.
    if (!impressora_) impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const auto pedido = escolhe_impressao_(*impressora_, sessao_.relatorio, this);
    if (!pedido) return;
    (void)ImprimeRelatorio(*impressora_, sessao_.relatorio, sessao_.dados, *pedido);
    MostraPagina();
}

void Visualizar::SalvaEmArquivo() {
    SalvaRelatorio(sessao_);
}

void Visualizar::SalvaComoPdf() {
    SalvaPdf(sessao_, [this](const std::filesystem::path& destino) {
        // The writer gets a single pair: the current report and the destination that SalvaPdf
        // passes to it.
        return GravaRelatoriosPdf({{sessao_.relatorio, destino}}, sessao_.dados);
    });
}

void Visualizar::SalvaComoTexto() {
    SalvaTexto(sessao_);
}

void Visualizar::AbreAjuda() {
    // Qualified so it calls the free function; the unqualified name would be this member and would
    // call itself.
    quivelar::AbreAjuda(*this);
}

void MostraVisualizador(Sessao& sessao, QWidget* pai) {
    Visualizar janela(sessao, pai);
    janela.exec();
}

} // namespace quivelar
