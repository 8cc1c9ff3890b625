// The pieces of the rule of record 61, a day of documents issued without a cash register: its field results
// read once from the line and the type-10 record. The rule itself is in regras.h.
#pragma once

#include <cstdint>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/registro.h"

namespace quivelar::regras {

struct Resumo61Lido {
    Resumo61Lido(const ContextoCampos& campos, const Registro& r);

    std::int8_t d_data, n_modelo, i_serie, i_subserie, n_inicial, n_final, v_total;
    std::uint8_t formatos; // base, ICMS, exempt and other values, a bit each, then the rate
    bool modelo_aceito, serie_d;
    std::int16_t cfop; // `CFOPDaBase`
};

} // namespace quivelar::regras
