/*
 * Shows the current report at a fixed size, with no zoom. The dialog puts a SuperficiePagina
 * inside a scroll area. The page number lives in the session's relatorio state, so the page
 * buttons change pagina_atual there. MostraPagina then refreshes the indicator, the button states
 * and the surface, whose paintEvent hands the session's report and data to DesenhaPagina.
 */
#include "ui/visualizacao_simples.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "reports/formato.h"
#include "reports/pagina.h"
#include "ui/canvas_qt.h"
#include "ui/texto_qt.h"
#include "ui/twips.h"

namespace quivelar {

namespace {

constexpr int kTwipsPorColuna = 120;
constexpr int kTwipsPorLinha = 240;

} // namespace

SuperficiePagina::SuperficiePagina(Sessao& sessao, QWidget* pai) : QWidget(pai), sessao_(sessao) {
    setObjectName(QStringLiteral("tela"));
    const EstadoRelatorio& estado = sessao_.relatorio;
    // The size is set once, from the page's columns and lines: an 80-column page is 9600 twips
    // wide, which is 640 pixels at 96 DPI.
    setFixedSize(RetanguloTwips(*this, 0, 0, estado.largura_pagina * kTwipsPorColuna,
                                estado.altura_pagina * kTwipsPorLinha)
                     .size());
}

void SuperficiePagina::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    CanvasQt canvas(pintor);
    canvas.Limpa();
    DesenhaPagina(canvas, sessao_.relatorio, sessao_.dados, 0);
}

VisualizacaoSimples::VisualizacaoSimples(Sessao& sessao, QWidget* pai)
    : QDialog(pai), sessao_(sessao), superficie_(new SuperficiePagina(sessao, this)),
      indicador_(new QLabel(this)), anterior_(new QPushButton(QStringLiteral("<"), this)),
      proxima_(new QPushButton(QStringLiteral(">"), this)) {
    setObjectName(QStringLiteral("Visualizar"));
    setWindowTitle(QStringLiteral("QUIVELAR (") + QStringDeCp1252(kVersaoQuivelar) +
                   QStringLiteral(")  -  visualizar"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(anterior_, &QPushButton::clicked, this, &VisualizacaoSimples::PaginaAnterior);
    connect(proxima_, &QPushButton::clicked, this, &VisualizacaoSimples::ProximaPagina);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Página atual:"), this));
    barra->addWidget(anterior_);
    barra->addWidget(indicador_);
    barra->addWidget(proxima_);
    barra->addStretch();
    barra->addWidget(fechar);

    auto* rolagem = new QScrollArea(this);
    rolagem->setBackgroundRole(QPalette::Dark);
    rolagem->setWidget(superficie_);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(barra);
    disposicao->addWidget(rolagem);
    // Leaves 80 pixels across and 90 down for the bar and the margins, capped at 900 high: a 640
    // by 1056 surface gives a 720 by 900 window that scrolls.
    resize(superficie_->width() + 80, std::min(superficie_->height() + 90, 900));
    MostraPagina();
}

void VisualizacaoSimples::PaginaAnterior() {
    if (sessao_.relatorio.pagina_atual < 2) return;
    --sessao_.relatorio.pagina_atual;
    MostraPagina();
}

void VisualizacaoSimples::ProximaPagina() {
    if (sessao_.relatorio.pagina_atual >= sessao_.relatorio.total_paginas) return;
    ++sessao_.relatorio.pagina_atual;
    MostraPagina();
}

// Disables each button at its end of the report, so a one-page report shows "1 de 1" with both
// disabled; the guards in PaginaAnterior and ProximaPagina still refuse calls made directly.
void VisualizacaoSimples::MostraPagina() {
    const EstadoRelatorio& estado = sessao_.relatorio;
    indicador_->setText(QString::number(estado.pagina_atual) + QStringLiteral(" de ") +
                        QString::number(estado.total_paginas));
    anterior_->setEnabled(estado.pagina_atual > 1);
    proxima_->setEnabled(estado.pagina_atual < estado.total_paginas);
    superficie_->update();
}

void MostraRelatorioSimples(Sessao& sessao, QWidget* pai) {
    VisualizacaoSimples janela(sessao, pai);
    // Blocks until Fechar accepts or the window is closed.
    janela.exec();
}

} // namespace quivelar
