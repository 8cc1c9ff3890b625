// Calendar dates written AAAAMMDD.
#pragma once

#include <string_view>

namespace quivelar {

constexpr bool EhAnoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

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

} // namespace quivelar
