/*
 * Keeps the fuzzing targets in one constant table of five entries, which callers take whole or
 * search by name.
 */
#include "alvos.h"

#include <array>

namespace quivelar::fuzz {

namespace {

constexpr std::array kAlvos = {
    Alvo{"validacao", ExecutaValidacao, SemeiaValidacao},
    Alvo{"relatorio", ExecutaRelatorio, SemeiaRelatorio},
    Alvo{"configuracao", ExecutaConfiguracao, SemeiaConfiguracao},
    Alvo{"midia", ExecutaMidia, SemeiaMidia},
    Alvo{"servidor", ExecutaConfigServidor, SemeiaConfigServidor},
};

} // namespace

std::span<const Alvo> Alvos() {
    return kAlvos;
}

const Alvo* AlvoPorNome(std::string_view nome) {
    for (const Alvo& alvo : kAlvos)
        if (alvo.nome == nome) return &alvo;
    // Reached when no entry's name equals nome; otherwise the returned pointer points into the
    // static table.
    return nullptr;
}

} // namespace quivelar::fuzz
