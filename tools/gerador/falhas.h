// Faults put into a generated file on request, so that it holds findings of every kind: wrong check digits,
// dates outside the period, bad CFOP codes, amounts that are not numbers, records out of order, lines of no
// known type, empty lines and lines longer than 126 columns.
#pragma once

#include <cstdint>

#include "aleatorio.h"
#include "linha.h"

namespace quivelar::gerador {

enum class Falha : std::uint8_t {
    DIGITO_CNPJ,
    DIGITO_IE,
    DATA_FORA,
    CFOP_INVALIDO,
    VALOR_NAO_NUMERICO,
    FORA_DE_ORDEM,
    TIPO_DESCONHECIDO,
    LINHA_VAZIA,
    LINHA_LONGA,
};

// One of the faults that suit this record, drawn evenly; FORA_DE_ORDEM only when `pode_reter`.
[[nodiscard]] Falha SorteiaFalha(const Linha& linha, Tipo tipo, bool pode_reter, Aleatorio& aleatorio);

// Spoils the field that a field fault (DIGITO_CNPJ to VALOR_NAO_NUMERICO) names. `aaaammdd_final` is the
// last day of the period.
void EstragaCampo(Falha falha, Linha& linha, Tipo tipo, std::uint32_t aaaammdd_final, Aleatorio& aleatorio);

} // namespace quivelar::gerador
