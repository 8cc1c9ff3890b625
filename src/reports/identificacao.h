// The four lines under the title of the CFOP report and the GIA summary that say where their figures come
// from: the source file, the validation, the current file and the informant.
#pragma once

#include "reports/canvas.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// Prints the lines at column `margem`, from line `linha` on; the paths are cut in their middle so that their
// lines end before column `limite`.
void ImprimeIdentificacao(Canvas& alvo, double margem, double linha, double limite,
                          const DadosValidacao& dados);

} // namespace quivelar
