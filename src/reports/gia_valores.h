// The figures of box 08 "VALORES FISCAIS" of the monthly ICMS return (GIA/ICMS) for one month of the file:
// each line the sum of the month's CFOP totals over a fixed set of codes, valor contábil or base de cálculo,
// entradas or saídas, then the month's record-53 amounts moved from the lines of their state to the lines of
// tax substitution, and the totals.
#pragma once

#include <array>
#include <string_view>

#include "validation/framework/dados_validacao.h"

namespace quivelar {

// The lines of box 08 in the order the work file keeps them.
inline constexpr std::array<int, 32> kLinhasGIA = {11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23,
                                                   24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35,
                                                   36, 39, 40, 41, 43, 44, 45, 46, 49, 50};

// One row of the box as the page shows it: its label and its four lines (0 for none).
struct LinhaQuadroGIA {
    std::string_view rotulo;
    int entradas_contabil, entradas_base, saidas_contabil, saidas_base;
};
[[nodiscard]] const std::array<LinhaQuadroGIA, 9>& QuadroGIA();

// The values of a month, by GIA line number (11 to 50; the other places stay 0).
class ValoresGIA {
public:
    [[nodiscard]] double Linha(int numero) const { return valores_[static_cast<std::size_t>(numero)]; }
    double& Linha(int numero) { return valores_[static_cast<std::size_t>(numero)]; }

private:
    std::array<double, 51> valores_{};
};

// The figures of month `mes` (AAAAMM) from `ListaCFOP`, `TotaisCFOPMes` and `TotaisST53`.
[[nodiscard]] ValoresGIA CalculaMesGIA(const DadosValidacao& dados, int mes);

} // namespace quivelar
