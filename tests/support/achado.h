// A finding as the tests compare it: status, line, record type, columns and text in UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "validation/framework/critica.h"

namespace quivelar::teste {

struct Achado {
    char status;
    int linha;
    std::string tipo;
    int inicio, fim;
    std::string texto; // UTF-8
    friend bool operator==(const Achado&, const Achado&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Achado& a) {
        return o << a.status << " " << a.linha << " [" << a.tipo << "] " << a.inicio << "-" << a.fim << " "
                 << a.texto;
    }
};

inline std::vector<Achado> Achados(const std::vector<Critica>& criticas) {
    std::vector<Achado> achados;
    for (const auto& c : criticas)
        achados.push_back({static_cast<char>(c.status), c.linha, c.tipo, c.posicao_inicial, c.posicao_final,
                           Cp1252ParaUtf8(c.texto)});
    return achados;
}

} // namespace quivelar::teste
