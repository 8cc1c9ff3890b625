// A field read as a whole number, for the sums of the validation summary and the declared totals. Reading
// fails, instead of guessing, on anything but decimal digits: the value sums then skip the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/algarismos.h"
#include "base/cp1252.h"

namespace quivelar {

// The value of a field of decimal digits, blanks around them allowed ("  0012" reads 12). Empty when the
// field is blank, holds any other character (a sign, a decimal separator, a blank between digits) or has more
// than 18 digits.
[[nodiscard]] inline std::optional<std::int64_t> LeInteiro(std::string_view campo) {
    // Usual case: digits only, in one pass.
    if (!campo.empty() && campo.size() <= 18)
        if (const auto valor = ValorSeAlgarismos(campo)) return static_cast<std::int64_t>(*valor);
    const std::string_view digitos = SemBrancos(campo);
    if (digitos.empty() || digitos.size() > 18) return std::nullopt;
    const auto valor = ValorSeAlgarismos(digitos);
    if (!valor) return std::nullopt;
    return static_cast<std::int64_t>(*valor);
}

} // namespace quivelar
