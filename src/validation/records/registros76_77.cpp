#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro76(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro77(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
