// How many records of each kind a file of about N lines holds. The items of type 54 take what is left, so
// that a large file comes out at exactly N lines.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quivelar::gerador {

struct Cotas {
    std::int64_t produtos, servicos, notas, exportacoes, mestres60, analiticos60, resumos60, resumos61,
        conhecimentos, notas76, itens88, itens56;
};

[[nodiscard]] inline Cotas CalculaCotas(std::int64_t linhas) {
    auto parte = [linhas](double fracao, std::int64_t minimo, std::int64_t maximo) {
        return std::clamp(static_cast<std::int64_t>(static_cast<double>(linhas) * fracao), minimo, maximo);
    };
    constexpr std::int64_t kSemLimite = INT64_MAX;
    Cotas c{};
    c.produtos = parte(0.02, 4, 20000);
    c.servicos = parte(0.0005, 1, 100);
    c.notas = parte(0.115, 6, kSemLimite);
    c.exportacoes = parte(0.002, 1, kSemLimite);
    c.mestres60 = parte(0.03, 1, kSemLimite);
    c.analiticos60 = std::clamp(parte(0.08, 1, kSemLimite), c.mestres60, c.mestres60 * 9);
    c.resumos60 = parte(0.03, 1, kSemLimite);
    c.resumos61 = parte(0.015, 1, kSemLimite);
    c.conhecimentos = parte(0.025, 2, kSemLimite);
    c.notas76 = parte(0.025, 2, kSemLimite);
    c.itens88 = parte(0.008, 1, kSemLimite);
    c.itens56 = parte(0.003, 1, kSemLimite);
    return c;
}

} // namespace quivelar::gerador
