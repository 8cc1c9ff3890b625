#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro54(ContextoValidacao& /*ctx*/) {}

void ConfereRegistro54(ContextoValidacao& /*ctx*/) {}

void ConfereProduto54(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro55(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro56(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
