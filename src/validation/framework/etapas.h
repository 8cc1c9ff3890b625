// The steps of one validation run, in the order the driver calls them:
//
//   PreLeitura               one pass over the whole file (a large one in two halves, on two threads):
//                            working copy, control header, critique log, presence flags, line count,
//                            inventory dates, pre-loaded indexes
//   ValidaRegistrosIniciais  the type-10 and type-11 records, the period, the month accumulators
//   ValidaRegistros          the main pass: for every further line; the checksum of the blocks it read
//     LeLinha                  read, pad or cut to 126 columns, empty-line and long-line findings
//     ConfereOrdem             record buffer, counting, order keys, value accumulation
//     the record rule          by record type (validation/records), with its cross-checks
//   closing findings, count completion, checksum kept   (ValidaArquivo)
#pragma once

#include "validation/framework/contexto.h"

namespace quivelar {

[[nodiscard]] bool PreLeitura(ContextoValidacao& ctx);
[[nodiscard]] bool ValidaRegistrosIniciais(ContextoValidacao& ctx);
void LeLinha(ContextoValidacao& ctx);
// Whether the line LeLinha read last held nothing: its record type is then "99", which a line that holds
// "99" in columns 1-2 also has.
[[nodiscard]] bool LinhaVazia(const ContextoValidacao& ctx);
void ConfereOrdem(ContextoValidacao& ctx);
[[nodiscard]] bool ValidaRegistros(ContextoValidacao& ctx);

} // namespace quivelar
