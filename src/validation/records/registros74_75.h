// The pieces of the rules of records 74 (the inventory) and 75 (the product catalogue): each record's field
// results, worked out once from the line and the type-10 record, and the record numbers of its product in the
// indexes the pre-read loaded. The rules themselves are in regras.h.
#pragma once

#include <cstdint>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/registro.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

inline constexpr Campo kProduto74{11, 14};
inline constexpr Campo kProduto75{19, 14};

// A record 74. The owner's fields are judged only for the codes of possession 2 and 3.
struct Inventario74Lido {
    Inventario74Lido(const ContextoCampos& campos, const Registro& r);

    bool data_invalida;
    std::int8_t i_produto; // `ValidaInicio`
    std::uint8_t formatos; // bit 0 the quantity, bit 1 the value: not all digits
    char posse;            // column 51
    std::int8_t c_cnpj = 0, u_uf = 0, i_ie = 0;
    bool cpf_repetido = false;
    std::int32_t produto75 = 0; // its product in the type-75 index, 0 for none
};

// A record 75 of the run's generation. G2 and G1 have a tax situation after the unit and shorter rates.
struct Produto75Lido {
    Produto75Lido(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    std::int8_t d_inicio, d_fim;                         // `ValidaData` of the validity dates
    std::int8_t i_codigo, i_ncm, i_descricao, i_unidade; // `ValidaInicio`
    std::uint8_t formatos;      // a bit for each amount not all digits, in the order they are judged
    std::int32_t produto75 = 0; // its code's first record in the type-75 index (0: none)
    std::int32_t produto77 = 0; // its code's first record in the type-77 index (0: none)
};

} // namespace quivelar::regras
