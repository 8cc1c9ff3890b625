// Valid fiscal-document records for the period of `Registro10` (November 2026), built from one another so
// that their keys agree: an invoice (50), its IPI (51), its tax substitution (53), its items (54), vehicle
// items (56) and ECF items (88), the products (75), a GNRE guide (55), a bill of lading (70) and its cargo
// (71), the inventory (74), a communication invoice (76) with its items (77), and an export (85) with its
// shipments (86). Each passes every check of its rule.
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
// A company of SP.
inline constexpr std::string_view kCNPJSP = "12345678000195";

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
// A bill of lading of 10 November 2026 issued to the other company: CFOP 5352, 100,00, base 100,00, ICMS
// 17,00, model 08, series U, number `numero`.
[[nodiscard]] ConstrutorRegistro Conhecimento70Valido(std::string_view numero = "000123");
// An invoice of the cargo of `conhecimento`: 100,00 of 5 November 2026 from the company of SP, model 55.
[[nodiscard]] ConstrutorRegistro Carga71De(const std::string& conhecimento);
// The informant's stock of product `codigo` on 31 October 2026: one unit of 100,00.
[[nodiscard]] ConstrutorRegistro Inventario74Valido(std::string_view codigo = "P1");
// A communication invoice of 10 November 2026 to the other company: 100,00 of CFOP 5301, base 100,00, ICMS
// 25,00 at 25%, model 21, series U, number 123.
[[nodiscard]] ConstrutorRegistro Nota76Valida();
// Item 001 of `nota`, of service `codigo`.
[[nodiscard]] ConstrutorRegistro Servico77De(const std::string& nota, std::string_view codigo = "S1");
// A guide of 10,00 paid by the informant to SP on 10 November 2026 for November.
[[nodiscard]] ConstrutorRegistro Guia55Valida();
// An export of kind `natureza` under the export registration `registro`: declared, registered, shipped and
// proved on 10 November 2026, the day of its export invoice 000123.
[[nodiscard]] ConstrutorRegistro Exportacao85Valida(char natureza = '2',
                                                    std::string_view registro = "260000000001");
// A shipment for `exportacao` of product `produto` by the other company, invoice 000456 of 5 November 2026.
[[nodiscard]] ConstrutorRegistro Remessa86De(const std::string& exportacao, std::string_view produto = "P1");
// `item` sold through a fiscal printer.
[[nodiscard]] ConstrutorRegistro ItemEcf88De(const std::string& item);

} // namespace quivelar::teste
