#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro51(ContextoValidacao& /*ctx*/) {}

void ConfereRegistro51(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro53(ContextoValidacao& /*ctx*/) {}

void ConfereRegistro53(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
