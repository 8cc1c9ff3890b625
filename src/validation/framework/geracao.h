// The four layout generations of the magnetic file. One driver, one order check and one set of record rules
// serve them all; where a generation differs, the code asks this table.
#pragma once

#include <string_view>

namespace quivelar {

enum class Geracao {
    G1, // code "1" (Convênio 31/99), up to 2002
    G2, // code "2" before 2004
    G3, // code "2" from 2004 to 2005-03; code "3" before 2005
    G4, // code "3" from 2005: the reference
};

inline constexpr int kColunasContagem = 21;

// The count-table column (1-based) of a record type; the last column of the generation for a type it does
// not know, the pseudo-types "99", "00" and a blank type included.
[[nodiscard]] int ColunaContagem(Geracao geracao, std::string_view tipo);

// The column that ends as the file's total: 21 (G4), 19 (G3, G2), 16 (G1).
[[nodiscard]] int ColunaTotal(Geracao geracao);

// The total column that the reports read for a file, by the convention code (column 124) and the Data
// Inicial (columns 108-115) of its type-10 record; 0 for a code no generation has.
[[nodiscard]] int ColunaTotalDoArquivo(char codigo_convenio, std::string_view data_inicial);

} // namespace quivelar
