// The report canvas drawn with a QPainter: the same page on the viewer's surface, on a printer and in a PDF
// file. The page's cells (120 x 240 twips) become device pixels through the device's resolution and the zoom,
// a transform kept inside this canvas; the page drawers never see it.
#pragma once

#include <QFont>
#include <QPainter>

#include "reports/canvas.h"

namespace quivelar {

class CanvasQt final : public Canvas {
public:
    // Draws on `pintor` with the page's top-left corner at the painter's origin, `zoom` times the page's
    // natural size on the painter's device. The painter's state is restored when the canvas goes away.
    explicit CanvasQt(QPainter& pintor, double zoom = 1.0);
    ~CanvasQt() override;
    CanvasQt(const CanvasQt&) = delete;
    CanvasQt& operator=(const CanvasQt&) = delete;

    [[nodiscard]] double LarguraTexto(std::string_view texto) const override;
    void Linha(double x1, double y1, double x2, double y2) override;
    void Limpa() override;

    // The report font (Arial, or Liberation Sans with the same metrics) at `pontos`, sized in twips: the unit
    // this canvas draws in.
    [[nodiscard]] static QFont FonteRelatorio(double pontos, bool negrito);

protected:
    void DesenhaTexto(double x, double y, std::string_view texto) override;

private:
    // The font of the current size and weight, rebuilt when either changed.
    const QFont& FonteAtual() const;

    QPainter& pintor_;
    mutable QFont fonte_;
    mutable double fonte_pontos_ = 0;
    mutable bool fonte_negrito_ = false;
};

} // namespace quivelar
