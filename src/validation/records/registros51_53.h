// The pieces of the rules of records 51 (an invoice's IPI) and 53 (its tax substitution): each record's
// fields and field results read once from the line and the type-10 record, and the invoice it names. The
// rules themselves are in regras.h.
#pragma once

#include <optional>
#include <string_view>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/contexto.h"
#include "validation/framework/totais_st53.h"
#include "validation/records/confere_nota50.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// The invoice of a record 51 or 53 of the generation's layout.
[[nodiscard]] NotaReferida NotaDo51(Geracao geracao, const Registro& r);
[[nodiscard]] NotaReferida NotaDo53(Geracao geracao, const Registro& r);

// The results of the field checks of a record 51 of the run's generation: values only, so that they may be
// worked out away from the run. The oldest layout has a two-column series, a sub-series and a three-digit
// CFOP.
struct Nota51Lida {
    Nota51Lida(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    Campo numero;
    char situacao;                          // column 126 in capitals
    int n_ipi, n_isento, n_outras, n_total; // `ValidaNumero` of 67-79, 80-92, 93-105 and 54-66
    bool brancos;                           // columns 106-125 blank
};

// The results of the field checks of a record 53 of the run's generation, with what it adds to `TotaisST53`:
// values only.
struct Nota53Lida {
    Nota53Lida(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    Campo numero, cfop;
    int n_base_st, n_icms_retido;     // `ValidaNumero` of 57-69 and 70-82
    bool despesas_digitos;            // 83-95
    int c_antecipacao;                // `ValidaCodigo` of 97 with "1234"
    bool brancos;                     // the columns that must be blank
    int f_cfop;                       // `ValidaCFOP`; 0 where it is not checked
    std::optional<bool> formato_cfop; // the outcome of `FormatoCFOP`, for `CFOPQuatroDigitos`
    unsigned familias_st = 0;         // a bit for each `FamiliaST` the record adds to
    int mes_st = 0;                   // AAAAMM of its date
    ValoresST valores_st;             // its ICMS retained and ST base, in reais
};

} // namespace quivelar::regras
