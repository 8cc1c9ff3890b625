// The value sums of the validation summary, added by the order check as each record goes by: the month sums
// `TotaisRegistroMes` (count, valor contábil, base de cálculo and ICMS by record group, direction and month)
// and the inventories of the type-74 records.
#pragma once

#include "validation/framework/contexto.h"

namespace quivelar {

// Adds the current record, of the two-digit type `tipo` (50, 51, 53, 54, 60A, 60R, 61, 70 and 76 add, by the
// layout of the run's generation), to the month sums when its situation calls for it. Every field it reads
// must read as a number and its month must be a month of the period; otherwise the record adds nothing at
// all. A type-54 item adds only when the invoice it was matched with is a normal one (`situacao_nota50` "N").
void AcumulaValores(ContextoValidacao& ctx, int tipo);

// Adds the current type-74 record to the inventory of its date: one record and its value. A record whose
// value does not read as a number, or whose date the pre-read did not list, adds nothing.
void AcumulaInventario(ContextoValidacao& ctx);

} // namespace quivelar
