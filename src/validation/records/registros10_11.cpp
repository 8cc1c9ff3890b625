#include "validation/records/regras.h"

namespace quivelar {

bool ValidaRegistro10(ContextoValidacao& /*ctx*/) { return true; }

void ValidaRegistro11(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
