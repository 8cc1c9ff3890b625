// The key indexes and record stores of one validation run, and the keys the cross-checks build to read them.
// Every index and store starts empty with its run and gives its memory back when the run ends.
//
// index      key                                                           payload
// indice50   ChaveNota50 (ChaveNota50G1): series, CFOP, CNPJ, number (28)  first record, armazem50
// indice60m  ChaveEquipamentoDia of the 60M records read so far (28)       line of the first 60M
// indice60a  ChaveEquipamentoDia of every 60A record of the file (28)      line of the first 60A
// indice70   ChaveConhecimento: fields 02 to 09 of record 70 or 71 (50)    first record, armazem70
// indice75   product code (14)                                             record, armazem75
// indice77   product code (11, padded to 14)                               record, armazem77
// indice85   export registration (12, padded to 14)                        record, armazem85
// indice86   export registration (12, padded to 14)                        record, armazem86
// indice88   ChaveItemEcf: the 49 columns an ECF item shares with its 54   record, armazem88
// indice88n  ChaveNotaEcf: the invoice of an ECF item (25)                 1 (present)
//
// The indexes of 75, 77, 85, 86 and 88 hold the first record of each key only, so their chains have one
// record. `indice88n` spares the items of the invoices without ECF items their lookup in `indice88`.
#pragma once

#include <string_view>

#include "validation/framework/armazem.h"
#include "validation/framework/geracao.h"
#include "validation/framework/indice_chaves.h"
#include "validation/framework/registro.h"

namespace quivelar {

inline constexpr std::size_t kLarguraChave50 = 28;
inline constexpr std::size_t kLarguraChave60 = 28;
inline constexpr std::size_t kLarguraChave70 = 50;
inline constexpr std::size_t kLarguraChaveProduto = 14;
inline constexpr std::size_t kLarguraChaveExportacao = 14;
inline constexpr std::size_t kLarguraChave88 = 50;
inline constexpr std::size_t kLarguraNotaEcf = 25;

// A type-50 invoice as its repeated-record check and the matches of records 51, 53 and 54 compare it.
struct Nota50 {
    CampoFixo<14> ie;      // 17-30
    CampoFixo<8> data;     // 31-38
    CampoFixo<2> uf;       // 39-40
    CampoFixo<2> modelo;   // 41-42
    CampoFixo<4> aliquota; // 122-125
    char situacao = ' ';   // 126
};

// A type-70 bill of lading.
struct Conhecimento70 {
    char situacao = ' '; // 126
    CampoFixo<4> cfop;   // 52-55; the oldest layout's three-digit CFOP (52-54) followed by a blank
};

// A type-75 product.
struct Produto75 {
    CampoFixo<8> inicio_validade; // 3-10
    CampoFixo<8> fim_validade;    // 11-18
};

// A type-77 item's product code (41-51).
struct Produto77 {
    CampoFixo<11> codigo;
};

// The export registration of a type-85 (23-34) or type-86 (3-14) record.
struct Exportacao {
    CampoFixo<12> registro;
};

// A type-88 ECF item: the store keeps only its line and its matched mark.
struct ItemEcf88 {};

struct IndicesValidacao {
    IndiceChaves indice50{kLarguraChave50};
    IndiceChaves indice60m{kLarguraChave60};
    IndiceChaves indice60a{kLarguraChave60};
    IndiceChaves indice70{kLarguraChave70};
    IndiceChaves indice75{kLarguraChaveProduto};
    IndiceChaves indice77{kLarguraChaveProduto};
    IndiceChaves indice85{kLarguraChaveExportacao};
    IndiceChaves indice86{kLarguraChaveExportacao};
    IndiceChaves indice88{kLarguraChave88};
    IndiceChaves indice88n{kLarguraNotaEcf};

    ArmazemRegistros<Nota50> armazem50;
    ArmazemRegistros<Conhecimento70> armazem70;
    ArmazemRegistros<Produto75> armazem75;
    ArmazemRegistros<Produto77> armazem77;
    ArmazemRegistros<Exportacao> armazem85;
    ArmazemRegistros<Exportacao> armazem86;
    ArmazemRegistros<ItemEcf88> armazem88;
};

// The key of a type-50 invoice, from the fields of record 50 or of a record that names one (51, 53, 54):
// series (3), CFOP (4), CNPJ (14), number (6).
[[nodiscard]] inline ChaveIndice ChaveNota50(std::string_view serie, std::string_view cfop,
                                             std::string_view cnpj, std::string_view numero) {
    return {serie, cfop, cnpj, numero};
}
// The same key in the oldest layout: sub-series (2), the first two characters of the series, the three-digit
// CFOP, the CNPJ and the number.
[[nodiscard]] inline ChaveIndice ChaveNota50G1(std::string_view subserie, std::string_view serie,
                                               std::string_view cfop, std::string_view cnpj,
                                               std::string_view numero) {
    return {subserie, serie.substr(0, 2), cfop, cnpj, numero};
}

// The key of an ECF equipment's day, the same for its 60M and 60A records: the Data de Emissão (4-11) and the
// Número de Série de Fabricação (12-31); in the oldest layout the date and the Número da Máquina (12-14).
[[nodiscard]] inline ChaveIndice ChaveEquipamentoDia(Geracao geracao, const Registro& r) {
    return {r.Campo(4, 8), r.Campo(12, geracao == Geracao::G1 ? 3 : 20)};
}

// The key of a bill of lading, from its record 70 or from a record 71 of its cargo (fields 02 to 09 at the
// same columns): CNPJ, IE, date, UF, model, series, sub-series, number, taken as the one run of columns 3-51.
[[nodiscard]] inline ChaveIndice ChaveConhecimento(const Registro& r) {
    return {r.Campo(3, 49)};
}

// The key of an ECF item: the 49 columns from its CNPJ to its product code (record 88: 6-54; record 54:
// 3-51).
[[nodiscard]] inline ChaveIndice ChaveItemEcf(std::string_view colunas) {
    return {colunas.substr(0, 49)};
}

// The invoice of an ECF item: the first 25 of those columns, its CNPJ, model, series and number.
[[nodiscard]] inline ChaveIndice ChaveNotaEcf(std::string_view colunas) {
    return {colunas.substr(0, kLarguraNotaEcf)};
}

} // namespace quivelar
