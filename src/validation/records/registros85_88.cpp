#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro85(ContextoValidacao& /*ctx*/) {}

void Confere85Com86(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro86(ContextoValidacao& /*ctx*/) {}

void Confere86Com85(ContextoValidacao& /*ctx*/) {}

void Confere86Com75(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro88(ContextoValidacao& /*ctx*/) {}

void MarcaRegistro88(ContextoValidacao& /*ctx*/) {}

void Confere88Com54(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
