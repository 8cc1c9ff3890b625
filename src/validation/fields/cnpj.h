// The 14-column CNPJ field: a company's CNPJ (14 digits, two check digits) or a person's CPF (11 digits, two
// check digits) written after three zeros.
#pragma once

#include <string_view>

#include "validation/fields/contexto_campos.h"

namespace quivelar {

// 1 a valid CNPJ; 2 a valid CPF written as "000" and eleven digits; 3 all digits and zero; 4 check digits
// wrong, or a CPF of one repeated digit in a period from September 2006; 5 some character is not a digit.
// Sets `cpf_repetido` when it meets a CPF of one repeated digit.
[[nodiscard]] int ValidaCNPJ(const ContextoCampos& contexto, std::string_view campo, bool& cpf_repetido);

// The check digits of a 14-character number: 1 CNPJ, 2 CPF, 4 neither. The CNPJ reading wins.
[[nodiscard]] int VerificaCNPJCPF(const ContextoCampos& contexto, std::string_view numero,
                                  bool& cpf_repetido);

} // namespace quivelar
