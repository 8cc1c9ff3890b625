// The present date and time. The header rules, the validation stamp and the protocol number read it; tests
// fix it.
#pragma once

#include <string>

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

// The machine's clock, in local time.
class RelogioSistema final : public Relogio {
public:
    [[nodiscard]] DataHora Agora() override;
    [[nodiscard]] long long Segundo() override;
};

} // namespace quivelar
