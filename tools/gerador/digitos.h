// Document numbers with correct check digits: CNPJ, CPF and the state registrations (IE) of every state.
// Computed here on their own, so that a fault in the validator's check-digit code shows up against them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "aleatorio.h"

namespace quivelar::gerador {

// A company's CNPJ: 14 digits, the branch in positions 9-12.
[[nodiscard]] std::string GeraCNPJ(Aleatorio& aleatorio);
// A person's CPF as the 14-column CNPJ field holds it: "000" followed by the 11 digits. Never one repeated
// digit.
[[nodiscard]] std::string GeraCPF(Aleatorio& aleatorio);
// A state registration valid for `uf` (one of the 27 state codes, upper case), digits only.
[[nodiscard]] std::string GeraIE(std::string_view uf, Aleatorio& aleatorio);

// The 27 state codes, the informant's own "TV" among them.
[[nodiscard]] std::span<const std::string_view> Estados();

// An EAN-13 bar code built from 12 digits: the digits and their check digit.
[[nodiscard]] std::string ComDigitoEAN(std::string_view doze_digitos);

} // namespace quivelar::gerador
