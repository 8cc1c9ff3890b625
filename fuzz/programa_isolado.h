// What every target needs around the reader it runs: a program of its own for one input (a fresh program
// folder under the system's temporary folder, removed afterwards; a scripted interaction that answers every
// question "Não" and cancels every file chooser; a clock fixed at 2026-12-13 10:30), so that a run depends on
// its input only; the drawing of a report's pages; and the check of a property.
#pragma once

#include <optional>
#include <string_view>

#include "app/sessao.h"
#include "base/relogio.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar::fuzz {

struct ProgramaIsolado {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};
    std::optional<RelogioReferencia> data_referencia;

    // A file of an older layout (a period starting before 2005-04) is judged on the last day of its period,
    // as `--data-referencia` does: at the clock's date its header would cancel it as more than five years
    // old.
    void DataDeReferenciaDoPeriodo(std::string_view arquivo);
};

// Draws every page of the current report `estado` on a recording canvas, as the viewer turns its pages.
void DesenhaTodasAsPaginas(EstadoRelatorio& estado, const DadosValidacao& dados);

// Ends the process, naming the property, when `cumprida` is false: libFuzzer keeps the input as a crash.
void Exige(bool cumprida, std::string_view propriedade);

} // namespace quivelar::fuzz
