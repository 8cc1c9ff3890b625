#include "validation/records/regras.h"

namespace quivelar {

void ValidaRegistro50(ContextoValidacao& /*ctx*/) {}

} // namespace quivelar
