/*
 * Sets the page count and size of each report kind, and sends drawing to the page drawer of that
 * kind. ContaPaginas fills the page fields of estado; for the critique, CFOP and GIA kinds it uses
 * the source length. DesenhaPagina stores the margin and calls the drawer.
 */
#include "reports/pagina.h"

#include "reports/cfop.h"
#include "reports/criticas.h"
#include "reports/extrato.h"
#include "reports/gia.h"
#include "reports/resumo.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// The error_code overload of file_size does not throw, so a missing or unreadable source reads as
// size 0 and its report counts zero pages.
std::uintmax_t TamanhoFonte(const std::filesystem::path& fonte) {
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(fonte, erro);
    return erro ? 0 : tamanho;
}

// Pages of `linhas` lines at `por_pagina` a page, a remainder adding one page.
std::int32_t Paginas(std::uintmax_t linhas, std::uintmax_t por_pagina) {
    // Rounds up: 81 findings at 40 a page give (81 + 39) / 40 = 3 pages, and 0 lines give 0 pages.
    return static_cast<std::int32_t>((linhas + por_pagina - 1) / por_pagina);
}

} // namespace

void ContaPaginas(EstadoRelatorio& estado) {
    // Page 1 and the portrait size are set before the switch, so only the critique kinds change
    // the size.
    estado.pagina_atual = 1;
    estado.largura_pagina = kLarguraRetrato;
    estado.altura_pagina = kAlturaRetrato;
    estado.total_paginas = 0;
    switch (estado.tipo) {
    case TipoRelatorio::RESUMO:
    case TipoRelatorio::EXTRATO:
    case TipoRelatorio::EXTRATO_NACIONAL:
        estado.total_paginas = 1;
        break;
    case TipoRelatorio::CRITICAS:
    case TipoRelatorio::CRITICAS_REJEICOES:
    case TipoRelatorio::CRITICAS_ADVERTENCIAS: {
        estado.largura_pagina = kLarguraPaisagem;
        estado.altura_pagina = kAlturaPaisagem;
        // Whole findings only: a partial record at the end of the source is not a finding.
        const std::uintmax_t tamanho = TamanhoFonte(estado.fonte);
        // The comparison stops the unsigned subtraction from wrapping when the source is no longer
        // than its header.
        const std::uintmax_t criticas = tamanho > kTamanhoCabecalhoRelatorio
                                            ? (tamanho - kTamanhoCabecalhoRelatorio) / kTamanhoCritica
                                            : 0;
        estado.total_paginas = Paginas(criticas, kCriticasPorPagina);
        break;
    }
    case TipoRelatorio::CFOP:
        // Example: 9000 bytes are 100 lines of 90, which at 55 a page give 2 pages.
        estado.total_paginas = Paginas(TamanhoFonte(estado.fonte) / kTamanhoLinhaCFOP, kLinhasCFOPPorPagina);
        break;
    case TipoRelatorio::GIA:
        // One page for each whole 425-byte month record, without rounding up: 1275 bytes give 3
        // pages, and so do 1300.
        estado.total_paginas = static_cast<std::int32_t>(TamanhoFonte(estado.fonte) / kTamanhoMesGIA);
        break;
    case TipoRelatorio::NENHUM:
        break;
    }
}

void DesenhaPagina(Canvas& alvo, EstadoRelatorio& estado, const DadosValidacao& dados, double margem) {
    // Stored first because the critique, CFOP and GIA drawers take the margin from estado, while
    // the summary and the extract get it as an argument.
    estado.margem_esquerda = margem;
    switch (estado.tipo) {
    case TipoRelatorio::RESUMO:
        PaginaResumo(alvo, dados, margem);
        break;
    case TipoRelatorio::CRITICAS:
    case TipoRelatorio::CRITICAS_REJEICOES:
    case TipoRelatorio::CRITICAS_ADVERTENCIAS:
        PaginaCriticas(alvo, estado, dados);
        break;
    case TipoRelatorio::EXTRATO:
        PaginaExtrato(alvo, dados, margem);
        break;
    case TipoRelatorio::CFOP:
        PaginaCFOP(alvo, estado, dados);
        break;
    case TipoRelatorio::GIA:
        PaginaGIA(alvo, estado, dados);
        break;
    default:
        break;
    }
}

} // namespace quivelar
