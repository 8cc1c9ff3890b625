// What the field checks read from the run: the generation, the header's state code and period, and the type
// of the record under validation. A view of a few texts, cheap to copy; `CamposDe` (campos.h) takes it from
// the validation context, tests build it directly.
#pragma once

#include <string_view>

#include "validation/framework/geracao.h"

namespace quivelar {

struct ContextoCampos {
    Geracao geracao = Geracao::G4;
    std::string_view uf;            // columns 96-97 of the type-10 record
    std::string_view data_inicial;  // columns 108-115, AAAAMMDD
    std::string_view data_final;    // columns 116-123, AAAAMMDD
    std::string_view tipo_registro; // the type of the record under validation, columns 1-2
};

} // namespace quivelar
