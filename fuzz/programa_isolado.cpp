/*
 * Helpers every target shares: fixing the reference date from an older file's header, turning
 * through every page of a report, and ending the run when a property fails.
 */
#include "programa_isolado.h"

#include <cstdio>
#include <cstdlib>

#include "reports/pagina.h"
#include "support/canvas_gravador.h"

namespace quivelar::fuzz {

void ProgramaIsolado::DataDeReferenciaDoPeriodo(std::string_view arquivo) {
    // Inputs too short to hold these header fields, or whose period is not older, keep the clock's
    // date.
    if (arquivo.size() < 123 || arquivo.substr(107, 6) >= "200504") return;
    const auto fim = LeDataAAAAMMDD(arquivo.substr(115, 8));
    if (!fim) return;
    data_referencia.emplace(*fim);
    sessao.data_referencia = &*data_referencia;
}

void DesenhaTodasAsPaginas(EstadoRelatorio& estado, const DadosValidacao& dados) {
    teste::CanvasGravador canvas;
    for (estado.pagina_atual = 1; estado.pagina_atual <= estado.total_paginas; ++estado.pagina_atual) {
        canvas.Limpa();
        DesenhaPagina(canvas, estado, dados, 0);
    }
}

void Exige(bool cumprida, std::string_view propriedade) {
    if (cumprida) return;
    std::fprintf(stderr, "propriedade violada: %.*s\n", static_cast<int>(propriedade.size()),
                 propriedade.data());
    std::abort();
}

} // namespace quivelar::fuzz
