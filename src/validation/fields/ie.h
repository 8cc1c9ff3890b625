// The state registration (Inscrição Estadual, IE): a 14-column field, the registration written from its first
// column and padded with blanks, judged by the numbering of the state given with it.
#pragma once

#include <string_view>

#include "validation/fields/contexto_campos.h"

namespace quivelar {

// 1 valid for the UF; 2 "ISENTO" and eight blanks (any case); 3 invalid; 4 starts with a blank but is not
// blank; 5 blank. A registration that does not start with one of "0123456789BCEU" is invalid without reaching
// the state rules, except in G1, which has no leading set.
[[nodiscard]] int ValidaIE(const ContextoCampos& contexto, std::string_view ie, std::string_view uf);

// The rule of the UF (any case): 1 valid, 3 invalid; 3 for "EX" and for any code that is not a state. Reads
// the header's Data Final (old AC and RO numbers stay valid for old periods) and the record type (the home
// state TV accepts a leading zero only in a type-55 record).
[[nodiscard]] int VerificaIE(const ContextoCampos& contexto, std::string_view ie, std::string_view uf);

} // namespace quivelar
