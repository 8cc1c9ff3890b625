// Record rules run one line at a time on a validation context, and their findings as the tests compare them:
// status, line, record type, columns, document reference and text.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/contexto_teste.h"
#include "validation/framework/critica.h"

namespace quivelar::teste {

struct AchadoRegra {
    char status;
    int linha;
    std::string tipo;
    int inicio, fim;
    std::string documento;
    std::string texto; // UTF-8
    friend bool operator==(const AchadoRegra&, const AchadoRegra&) = default;
    friend std::ostream& operator<<(std::ostream& o, const AchadoRegra& a) {
        return o << a.status << " " << a.linha << " [" << a.tipo << "] " << a.inicio << "-" << a.fim << " {"
                 << a.documento << "} " << a.texto;
    }
};

[[nodiscard]] std::vector<AchadoRegra> AchadosRegra(const std::vector<Critica>& criticas);
// The findings of record type `tipo` only.
[[nodiscard]] std::vector<AchadoRegra> AchadosDoTipo(const std::vector<Critica>& criticas,
                                                     std::string_view tipo);

// `texto` (UTF-8) as the critique log keeps it: cut to 150 Windows-1252 characters.
[[nodiscard]] std::string TextoGravado(std::string_view texto);

// A run of generation `geracao` whose header gives the period `inicio` to `fim` and code `codigo`.
class RegraTeste : public ContextoTeste {
public:
    explicit RegraTeste(Geracao geracao = Geracao::G4, std::string_view inicio = "20261101",
                        std::string_view fim = "20261130", char codigo = '3');

    using Regra = void (*)(ContextoValidacao&);
    // `linha` becomes the next line, without the order check; then each rule runs on it.
    RegraTeste& Julga(const std::string& linha, std::initializer_list<Regra> regras);

    [[nodiscard]] std::vector<AchadoRegra> Achados() { return AchadosRegra(Criticas()); }
};

} // namespace quivelar::teste
