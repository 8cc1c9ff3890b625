// Calendar dates as day numbers (days since 1970-01-01), so that date arithmetic is plain integer arithmetic.
#pragma once

#include <cstdint>

namespace quivelar::gerador {

[[nodiscard]] constexpr std::int32_t DiaDaData(int ano, int mes, int dia) {
    ano -= mes <= 2 ? 1 : 0;
    const int era = (ano >= 0 ? ano : ano - 399) / 400;
    const int ano_da_era = ano - era * 400;
    const int dia_do_ano = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const int dia_da_era = ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
    return era * 146097 + dia_da_era - 719468;
}

// The date of a day number as the whole number AAAAMMDD.
[[nodiscard]] constexpr std::uint32_t AAAAMMDD(std::int32_t dias) {
    dias += 719468;
    const int era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const int dia_da_era = dias - era * 146097;
    const int ano_da_era = (dia_da_era - dia_da_era / 1460 + dia_da_era / 36524 - dia_da_era / 146096) / 365;
    const int dia_do_ano = dia_da_era - (365 * ano_da_era + ano_da_era / 4 - ano_da_era / 100);
    const int mp = (5 * dia_do_ano + 2) / 153;
    const int dia = dia_do_ano - (153 * mp + 2) / 5 + 1;
    const int mes = mp < 10 ? mp + 3 : mp - 9;
    const int ano = ano_da_era + era * 400 + (mes <= 2 ? 1 : 0);
    return static_cast<std::uint32_t>(ano * 10000 + mes * 100 + dia);
}

static_assert(AAAAMMDD(DiaDaData(2024, 2, 29)) == 20240229);
static_assert(AAAAMMDD(DiaDaData(2025, 1, 1) - 1) == 20241231);

} // namespace quivelar::gerador
