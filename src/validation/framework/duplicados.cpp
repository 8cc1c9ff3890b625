#include "validation/framework/duplicados.h"

namespace quivelar {

void Confere50Repetido(ContextoValidacao& /*ctx*/) {}
void Confere60MRepetido(ContextoValidacao& /*ctx*/) {}
void Confere70Repetido(ContextoValidacao& /*ctx*/) {}

void Carrega60A(ContextoValidacao& /*ctx*/) {}
void Carrega75(ContextoValidacao& /*ctx*/) {}
void Carrega77(ContextoValidacao& /*ctx*/) {}
void Carrega85(ContextoValidacao& /*ctx*/) {}
void Carrega86(ContextoValidacao& /*ctx*/) {}
void Carrega88(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
