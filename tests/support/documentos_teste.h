// Valid fiscal-document records for the period of `Registro10` (November 2026), built from one another so
// that their keys agree: an invoice (50), its IPI (51), its tax substitution (53), its items (54) and vehicle
// items (56), the products (75) and a GNRE guide (55). Each passes every check of its rule.
#pragma once

#include <string>
#include <string_view>

#include "support/construtor_registro.h"

namespace quivelar::teste {

// The informant of `Registro10`, another company of its state, and a registration of SP.
inline constexpr std::string_view kCNPJInformante = "11222333000181";
inline constexpr std::string_view kIEInformante = "1234567850    ";
inline constexpr std::string_view kCNPJParte = "11444777000161";
inline constexpr std::string_view kIEParte = "9876543254    ";
inline constexpr std::string_view kIESP = "110222336012  ";

// A normal invoice of 10 November 2026 to the other company: 100,00 of CFOP 5102, base 100,00, ICMS 17,00,
// model 01, series 1, number `numero`.
[[nodiscard]] ConstrutorRegistro Nota50Valida(std::string_view numero = "000123");
// The IPI (5,00) of `nota`.
[[nodiscard]] ConstrutorRegistro Ipi51De(const std::string& nota);
// The tax substitution of `nota`: ST base 120,00, ICMS retained 3,40.
[[nodiscard]] ConstrutorRegistro ST53De(const std::string& nota);
// Item `item` of `nota`: product `produto`, one unit of 100,00, at the invoice's rate.
[[nodiscard]] ConstrutorRegistro Item54De(const std::string& nota, std::string_view item = "001",
                                          std::string_view produto = "P1");
// The vehicle data of `item`.
[[nodiscard]] ConstrutorRegistro Veiculo56De(const std::string& item);
// A product with code `codigo`.
[[nodiscard]] ConstrutorRegistro Produto75Valido(std::string_view codigo = "P1");
// A guide of 10,00 paid by the informant to SP on 10 November 2026 for November.
[[nodiscard]] ConstrutorRegistro Guia55Valida();

} // namespace quivelar::teste
