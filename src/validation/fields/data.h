// Calendar dates written AAAAMMDD.
#pragma once

#include <string_view>

namespace quivelar {

constexpr bool EhAnoBissexto(int ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

constexpr int DiasDoMes(int ano, int mes) {
    constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && EhAnoBissexto(ano) ? 29 : kDias[mes - 1];
}

// True when the eight characters are digits that name a calendar date (year 0001 to 9999, month 01-12, day
// within the month, 29 February only in leap years).
constexpr bool EhData(std::string_view aaaammdd) {
    if (aaaammdd.size() != 8) return false;
    int valor[8] = {};
    for (int i = 0; i < 8; ++i) {
        const char c = aaaammdd[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        valor[i] = c - '0';
    }
    const int ano = valor[0] * 1000 + valor[1] * 100 + valor[2] * 10 + valor[3];
    const int mes = valor[4] * 10 + valor[5];
    const int dia = valor[6] * 10 + valor[7];
    return ano >= 1 && mes >= 1 && mes <= 12 && dia >= 1 && dia <= DiasDoMes(ano, mes);
}

// The date AAAAMMDD as the number AAAAMMDD; only for a text that `EhData` accepts.
constexpr int NumeroData(std::string_view aaaammdd) {
    int numero = 0;
    for (const char c : aaaammdd.substr(0, 8))
        numero = numero * 10 + (c - '0');
    return numero;
}

// The day `meses` calendar months before a date that `EhData` accepts, as the number AAAAMMDD: the same day
// of the month, clipped to the last day of the month reached. A day before the year 1 gives 0.
constexpr int MesesAntes(std::string_view aaaammdd, int meses) {
    const int numero = NumeroData(aaaammdd);
    const int meses_absolutos = numero / 10000 * 12 + numero / 100 % 100 - 1 - meses;
    if (meses_absolutos < 12) return 0;
    const int ano = meses_absolutos / 12;
    const int mes = meses_absolutos % 12 + 1;
    const int dia = numero % 100 < DiasDoMes(ano, mes) ? numero % 100 : DiasDoMes(ano, mes);
    return ano * 10000 + mes * 100 + dia;
}

} // namespace quivelar
