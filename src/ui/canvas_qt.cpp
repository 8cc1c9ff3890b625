/*
 * Implements the report Canvas on a QPainter. The painter is scaled once so that one unit is a
 * twip, and page cells become twips at 120 per column and 240 per line. Text is measured and drawn
 * in a font sized in twips, cached by size and weight. The constructor saves the painter's state
 * and the destructor restores it, so each canvas's scale applies only while it lives.
 */
#include "ui/canvas_qt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <cmath>

#include "ui/texto_qt.h"

namespace quivelar {

namespace {

constexpr double kTwipsPorPolegada = 1440;
constexpr double kTwipsPorPonto = 20;
constexpr double kTwipsPorColuna = 120;
constexpr double kTwipsPorLinha = 240;

} // namespace

QFont CanvasQt::FonteRelatorio(double pontos, bool negrito) {
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    fonte.setStyleHint(QFont::SansSerif);
    // In the twip-scaled painter a pixel is a twip. For example, 10 points gives 200 twips, which
    // is 10/72 inch at 1440 twips per inch.
    fonte.setPixelSize(static_cast<int>(std::lround(pontos * kTwipsPorPonto)));
    fonte.setBold(negrito);
    // Outlines without hinting: the same advances on every device and at every zoom.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::ForceOutline);
    return fonte;
}

CanvasQt::CanvasQt(QPainter& pintor, double zoom) : pintor_(pintor) {
    pintor_.save();
    const QPaintDevice* dispositivo = pintor_.device();
    // At 96 dpi and zoom 1, for example, 1440 twips map to 96 pixels: one twip is about 0.067
    // pixels.
    pintor_.scale(zoom * dispositivo->logicalDpiX() / kTwipsPorPolegada,
                  zoom * dispositivo->logicalDpiY() / kTwipsPorPolegada);
    // A width of 0 is a cosmetic pen, one device pixel wide at any scale.
    pintor_.setPen(QPen(Qt::black, 0));
}

CanvasQt::~CanvasQt() {
    pintor_.restore();
}

const QFont& CanvasQt::FonteAtual() const {
    // The font is rebuilt only when the size or weight asked for differs from the cached pair.
    if (fonte_pontos_ != TamanhoFonte() || fonte_negrito_ != Negrito()) {
        fonte_pontos_ = TamanhoFonte();
        fonte_negrito_ = Negrito();
        fonte_ = FonteRelatorio(fonte_pontos_, fonte_negrito_);
    }
    return fonte_;
}

double CanvasQt::LarguraTexto(std::string_view texto) const {
    // The advance in twips, divided by 120, is the width in columns: the unit the page drawers
    // place text in.
    return QFontMetricsF(FonteAtual()).horizontalAdvance(QStringDeCp1252(texto)) / kTwipsPorColuna;
}

void CanvasQt::DesenhaTexto(double x, double y, std::string_view texto) {
    const QFont& fonte = FonteAtual();
    pintor_.setFont(fonte);
    // `y` names the top of a line; adding the ascent puts the baseline there, so the glyphs start
    // at the line's top.
    const double linha_base = y * kTwipsPorLinha + QFontMetricsF(fonte).ascent();
    pintor_.drawText(QPointF(x * kTwipsPorColuna, linha_base), QStringDeCp1252(texto));
}

void CanvasQt::Linha(double x1, double y1, double x2, double y2) {
    pintor_.drawLine(
        QLineF(x1 * kTwipsPorColuna, y1 * kTwipsPorLinha, x2 * kTwipsPorColuna, y2 * kTwipsPorLinha));
}

void CanvasQt::Limpa() {
    pintor_.save();
    // Without the twip scale, the fill covers the whole device in pixels; save and restore bring
    // the scale back for the drawing that follows.
    pintor_.resetTransform();
    const QPaintDevice* dispositivo = pintor_.device();
    pintor_.fillRect(QRect(0, 0, dispositivo->width(), dispositivo->height()), Qt::white);
    pintor_.restore();
}

} // namespace quivelar
