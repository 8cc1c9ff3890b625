// The present date and time. The header rules, the validation stamp and the protocol number read it; tests
// fix it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivelar {

struct DataHora {
    int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;

    // "dd/mm/yyyy hh:nn:ss"
    [[nodiscard]] std::string Formata() const;
    // Seconds since the start of year 1 (a count that orders instants and changes each clock second).
    [[nodiscard]] long long SegundoAbsoluto() const;
};

class Relogio {
public:
    virtual ~Relogio() = default;
    [[nodiscard]] virtual DataHora Agora() = 0;
    // The clock's present second as a running count; asked on every line by the progress throttle, so the
    // machine's clock answers it without converting to a calendar date.
    [[nodiscard]] virtual long long Segundo() { return Agora().SegundoAbsoluto(); }
};

// A date that stands for the present: an archived file is judged at a date of its own period. The time is
// midnight and does not run.
class RelogioReferencia final : public Relogio {
public:
    explicit RelogioReferencia(DataHora data) : data_(data) {}
    [[nodiscard]] DataHora Agora() override { return data_; }

private:
    DataHora data_;
};

// The date of an "AAAAMMDD" text; nothing when it is not 8 digits naming a day of the calendar.
[[nodiscard]] std::optional<DataHora> LeDataAAAAMMDD(std::string_view texto);

// The machine's clock, in local time.
class RelogioSistema final : public Relogio {
public:
    [[nodiscard]] DataHora Agora() override;
    [[nodiscard]] long long Segundo() override;
};

} // namespace quivelar
