// `quivelar validar ARQUIVO [--json]`: validates a file as the window's validation command does and prints the
// verdict, the totals and the findings.
#pragma once

#include <filesystem>
#include <ostream>

namespace quivelar {

// Exit statuses of the command line.
enum class CodigoSaida : int {
    ACEITO_SEM_ADVERTENCIAS = 0,
    ACEITO_COM_ADVERTENCIAS = 1,
    REJEITADO = 2,
    CANCELADO = 3,
    USO_INCORRETO = 4,
};

struct OpcoesValidar {
    std::filesystem::path arquivo;
    bool json = false;
};

[[nodiscard]] CodigoSaida ComandoValidar(const OpcoesValidar& opcoes, std::ostream& saida, std::ostream& erro);

} // namespace quivelar
