// The pieces of the rules of records 54 (an invoice's items), 55 (a GNRE guide) and 56 (a vehicle item): each
// record's fields and field results read once from the line and the type-10 record, and the checks that the
// item records share. The rules themselves are in regras.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/contexto.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

// The columns of a type-54 item in the generation's layout. The oldest has a sub-series, a three-digit CFOP,
// no tax situation, and the item and product two columns before; its quantity starts at column 50.
struct Colunas54 {
    Campo serie, subserie, numero, cfop, item, produto, quantidade;
};
[[nodiscard]] const Colunas54& Colunas54De(Geracao geracao);

// An item number (as `LeInteiro` reads it) of 991 to 999, freight, insurance and other charges of the
// invoice, names no product.
[[nodiscard]] constexpr bool ItemDeEncargo(std::optional<std::int64_t> numero) {
    return numero && *numero >= 991 && *numero <= 999;
}

// The results of the field checks of a record 54: values only (the columns are the layout's constant table).
struct Item54Lido {
    Item54Lido(const ContextoCampos& campos, const Registro& r);

    Geracao geracao;
    const Colunas54& c;
    int s_serie;         // `ValidaSerie`
    unsigned formatos;   // a bit for each amount that is not all digits, in the order they are judged
    int n_item;          // `ValidaNumero`
    int i_produto;       // `ValidaInicio`
    bool produto_branco; // the product code all blank
    // The item number as `LeInteiro` reads it.
    std::optional<std::int64_t> numero_item;
};

// Step 4 of record 54 and step 2 of record 56 in the newer layouts: the item number (`ValidaNumero` in
// `n_item`) and, for an item of a product, the product code. Record 54 also refuses items 994 to 996
// (`conteudo_invalido`).
void ConfereNumeroItem(const Registro& r, Campo item, Campo produto, int n_item, bool produto_branco,
                       bool conteudo_invalido, Achados& achados);

// Step 5 of record 54 and step 3 of record 56: a product code that starts with a blank (`ValidaInicio` 2).
void ConfereInicioProduto(Geracao geracao, const Registro& r, Campo produto, int i_produto, Achados& achados);

} // namespace quivelar::regras
