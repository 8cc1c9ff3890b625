// Reports written as PDF files: each report page drawn by the page model on its own A4 page, in the
// orientation of its kind, as it comes out of a printer loaded with A4 paper. Callable without a window: the
// command line uses it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reports/estado_relatorio.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

struct PedidoPdf {
    EstadoRelatorio estado; // prepared and counted (`ContaPaginas`)
    std::filesystem::path saida;
};

// Writes each requested report to its PDF file, replacing the file only when the whole document was written.
// A report without pages writes one page with its headings. Starts a Qt application when none runs (on the
// "offscreen" platform unless QT_QPA_PLATFORM names one). Returns an empty text when every file was written,
// else what went wrong (UTF-8).
[[nodiscard]] std::string GravaRelatoriosPdf(const std::vector<PedidoPdf>& pedidos,
                                             const DadosValidacao& dados);

} // namespace quivelar
