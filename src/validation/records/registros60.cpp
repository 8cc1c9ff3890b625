#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro60M(ContextoValidacao& /*ctx*/) {}

void Confere60MCom60A(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro60A(ContextoValidacao& /*ctx*/) {}

void Confere60ACom60M(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro60R(ContextoValidacao& /*ctx*/) {}

void Confere60RCom75(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
