// The pieces of the type-50 rule that its units share: the record's fields and field results read once, and
// the CFOP judgement with the CFOP totals (registro50_cfop.cpp). The rule itself is `ValidaRegistro50`
// (regras.h, registro50.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/contexto.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::registro50 {

using regras::Achados;
using regras::Campo;
using regras::Junta;

// The type-50 record of the run's generation: its fields and the results of the field checks made before
// the first step, with what they found for the run's flags `CPFRepetido` and `CFOPQuatroDigitos`. The oldest
// layout has a sub-series, a three-digit CFOP and no issuer.
struct Nota50Lida {
    Nota50Lida(const ContextoCampos& campos, const Registro& registro);

    const Registro& r;
    const bool g1;
    const Campo numero, cfop;
    std::string_view cnpj, ie, data, uf, modelo, serie, subserie, valor_total, base, icms, aliquota;
    char situacao; // column 126 in capitals
    // Set by the CNPJ and CFOP checks below, so declared before their results.
    bool cpf_repetido = false;
    std::optional<bool> formato_cfop; // the outcome of `FormatoCFOP`, when the CFOP check reached it

    // Whether the five amounts and the rate (columns 57 to 125) are all digits, as in a valid record: their
    // checks below then only look for the first significant digit.
    bool valores_algarismos;
    int c_cnpj, i_ie, vt, bc, ic, f_cfop, d_data, n_numero, s_serie, u_uf;
    // `ValidaDigitos` of the rate (step 12) and `ValidaValor` of the exempt and other amounts.
    std::int8_t digitos_aliquota, v_isento, v_outras;
    // The valor total, base and ICMS in cents, for the CFOP and month sums: read when `vt`, `bc` and `ic`
    // are not 3 (all digits).
    std::optional<std::array<std::int64_t, 3>> centavos;

    [[nodiscard]] std::string_view Texto(Campo campo) const { return r.Campo(campo.coluna, campo.largura); }
    [[nodiscard]] bool CNPJDoInformante(const Registro& cabecalho) const;
    [[nodiscard]] bool IEDoInformante(const Registro& cabecalho) const;
};

// Judges the CFOP of a normal document whose date lies in the period and whose valor total, base and ICMS are
// all digits (`vt`, `bc` and `ic` not 3): the transport, state and code findings, then its document and
// amounts added to the CFOP totals of its group.
void JulgaCFOP(ContextoValidacao& ctx, const Nota50Lida& nota, Achados& achados);

} // namespace quivelar::registro50
