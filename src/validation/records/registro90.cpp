#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro90(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
