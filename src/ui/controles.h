// The controls of the windows that Qt lacks as they are: a command button whose caption wraps onto several
// lines, a label that acts as a link, and the fitting of a caption's font into its control.
#pragma once

#include <QLabel>
#include <QPushButton>

namespace quivelar {

// A push button whose caption is centred and wrapped at word boundaries.
class BotaoComando final : public QPushButton {
    Q_OBJECT

public:
    BotaoComando(const QString& legenda, QWidget* pai);

    // The box the caption is drawn in.
    [[nodiscard]] QRect AreaLegenda() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// A label that reports a click of the left button.
class RotuloClicavel final : public QLabel {
    Q_OBJECT

public:
    RotuloClicavel(const QString& texto, QWidget* pai);

signals:
    void Clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

// Whether the caption, as drawn, fits its control.
[[nodiscard]] bool LegendaCabe(const QLabel& rotulo);
[[nodiscard]] bool LegendaCabe(const BotaoComando& botao);

// Shrinks the font by quarter points, down to 6 points, until the caption fits (a caption set for one DPI
// and font may not, at another).
void AjustaFonte(QLabel& rotulo);
void AjustaFonte(BotaoComando& botao);

} // namespace quivelar
