// How the reports write numbers, amounts, dates and the informant's fields. Pure functions over
// Windows-1252 text: nothing here depends on the process locale.
#pragma once

#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "validation/framework/cabecalho.h"

namespace quivelar {

// The program version as the reports and windows name it.
inline constexpr std::string_view kVersaoQuivelar = "versão 5.2"_cp;

// An amount in the Brazilian "Standard" money format: thousands separated by ".", two decimals after ",",
// a leading "-" when negative (1.234.567,89; -0,50; 0,00).
[[nodiscard]] std::string FormataValor(double valor);

// A number as the reports print numbers: the digits with a blank before them (the place of the sign, "-"
// when negative) and one blank after them (" 12 ", "-3 ").
[[nodiscard]] std::string TextoNumero(double numero);
// The same number without the blanks ("12", "-3"): what a right-aligned count is measured by.
[[nodiscard]] std::string DigitosNumero(double numero);

// Upper and lower case of every Windows-1252 letter, accented ones included.
[[nodiscard]] std::string MaiusculasCp1252(std::string_view texto);
[[nodiscard]] std::string MinusculasCp1252(std::string_view texto);

// The text without leading blanks.
[[nodiscard]] std::string_view SemBrancosIniciais(std::string_view texto);

// A date AAAAMMDD as DD/MM/AAAA; a shorter text is taken as it is.
[[nodiscard]] std::string DataComBarras(std::string_view aaaammdd);

// A CNPJ of 14 characters as "@@.@@@.@@@/@@@@-@@"; a shorter text is blank-filled on the left.
[[nodiscard]] std::string FormataCNPJ(std::string_view cnpj);

// A month number AAAAMM as "AAAA / MM".
[[nodiscard]] std::string FormataAnoMes(int ano_mes);

// "- Validação realizada pelo programa Quivelar versão 5.2 em dd/mm/aaaa às hh:nn:ss", from the version field
// (second character the major version, third and fourth the minor one) and the validation date and time.
[[nodiscard]] std::string TextoValidacaoRealizada(const CabecalhoControle& controle);

// A number as the work files write it: up to 15 significant digits, a comma before the decimals, none when
// it is whole ("1234,5", "100", "0"), an exponent from 1E+15.
[[nodiscard]] std::string TextoDecimal(double valor);
// The number of such a text, blanks around it allowed; 0 when it reads as no number.
[[nodiscard]] double LeTextoDecimal(std::string_view texto);

// Appends `texto` to a work-file line, left-aligned in `largura` columns: blank-filled or cut.
void AcrescentaCampo(std::string& linha, std::string_view texto, std::size_t largura);

} // namespace quivelar
