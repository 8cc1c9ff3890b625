/*
 * Draws the progress display as two labels, for the caption and the percentage, over a row of
 * segments painted by hand on a sunken light-grey panel. Dispoe must run before the display is
 * useful: it places the labels and computes the panel and segment rectangles, which paintEvent
 * only reads. Mostra stores the caption and the count of segments done and turns the active look
 * on. Ocioso hides the labels and stops the background fill, so nothing is painted and the parent
 * shows through. The caption is elided again after each layout, resize and new caption, because
 * its room can change at each of these.
 */
#include "ui/painel_progresso.h"

#include <QCoreApplication>
#include <QPainter>
#include <qdrawutil.h>

#include "base/progresso.h"
#include "ui/texto_qt.h"
#include "ui/twips.h"

namespace quivelar {

namespace {

// In twips from the display's origin.
constexpr int kLargura = 5175;
constexpr int kAltura = 615;
// Segment i starts at 60 + 120·i twips and is 135 wide, so neighbours overlap by 15 twips. Segment
// 2, for example, spans 300 to 435.
constexpr int kPrimeiroSegmento = 60;
constexpr int kPassoSegmento = 120;
constexpr int kLarguraSegmento = 135;
constexpr int kAlturaSegmento = 255;
constexpr int kTopoSegmentos = 330;

// Done segments are dark blue with a darker border. Segments still to do are a paler grey than the
// panel, with a mid-grey border.
constexpr QRgb kAzulEscuro = qRgb(0x00, 0x00, 0x80);
constexpr QRgb kBordaFeito = qRgb(0x00, 0x00, 0x40);
constexpr QRgb kCinzaClaro = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kPorFazer = qRgb(0xE4, 0xE4, 0xE4);
constexpr QRgb kBordaPorFazer = qRgb(0x80, 0x80, 0x80);

} // namespace

PainelProgresso::PainelProgresso(QWidget* pai)
    : QWidget(pai), legenda_rotulo_(new QLabel(this)), porcentagem_(new QLabel(this)),
      legenda_(QStringLiteral("processando . . .")) {
    setObjectName(QStringLiteral("PainelProgresso"));
    legenda_rotulo_->setObjectName(QStringLiteral("Label31"));
    porcentagem_->setObjectName(QStringLiteral("Label32"));
    porcentagem_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legenda_rotulo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Construction ends in the idle look, so the labels are hidden until a first Mostra.
    Ocioso();
}

void PainelProgresso::Dispoe(int esquerda, int topo) {
    const QWidget& janela = *parentWidget();
    setGeometry(RetanguloTwips(janela, esquerda, topo, kLargura, kAltura));
    const QPoint origem = geometry().topLeft();
    auto interno = [&](int x, int y, int largura, int altura) {
        // Child geometry and painting use this widget's own coordinates. Each rectangle is
        // therefore converted in the window's twips and then shifted back by the display's
        // top-left corner.
        return RetanguloTwips(janela, esquerda + x, topo + y, largura, altura).translated(-origem);
    };
    legenda_rotulo_->setGeometry(interno(60, 15, kLargura - 120, 255));
    porcentagem_->setGeometry(interno(4140, kTopoSegmentos, 975, kAlturaSegmento));
    // The panel runs from 300 twips to the display's bottom (300 + 315 = 615) across its whole
    // width.
    painel_ = interno(0, 300, kLargura, 315);
    // Clearing first lets Dispoe run again without appending a second row of segments.
    segmentos_.clear();
    for (int i = 0; i < kSegmentosProgresso; ++i)
        segmentos_ << interno(kPrimeiroSegmento + i * kPassoSegmento, kTopoSegmentos, kLarguraSegmento,
                              kAlturaSegmento);
    MostraLegenda();
}

void PainelProgresso::MostraProgresso(const QuadroProgresso& quadro) {
    Mostra(QStringDeCp1252(quadro.legenda), quadro.porcentagem, quadro.segmentos_feitos);
}

void PainelProgresso::ProcessaEventos() {
    QCoreApplication::processEvents();
}

void PainelProgresso::Mostra(const QString& legenda, int porcentagem, int segmentos_feitos) {
    // Filling the background makes the active display hide whatever lies under it.
    ativo_ = true;
    setAutoFillBackground(true);
    legenda_ = legenda;
    segmentos_feitos_ = segmentos_feitos;
    porcentagem_->setText(QString::number(porcentagem) + u'%');
    MostraLegenda();
    legenda_rotulo_->show();
    porcentagem_->show();
    update();
}

void PainelProgresso::Ocioso() {
    ativo_ = false;
    setAutoFillBackground(false);
    legenda_rotulo_->hide();
    porcentagem_->hide();
    update();
}

void PainelProgresso::MostraLegenda() {
    // A long path is shortened in its middle; the whole caption stays in the tooltip.
    legenda_rotulo_->setText(
        legenda_rotulo_->fontMetrics().elidedText(legenda_, Qt::ElideMiddle, legenda_rotulo_->width()));
    legenda_rotulo_->setToolTip(legenda_);
}

void PainelProgresso::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    MostraLegenda();
}

void PainelProgresso::paintEvent(QPaintEvent* /*evento*/) {
    // Idle: nothing is drawn, and with autofill off the parent's content stays visible.
    if (!ativo_) return;
    QPainter pintor(this);
    qDrawShadePanel(&pintor, painel_, palette(), true, 1, nullptr);
    pintor.fillRect(painel_.adjusted(1, 1, -1, -1), QColor(kCinzaClaro));
    for (int i = 0; i < segmentos_.size(); ++i) {
        // Indices below the count are done. A count of 0 marks none, and a count at or above the
        // number of segments marks all.
        const bool feito = i < segmentos_feitos_;
        pintor.setPen(QColor(feito ? kBordaFeito : kBordaPorFazer));
        pintor.setBrush(QColor(feito ? kAzulEscuro : kPorFazer));
        // A rectangle drawn with a one-pixel pen spans one pixel more than its size. Shrinking by
        // one keeps each outline inside its segment.
        pintor.drawRect(segmentos_[i].adjusted(0, 0, -1, -1));
    }
}

} // namespace quivelar
