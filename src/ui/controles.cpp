/*
 * Paints the command button's caption itself, centred and wrapped inside the contents box the
 * style gives. A caption's fit is tested by measuring its bounding box with the same flags it is
 * drawn with. The button's test measures AreaLegenda, the same box its paintEvent draws in.
 * Shrinking lowers the font a quarter point at a time while the caption does not fit.
 */
#include "ui/controles.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quivelar {

namespace {

// The caption's "&" marks the letter of its Alt shortcut, drawn underlined.
constexpr int kFlagsBotao = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr double kMenorFonte = 6.0;

bool Cabe(const QFont& fonte, const QRect& area, int flags, const QString& texto) {
    // With the wrap flag the text is laid out within the area's width. A single word longer than
    // that width makes the needed box wider, so it does not fit.
    const QRect necessario = QFontMetrics(fonte).boundingRect(area, flags, texto);
    return necessario.width() <= area.width() && necessario.height() <= area.height();
}

int FlagsRotulo(const QLabel& rotulo) {
    // A label is measured with its own alignment and wrapping, so a label without wrapping must
    // fit its lines as written.
    return static_cast<int>(rotulo.alignment()) | (rotulo.wordWrap() ? Qt::TextWordWrap : 0);
}

template <class Controle> void Encolhe(Controle& controle) {
    QFont fonte = controle.font();
    // Stops at 6 points even when the caption still does not fit. For example, 9.75 points can
    // step down at most 15 times, to 6.0.
    while (!LegendaCabe(controle) && fonte.pointSizeF() - 0.25 >= kMenorFonte) {
        fonte.setPointSizeF(fonte.pointSizeF() - 0.25);
        controle.setFont(fonte);
    }
}

} // namespace

BotaoComando::BotaoComando(const QString& legenda, QWidget* pai) : QPushButton(legenda, pai) {}

QRect BotaoComando::AreaLegenda() const {
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    // Insets the style's content box by 2 pixels left and right and by 1 pixel top and bottom.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, this).adjusted(2, 1, -2, -1);
}

void BotaoComando::paintEvent(QPaintEvent* /*evento*/) {
    QStylePainter pintor(this);
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    // With the text cleared, the style draws only the button's frame and face; the caption is
    // drawn afterwards with wrapping, which the style's own button text lacks.
    opcao.text.clear();
    pintor.drawControl(QStyle::CE_PushButton, opcao);
    QRect area = AreaLegenda();
    // A pressed button shifts its caption by the style's offsets, as a standard pushed button
    // does.
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcao, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcao, this));
    pintor.drawItemText(area, kFlagsBotao, palette(), isEnabled(), text(), QPalette::ButtonText);
}

RotuloClicavel::RotuloClicavel(const QString& texto, QWidget* pai) : QLabel(texto, pai) {
    setCursor(Qt::PointingHandCursor);
}

void RotuloClicavel::mouseReleaseEvent(QMouseEvent* evento) {
    // A click counts only for the left button released inside the label, so dragging off the label
    // before release does nothing.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit Clicado();
    QLabel::mouseReleaseEvent(evento);
}

bool LegendaCabe(const QLabel& rotulo) {
    return Cabe(rotulo.font(), rotulo.contentsRect(), FlagsRotulo(rotulo), rotulo.text());
}

bool LegendaCabe(const BotaoComando& botao) {
    return Cabe(botao.font(), botao.AreaLegenda(), kFlagsBotao, botao.text());
}

void AjustaFonte(QLabel& rotulo) {
    Encolhe(rotulo);
}

void AjustaFonte(BotaoComando& botao) {
    Encolhe(botao);
}

} // namespace quivelar
