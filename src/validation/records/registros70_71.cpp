#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro70(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro71(ContextoValidacao& /*ctx*/) {}

void Confere71Com70(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
