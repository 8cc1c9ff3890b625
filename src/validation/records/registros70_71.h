// The pieces of the rules of records 70 (a bill of lading or transport invoice) and 71 (an invoice of the
// cargo of a bill of lading): each record's field results, worked out once from the line and the type-10
// record. The rules themselves are in regras.h.
#pragma once

#include <cstdint>
#include <optional>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/registro.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// The record 70 of the run's generation. The checks of the counterparty and of the CFOP are made for the
// normal and cancelled records only, the only ones that read them; the oldest layout has a three-digit CFOP
// and a 14-column Valor Total.
struct Conhecimento70Lido {
    Conhecimento70Lido(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    char situacao;        // column 126 in capitals
    std::int8_t d_data;   // `ValidaData`
    std::int8_t n_numero; // `ValidaNumero` of the document number
    std::int8_t v_total;  // `ValidaValor` of the Valor Total
    std::int8_t c_cnpj = 0, u_uf = 0, i_ie = 0, f_cfop = 0;
    std::uint8_t formatos; // a bit for each amount not all digits: total, base, ICMS, exempt, other
    bool cpf_repetido = false;
    std::optional<bool> formato_cfop; // the outcome of `FormatoCFOP`, when the CFOP check reached it
};

// The record 71 of the run's generation: the invoice's counterparty (fields 10 to 12), its date, number and
// value, and, where the zero-CNPJ rule judges it, the tomador's CNPJ. The oldest layout has a sub-series and
// the number and value one column further.
struct Carga71Lida {
    Carga71Lida(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    bool cpf_repetido = false; // before the CNPJs' results, whose checks set it
    std::int8_t d_data;        // `ValidaDataRetroativa`
    std::int8_t c_cnpj, u_uf, i_ie;
    std::int8_t c_tomador; // `ValidaCNPJ` of the tomador (columns 3-16); 0 where it is not judged
    std::int8_t n_numero, n_valor;
};

} // namespace quivelar::regras
