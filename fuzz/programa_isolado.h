// What every target needs around the reader it runs: a program of its own for one input (a fresh program
// folder under the system's temporary folder, removed afterwards; a scripted interaction that answers every
// question "Não" and cancels every file chooser; a clock fixed at 2026-12-13 10:30), so that a run depends on
// its input only; the drawing of a report's pages; and the check of a property.
#pragma once

#include <string_view>

#include "app/sessao.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar::fuzz {

struct ProgramaIsolado {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};
};

// Draws every page of the current report `estado` on a recording canvas, as the viewer turns its pages.
void DesenhaTodasAsPaginas(EstadoRelatorio& estado, const DadosValidacao& dados);

// Ends the process, naming the property, when `cumprida` is false: libFuzzer keeps the input as a crash.
void Exige(bool cumprida, std::string_view propriedade);

} // namespace quivelar::fuzz
