// `TotaisST53`: the tax-substitution amounts of the file's type-53 records (ICMS retained and ICMS ST base,
// in reais), by the month of the record's date and by the CFOP families of the GIA summary: E1, E2, E3 and
// their entries together EST, S1, S2 and their exits together SST. The record-53 rule fills them; each month
// page of the GIA summary moves its month's amounts between its lines.
#pragma once

#include <array>
#include <cstddef>
#include <map>

namespace quivelar {

enum class FamiliaST : std::size_t { E1, E2, E3, EST, S1, S2, SST };
inline constexpr std::size_t kFamiliasST = 7;

struct ValoresST {
    double icms_retido = 0;
    double base_st = 0;
};

class TotaisST53 {
public:
    // Adds to the family's amounts of month `mes` (AAAAMM).
    void Soma(FamiliaST familia, int mes, const ValoresST& valores) {
        ValoresST& v = meses_[mes][static_cast<std::size_t>(familia)];
        v.icms_retido += valores.icms_retido;
        v.base_st += valores.base_st;
    }
    // The family's amounts of month `mes`; zero for a month without type-53 records.
    [[nodiscard]] ValoresST Valores(FamiliaST familia, int mes) const {
        const auto mes_achado = meses_.find(mes);
        return mes_achado == meses_.end() ? ValoresST{}
                                          : mes_achado->second[static_cast<std::size_t>(familia)];
    }
    void Esvazia() { meses_.clear(); }

private:
    std::map<int, std::array<ValoresST, kFamiliasST>> meses_;
};

} // namespace quivelar
