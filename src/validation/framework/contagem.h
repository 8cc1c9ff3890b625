// The count table: four counters (lines read, accepted, warned, rejected) for each of 21 record-type columns,
// the last column of a generation being its total.
#pragma once

#include <array>
#include <cstdint>

#include "validation/framework/geracao.h"

namespace quivelar {

enum class Contador { LIDOS = 0, ACEITOS = 1, ADVERTIDOS = 2, REJEITADOS = 3 };

struct ContagemRegistros {
    // contadores[k][c - 1]: counter k of column c, the order they have on disk.
    std::array<std::array<std::int32_t, kColunasContagem>, 4> contadores{};

    [[nodiscard]] std::int32_t& Valor(Contador k, int coluna) {
        return contadores[static_cast<std::size_t>(k)][static_cast<std::size_t>(coluna - 1)];
    }
    [[nodiscard]] std::int32_t Valor(Contador k, int coluna) const {
        return contadores[static_cast<std::size_t>(k)][static_cast<std::size_t>(coluna - 1)];
    }
    void Zera() { contadores = {}; }

    friend bool operator==(const ContagemRegistros&, const ContagemRegistros&) = default;
};

} // namespace quivelar
