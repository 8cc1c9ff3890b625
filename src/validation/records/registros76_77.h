// The pieces of the rules of records 76 (an invoice of communication services) and 77 (an item of one): each
// record's field results, worked out once from the line and the type-10 record. The rules themselves are in
// regras.h.
#pragma once

#include <cstdint>
#include <optional>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/registro.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// The fields both records check the same way, at their own columns.
struct Comuns76Lidos {
    std::int8_t i_serie, i_subserie, i_receita; // `ValidaInicio`
    std::int8_t n_numero, n_modelo;             // `ValidaNumero`
    bool base_digitos, aliquota_digitos;
    bool cpf_repetido = false;        // met by the CNPJ check, which runs on every record
    std::optional<bool> formato_cfop; // the outcome of `FormatoCFOP`, when the CFOP check reached it
};

// A record 76. The counterparty's state and registration are judged for the normal records only.
struct Nota76Lida {
    Nota76Lida(const ContextoCampos& campos, const Registro& r);

    Comuns76Lidos comuns;
    char situacao; // column 126 in capitals
    std::int8_t d_data, c_cnpj, f_cfop, u_uf = 0, i_ie = 0, n_total;
    std::uint8_t formatos; // bit 0 the ICMS, bit 1 the other amount, bit 2 the Valor Total: not all digits
};

// A record 77.
struct Servico77Lido {
    Servico77Lido(const ContextoCampos& campos, const Registro& r);

    Comuns76Lidos comuns;
};

} // namespace quivelar::regras
