#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro74(ContextoValidacao& /*ctx*/) {}

void Confere74Com75(ContextoValidacao& /*ctx*/) {}

void ValidaRegistro75(ContextoValidacao& /*ctx*/) {}

void Confere75Usado(ContextoValidacao& /*ctx*/) {}

void Confere75Com77(ContextoValidacao& /*ctx*/) {}

void Confere75NaoUsado(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
