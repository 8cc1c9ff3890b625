// What a print of the current report puts on paper: the pages in sheet order, the orientation and the left
// margin. Copies are printed page by page (every copy of a page, then the next page), each on its own sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/estado_relatorio.h"

namespace quivelar {

// The left margin of a page printed on A4 paper, in columns.
inline constexpr double kMargemA4 = 7;

// What the print dialog asked for.
struct PedidoImpressao {
    std::int32_t de = 1;  // first page
    std::int32_t ate = 1; // last page
    int copias = 1;
};

struct PlanoImpressao {
    bool paisagem = false;
    double margem = 0;
    std::vector<std::int32_t> folhas; // the page drawn on each sheet, in order
};

// The pages the report can be printed from and to: 1 to its page count, or 1 to 1 for a report without
// lines, whose one page shows its headings.
[[nodiscard]] std::int32_t UltimaPaginaImpressa(const EstadoRelatorio& estado);

// The plan of printing `pedido` of the report of `estado` on paper that is A4 or not: landscape for the
// critique reports, the margin of 7 columns on A4 paper (the critique page ignores it), pages `de` to `ate`
// kept within the pages that can be printed and each repeated `copias` times.
[[nodiscard]] PlanoImpressao PlanejaImpressao(const EstadoRelatorio& estado, const PedidoImpressao& pedido,
                                              bool papel_a4);

} // namespace quivelar
