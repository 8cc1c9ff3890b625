/*
 * Clamps the requested range to page 1 and to the last printable page, then repeats each page
 * copias times before the next. Example: pages 2 to 5 of a 3-page report with 2 copies give sheets
 * 2, 2, 3, 3.
 */
#include "reports/plano_impressao.h"

#include <algorithm>

namespace quivelar {

std::int32_t UltimaPaginaImpressa(const EstadoRelatorio& estado) {
    return std::max(estado.total_paginas, 1);
}

PlanoImpressao PlanejaImpressao(const EstadoRelatorio& estado, const PedidoImpressao& pedido, bool papel_a4) {
    PlanoImpressao plano;
    plano.paisagem = EhPaisagem(estado.tipo);
    plano.margem = papel_a4 ? kMargemA4 : 0;
    const std::int32_t de = std::max(pedido.de, 1);
    // If the clamped start lies after the clamped end, the loop runs zero times and the plan has
    // no sheets.
    const std::int32_t ate = std::min(pedido.ate, UltimaPaginaImpressa(estado));
    const int copias = std::max(pedido.copias, 1);
    for (std::int32_t pagina = de; pagina <= ate; ++pagina)
        plano.folhas.insert(plano.folhas.end(), copias, pagina);
    return plano;
}

} // namespace quivelar
