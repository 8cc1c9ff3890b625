// The pieces of the rules of the cash-register records 60M (an equipment's day), 60A (its total by tax
// situation) and 60R (a product's month): each record's field results read once from the line and the
// type-10 record, and the checks the type-60 rules share. The rules themselves are in regras.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/contexto.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// A field check's result code (0 to 9), kept in a byte.
[[nodiscard]] constexpr std::int8_t Resultado(int codigo) {
    return static_cast<std::int8_t>(codigo);
}

// The opening of every message of a type-60 record, "(SubTipo 'M' - NumFabr '[série]') "; the oldest layout
// has none.
struct Prefixo60 {
    std::string_view abertura; // "(SubTipo 'M' - NumFabr '"; empty: no prefix
    std::string_view campo;

    // The message: the prefix, then `partes`.
    [[nodiscard]] std::string Texto(std::initializer_list<std::string_view> partes) const;
};

// The Data de Emissão judged by `ValidaData` (`resultado`): the date outside the period or not a date,
// rejected at `campo` with `abertura` before "Data de Emissão ('".
void DataDeEmissao(Achados& achados, Campo campo, std::string_view data, int resultado,
                   std::string_view abertura, const Registro& cabecalho);

// `ValidaInicio` of a text field with the set of `kInicioTexto`; the oldest generation has no set.
[[nodiscard]] int ValidaInicioTexto(Geracao geracao, std::string_view campo);

// A Situação Tributária/Alíquota (60A, 60R): 0 accepted (a rate in digits, or one of the codes F, I, N,
// CANC, DESC, ISS), else its `ValidaInicio` result; 1 then is a code that does not exist.
[[nodiscard]] std::int8_t ValidaSituacao60(Geracao geracao, std::string_view situacao);

// The results of the field checks of a record 60M: values only, with the line of the first 60A record of
// its equipment and day that the reading stage looked up (0: none, or a day that need not have one).
struct Mestre60MLido {
    Mestre60MLido(const ContextoCampos& campos, const Registro& r);

    std::int8_t d_data, i_serie, n_maquina;
    std::int8_t i_modelo;  // 0 an accepted model, else `ValidaInicio`
    std::uint8_t formatos; // a bit for each counter and value not all digits, in the order they are judged
    bool sem_movimento;    // equal counters, or no sales
    bool brancos;          // the columns after the last field blank
    std::int32_t analitico60a = 0;
};

// The results of the field checks of a record 60A: values only.
struct Analitico60ALido {
    Analitico60ALido(const ContextoCampos& campos, const Registro& r);

    std::int8_t s_situacao, n_valor;
    bool brancos;
};

// The results of the field checks of a record 60R, with the record number of its product in the type-75
// index that the reading stage looked up (0: none).
struct Resumo60RLido {
    Resumo60RLido(const ContextoCampos& campos, const Registro& r);

    std::int8_t d_mes, i_produto, s_situacao;
    std::uint8_t formatos; // quantity, value and base, a bit each
    // The CFOP code its base makes it count under: 5102 (base above zero), 5405 (zero); 0 for a base not all
    // digits.
    std::int16_t cfop;
    bool brancos;
    std::int32_t produto75 = 0;
};

// The CFOP code of the sales of a cash register or of a consumer note: 5102 with an ICMS base above zero,
// 5405 without; 0 when the base is not all digits.
[[nodiscard]] std::int16_t CFOPDaBase(std::string_view base);
// The same for a base known to be all digits.
[[nodiscard]] std::int16_t CFOPDaBaseAlgarismos(std::string_view base);

} // namespace quivelar::regras
