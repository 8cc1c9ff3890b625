// The series of an invoice (records 50 and 54): a series that `ValidaSerie` refuses ends the record's checks.
#pragma once

#include <string_view>

#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// `resultado` is `ValidaSerie` of `serie`, the field at `campo`: 1 (zero), 2 ("UN") and 3 (invalid) get their
// rejection and true; any other result nothing and false.
bool RejeitaSerieNota(int resultado, std::string_view serie, Campo campo, Achados& achados);

} // namespace quivelar::regras
