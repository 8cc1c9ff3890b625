// Printing the current report: the print dialog and the print itself, each page drawn by the page model on
// the printer as on the screen. A printer set to PDF output prints to a file through the same path.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <optional>

#include "reports/estado_relatorio.h"
#include "reports/plano_impressao.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// The print dialog over `pai` for `impressora`: page numbers chosen, from and to the page shown, within 1 to
// the last page; no selection. Printing to a PDF file stays offered. The pages and copies asked for, or none
// when the person cancels.
[[nodiscard]] std::optional<PedidoImpressao> DialogoImpressao(QPrinter& impressora,
                                                              const EstadoRelatorio& estado, QWidget* pai);

// Prints `pedido` of the report of `estado` on `impressora` as `PlanejaImpressao` plans it for the printer's
// paper, the printer itself making one copy of each sheet; a PDF file gets pages without margins, as a PDF
// report does. The page shown before is current again afterwards. False when the printer could not start.
[[nodiscard]] bool ImprimeRelatorio(QPrinter& impressora, EstadoRelatorio& estado,
                                    const DadosValidacao& dados, const PedidoImpressao& pedido);

} // namespace quivelar
