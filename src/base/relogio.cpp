/*
 * Formats and parses dates, and reads the machine's local clock, either as a calendar date or as a
 * raw second count.
 */
#include "base/relogio.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "base/algarismos.h"

namespace quivelar {

std::string DataHora::Formata() const {
    char texto[32];
    // snprintf truncates to the 32-byte buffer; in-range fields need 19 characters.
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", dia, mes, ano, hora, minuto, segundo);
    return texto;
}

long long DataHora::SegundoAbsoluto() const {
    // sys_days counts days from the system clock's epoch, 1970-01-01, so earlier dates give
    // negative counts.
    const auto dias = std::chrono::sys_days(std::chrono::year(ano) / mes / dia).time_since_epoch().count();
    return ((static_cast<long long>(dias) * 24 + hora) * 60 + minuto) * 60 + segundo;
}

std::optional<DataHora> LeDataAAAAMMDD(std::string_view texto) {
    // The length and digits are checked first, so the substrings below always exist.
    if (texto.size() != 8 || !SoAlgarismos(texto)) return std::nullopt;
    const DataHora data{static_cast<int>(ValorAlgarismos(texto.substr(0, 4))),
                        static_cast<int>(ValorAlgarismos(texto.substr(4, 2))),
                        static_cast<int>(ValorAlgarismos(texto.substr(6, 2)))};
    const std::chrono::year_month_day dia{std::chrono::year(data.ano), std::chrono::month(data.mes),
                                          std::chrono::day(data.dia)};
    // year_month_day rejects impossible days, such as the 29th of February in a non-leap year, but
    // accepts year 0, so year 0 is refused separately.
    if (data.ano == 0 || !dia.ok()) return std::nullopt;
    return data;
}

DataHora RelogioSistema::Agora() {
    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    // localtime_r is the reentrant POSIX call; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&agora, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

long long RelogioSistema::Segundo() {
    // Returns raw epoch seconds, skipping the calendar conversion Agora does.
    return static_cast<long long>(std::time(nullptr));
}

} // namespace quivelar
