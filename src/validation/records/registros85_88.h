// The pieces of the rules of records 85 (an export), 86 (an invoice of a shipment for export) and 88 (an ECF
// item of a type-54 record): each record's field results, worked out once from the line and the type-10
// record, and the record numbers of what it names in the indexes the pre-read loaded. The rules themselves
// are in regras.h.
#pragma once

#include <array>
#include <cstdint>

#include "validation/fields/contexto_campos.h"
#include "validation/framework/registro.h"
#include "validation/records/pecas_regras.h"

namespace quivelar::regras {

inline constexpr Campo kRegistroExportacao85{23, 12};
inline constexpr Campo kRegistroExportacao86{3, 12};
inline constexpr Campo kProduto86{72, 14};
// The columns a type-88 ECF item shares with its type-54 item (there: 3-51).
inline constexpr Campo kItem88{6, 49};

// A record 85: `ValidaData` of its dates, in the order they are judged (declaration, export registration,
// bill of lading, proof of export, export invoice).
struct Exportacao85Lida {
    Exportacao85Lida(const ContextoCampos& campos, const Registro& r);

    std::array<std::int8_t, 5> d_datas;
    bool tipo_invalido;          // the Tipo de Conhecimento not one of the listed codes
    bool brancos;                // columns 108-126 not all blank
    std::int32_t registro86 = 0; // its export registration's record in the type-86 index (0: none)
};

// A record 86.
struct Remessa86Lida {
    Remessa86Lida(const ContextoCampos& campos, const Registro& r);

    bool cpf_repetido = false;         // before the CNPJ's result, whose check sets it
    std::int8_t d_registro, d_remessa; // `ValidaData`
    std::int8_t c_cnpj, i_ie;
    bool relacionamento_invalido; // the Código de Relacionamento not 0, 1 or 2
    bool brancos;                 // columns 122-126 not all blank
    std::int32_t registro85 = 0;  // its export registration's record in the type-85 index (0: none)
    std::int32_t produto75 = 0;   // its product's record in the type-75 index (0: none)
};

// A record 88.
struct ItemEcf88Lido {
    explicit ItemEcf88Lido(const Registro& r);

    bool subtipo_invalido;   // not "ECF"
    bool serie_branco;       // the serial number starts with a blank and is not all blank
    bool brancos;            // columns 75-126 not all blank
    std::int32_t item88 = 0; // its columns 6-54 in the type-88 ECF index (0: none)
};

} // namespace quivelar::regras
