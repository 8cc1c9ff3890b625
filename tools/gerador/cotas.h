// How many records of each kind a file of about N lines holds, by mix. The items of type 54 take what is
// left, so that a large file comes out at exactly N lines.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gerador.h"

namespace quivelar::gerador {

struct Cotas {
    std::int64_t produtos, servicos, notas, exportacoes, mestres60, analiticos60, resumos60, resumos61,
        conhecimentos, notas76, itens88, itens56;
};

// The shares of the lines that change with the mix. Invoices are counted as documents: some take a second
// type-50 record, and each brings at least one item.
struct Fracoes {
    double notas, mestres60, analiticos60, resumos60, resumos61, conhecimentos, notas76;
};

[[nodiscard]] constexpr Fracoes FracoesDoPerfil(Perfil perfil) {
    switch (perfil) {
    case Perfil::NOTAS:
        return {0.235, 0.03, 0.08, 0.03, 0.015, 0.025, 0.025};
    case Perfil::ITENS:
        return {0.11, 0.01, 0.025, 0.01, 0.005, 0.01, 0.01};
    case Perfil::VAREJO:
        return {0.05, 0.07, 0.35, 0.2, 0.04, 0.01, 0.01};
    case Perfil::PADRAO:
        break;
    }
    return {0.115, 0.03, 0.08, 0.03, 0.015, 0.025, 0.025};
}

[[nodiscard]] inline Cotas CalculaCotas(std::int64_t linhas, Perfil perfil) {
    auto parte = [linhas](double fracao, std::int64_t minimo, std::int64_t maximo) {
        return std::clamp(static_cast<std::int64_t>(static_cast<double>(linhas) * fracao), minimo, maximo);
    };
    constexpr std::int64_t kSemLimite = INT64_MAX;
    const Fracoes f = FracoesDoPerfil(perfil);
    Cotas c{};
    c.produtos = parte(0.02, 4, 20000);
    c.servicos = parte(0.0005, 1, 100);
    c.notas = parte(f.notas, 6, kSemLimite);
    c.exportacoes = parte(0.002, 1, kSemLimite);
    c.mestres60 = parte(f.mestres60, 1, kSemLimite);
    c.analiticos60 = parte(f.analiticos60, 1, kSemLimite);
    c.resumos60 = parte(f.resumos60, 1, kSemLimite);
    c.resumos61 = parte(f.resumos61, 1, kSemLimite);
    c.conhecimentos = parte(f.conhecimentos, 2, kSemLimite);
    c.notas76 = parte(f.notas76, 2, kSemLimite);
    c.itens88 = parte(0.008, 1, kSemLimite);
    c.itens56 = parte(0.003, 1, kSemLimite);
    return c;
}

} // namespace quivelar::gerador
