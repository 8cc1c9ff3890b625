// What a print puts on paper: pages in sheet order with their copies, orientation and margin.
#include <gtest/gtest.h>

#include "reports/plano_impressao.h"

namespace quivelar {

namespace {

EstadoRelatorio Estado(TipoRelatorio tipo, std::int32_t paginas) {
    EstadoRelatorio estado;
    estado.tipo = tipo;
    estado.total_paginas = paginas;
    estado.pagina_atual = 1;
    return estado;
}

} // namespace

TEST(PlanoImpressao, CopiesArePrintedPageByPage) {
    struct Caso {
        std::int32_t paginas;
        PedidoImpressao pedido;
        std::vector<std::int32_t> folhas;
    };
    const Caso casos[] = {
        {5, {2, 3, 2}, {2, 2, 3, 3}}, {5, {1, 5, 1}, {1, 2, 3, 4, 5}},
        {5, {4, 9, 1}, {4, 5}},    // kept within the report
        {5, {3, 2, 1}, {}},        // an empty range prints nothing
        {5, {2, 2, 0}, {2}},       // at least one copy
        {0, {1, 1, 3}, {1, 1, 1}}, // a report without lines prints its headings page
    };
    for (const auto& c : casos)
        EXPECT_EQ(PlanejaImpressao(Estado(TipoRelatorio::CRITICAS, c.paginas), c.pedido, true).folhas,
                  c.folhas)
            << c.pedido.de << "-" << c.pedido.ate << " x" << c.pedido.copias;
}

TEST(PlanoImpressao, OrientationByKindAndMarginByPaper) {
    for (const auto tipo :
         {TipoRelatorio::CRITICAS, TipoRelatorio::CRITICAS_REJEICOES, TipoRelatorio::CRITICAS_ADVERTENCIAS})
        EXPECT_TRUE(PlanejaImpressao(Estado(tipo, 1), {}, true).paisagem);
    for (const auto tipo :
         {TipoRelatorio::RESUMO, TipoRelatorio::EXTRATO, TipoRelatorio::CFOP, TipoRelatorio::GIA})
        EXPECT_FALSE(PlanejaImpressao(Estado(tipo, 1), {}, true).paisagem);
    EXPECT_EQ(PlanejaImpressao(Estado(TipoRelatorio::RESUMO, 1), {}, true).margem, 7);
    EXPECT_EQ(PlanejaImpressao(Estado(TipoRelatorio::RESUMO, 1), {}, false).margem, 0);
}

} // namespace quivelar
