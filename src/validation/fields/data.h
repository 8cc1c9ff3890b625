// Calendar dates written AAAAMMDD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/algarismos.h"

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
    // The eight characters as one word, judged and read at once.
    std::uint64_t palavra = 0;
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 8; i-- > 0;)
            palavra = palavra << 8 | static_cast<unsigned char>(aaaammdd[i]);
    } else {
        std::memcpy(&palavra, aaaammdd.data(), sizeof palavra);
    }
    if (!algarismos::OitoAlgarismos(palavra)) return false;
    const auto numero = static_cast<int>(algarismos::ValorOito(palavra));
    const int ano = numero / 10000;
    const int mes = numero / 100 % 100;
    const int dia = numero % 100;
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
