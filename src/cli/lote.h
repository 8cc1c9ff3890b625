// `quivelar validar A.txt B.txt PASTA ...`: a batch. Each file (a folder stands for the files in it) is
// validated by a process of its own, `quivelar validar --json`, which works in a folder of its own, up to
// `OpcoesValidar::tarefas` at a time. One line per file, in the order given, each naming its file: the
// verdict and the totals, tab-separated, or with --json the file's JSON document. The messages of each file
// follow its line on standard error. The exit status is the worst of the files'.
#pragma once

#include <ostream>

#include "cli/comando_validar.h"

namespace quivelar {

// Whether the options ask for a batch: more than one file, or a folder.
[[nodiscard]] bool PedeLote(const OpcoesValidar& opcoes);

[[nodiscard]] CodigoSaida ComandoValidarLote(const OpcoesValidar& opcoes, std::ostream& saida,
                                             std::ostream& erro);

} // namespace quivelar
