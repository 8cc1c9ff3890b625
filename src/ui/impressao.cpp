/*
 * Runs the print dialog to get a page range and a copy count, then prints the sheets
 * PlanejaImpressao lists. Each sheet in turn is made the report's current page and is drawn with a
 * fresh CanvasQt. RestauraPagina saves the current page and left margin before the loop and puts
 * them back in its destructor. So early returns and exceptions still leave the viewer on the page
 * it showed.
 */
#include "ui/impressao.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>

#include "reports/pagina.h"
#include "ui/canvas_qt.h"

namespace quivelar {

namespace {

// Makes the page shown before a print current again when the print ends, however it ends.
class RestauraPagina {
public:
    explicit RestauraPagina(EstadoRelatorio& estado)
        : estado_(estado), pagina_(estado.pagina_atual), margem_(estado.margem_esquerda) {}
    ~RestauraPagina() {
        estado_.pagina_atual = pagina_;
        estado_.margem_esquerda = margem_;
    }
    RestauraPagina(const RestauraPagina&) = delete;
    RestauraPagina& operator=(const RestauraPagina&) = delete;

private:
    EstadoRelatorio& estado_;
    std::int32_t pagina_;
    double margem_;
};

} // namespace

std::optional<PedidoImpressao> DialogoImpressao(QPrinter& impressora, const EstadoRelatorio& estado,
                                                QWidget* pai) {
    const int ultima = UltimaPaginaImpressa(estado);
    // Clamps the page shown into 1..last to preset the from and to fields; for example, page 0
    // presets 1 to 1.
    const int atual = std::clamp(estado.pagina_atual, 1, ultima);
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                       QAbstractPrintDialog::PrintShowPageSize);
    dialogo.setMinMax(1, ultima);
    dialogo.setFromTo(atual, atual);
    dialogo.setPrintRange(QAbstractPrintDialog::PageRange);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;

    PedidoImpressao pedido;
    pedido.copias = impressora.copyCount();
    // Choosing all pages in the dialog gives 1 to the last page.
    if (dialogo.printRange() == QAbstractPrintDialog::PageRange) {
        pedido.de = dialogo.fromPage();
        pedido.ate = dialogo.toPage();
    } else {
        pedido.de = 1;
        pedido.ate = ultima;
    }
    return pedido;
}

bool ImprimeRelatorio(QPrinter& impressora, EstadoRelatorio& estado, const DadosValidacao& dados,
                      const PedidoImpressao& pedido) {
    // Only A4 is told apart; every other paper size is planned as not A4.
    const bool a4 = impressora.pageLayout().pageSize().id() == QPageSize::A4;
    const PlanoImpressao plano = PlanejaImpressao(estado, pedido, a4);
    if (plano.folhas.empty()) return true;

    // The printer is set to one copy; the copies asked for travel in the pedido given to
    // PlanejaImpressao.
    impressora.setCopyCount(1);
    impressora.setPageOrientation(plano.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (impressora.outputFormat() == QPrinter::PdfFormat) impressora.setPageMargins(QMarginsF(0, 0, 0, 0));

    // Declared before the painter, so the painter is destroyed first and the page is restored
    // after it.
    RestauraPagina restaura(estado);
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < plano.folhas.size(); ++i) {
        // A new page is started between sheets, not before the first.
        if (i > 0) impressora.newPage();
        estado.pagina_atual = plano.folhas[i];
        // A canvas per sheet: each one restores the painter when the sheet ends, so the twip scale
        // does not compound.
        CanvasQt canvas(pintor);
        DesenhaPagina(canvas, estado, dados, plano.margem);
    }
    // The result is whether the print job finished.
    return pintor.end();
}

} // namespace quivelar
