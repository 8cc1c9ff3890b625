// Writes a plan as the records of the magnetic file, type by type in the order the file must have.
#pragma once

#include "emissor.h"
#include "plano.h"

namespace quivelar::gerador {

void EscreveArquivo(const Plano& plano, Emissor& emissor);

} // namespace quivelar::gerador
