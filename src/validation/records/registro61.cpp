#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro61(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
