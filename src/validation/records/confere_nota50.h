// The matches of records 51, 53 and 54 with their type-50 invoice, through the invoice index that the type-50
// records fill as they are read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "validation/framework/contexto.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// The finding of a record whose key no type-50 record has.
struct SemNota50 {
    Campo posicoes;
    std::string_view texto;
};

// What a record 51 or 53 says of its invoice: the key of its type-50 records and the fields compared with
// them, the model only in record 53; the record's document number, and its finding when the key is not found.
struct NotaReferida {
    ChaveIndice chave;
    std::string_view ie, data, uf, modelo; // modelo empty: not compared
    char situacao;
    int coluna_situacao;
    std::string_view documento;
    SemNota50 sem_nota;
};

// `ConfereRegistro51` and `ConfereRegistro53`: the record's invoice must be a type-50 record of the same key
// with the same IE, date, UF, model and situation. One finding at most: the key not found; the situation of
// the first record that agrees in everything else; or else the field where the records of the key went
// furthest, shown against the last of them.
void ConfereComNota50(ContextoValidacao& ctx, const NotaReferida& nota);

// "[rotulo][valor]') diverge da informada no Registro Tipo 50 linha=[linha] ('[valor da nota]')."
[[nodiscard]] std::string TextoDiverge(std::string_view rotulo, std::string_view valor, std::int32_t linha,
                                       std::string_view valor_nota);

} // namespace quivelar::regras
