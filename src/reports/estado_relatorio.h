// The report being shown: its kind, the page shown or printed, the page count and size, and the source file
// its pages are read from. One per session; preparing a report replaces it.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quivelar {

// The kinds of report; the number is also the kind byte of the report files.
enum class TipoRelatorio : std::uint8_t {
    NENHUM = 0,
    RESUMO = 1,                // validation summary
    CRITICAS = 2,              // critique report, rejections and warnings
    CRITICAS_REJEICOES = 3,    // critique report, rejections only
    CRITICAS_ADVERTENCIAS = 4, // critique report, warnings only
    EXTRATO = 5,               // extract of a media file
    EXTRATO_NACIONAL = 6,      // extract of a media of the national validator (no page drawer)
    CFOP = 7,                  // CFOP report
    GIA = 8,                   // GIA summary
};

[[nodiscard]] constexpr bool EhCriticas(TipoRelatorio tipo) {
    return tipo == TipoRelatorio::CRITICAS || tipo == TipoRelatorio::CRITICAS_REJEICOES ||
           tipo == TipoRelatorio::CRITICAS_ADVERTENCIAS;
}

// The critique reports are landscape pages; every other kind is portrait.
[[nodiscard]] constexpr bool EhPaisagem(TipoRelatorio tipo) {
    return EhCriticas(tipo);
}

struct EstadoRelatorio {
    TipoRelatorio tipo = TipoRelatorio::NENHUM;
    // Page shown or being printed, from 1, and the pages of the report (0 for a report without lines). Kept
    // in 32 bits: a critique log of millions of findings has more than 32767 pages.
    std::int32_t pagina_atual = 0;
    std::int32_t total_paginas = 0;
    std::int32_t largura_pagina = 0; // columns
    std::int32_t altura_pagina = 0;  // lines
    // Columns added to every horizontal position while a page is drawn: 0 on screen, 0 or 7 on paper.
    double margem_esquerda = 0;
    // The file the pages are read from: the critique log or its selection, the CFOP or GIA work file.
    std::filesystem::path fonte;
};

} // namespace quivelar
