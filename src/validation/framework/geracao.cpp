/*
 * Maps each record type to its column in the count table, per layout generation. For each
 * generation a list of (type, column) pairs is turned at compile time into a 100-entry table
 * indexed by the type's two digits. Every slot the list leaves out holds that generation's total
 * column. ColunaContagem picks the table for the generation, with G2 sharing G3's. ColunaTotal and
 * ColunaTotalDoArquivo give the total column itself, from the generation or from a file's
 * convention code and start date.
 */
#include "validation/framework/geracao.h"

#include "validation/framework/registro.h"

#include <array>

namespace quivelar {

namespace {

// One pair of a generation's list: a two-digit record type and its 1-based count column.
struct Coluna {
    std::string_view tipo;
    int coluna;
};

// In G4 each listed type has its own column from 1 to 20, leaving 21 as the total.
constexpr std::array<Coluna, 20> kColunasG4 = {{{"10", 1},  {"11", 2},  {"50", 3},  {"51", 4},  {"53", 5},
                                                {"54", 6},  {"55", 7},  {"56", 8},  {"60", 9},  {"61", 10},
                                                {"70", 11}, {"71", 12}, {"74", 13}, {"75", 14}, {"76", 15},
                                                {"77", 16}, {"85", 17}, {"86", 18}, {"88", 19}, {"90", 20}}};

constexpr std::array<Coluna, 18> kColunasG3 = {{{"10", 1},
                                                {"11", 2},
                                                {"50", 3},
                                                {"51", 4},
                                                {"53", 5},
                                                {"54", 6},
                                                {"55", 7},
                                                {"56", 8},
                                                {"60", 9},
                                                {"61", 10},
                                                {"70", 11},
                                                {"71", 12},
                                                {"74", 13},
                                                {"75", 14},
                                                {"76", 15},
                                                {"77", 16},
                                                {"88", 17},
                                                {"90", 18}}};

constexpr std::array<Coluna, 14> kColunasG1 = {{{"10", 1},
                                                {"11", 2},
                                                {"50", 3},
                                                {"51", 4},
                                                {"53", 5},
                                                {"54", 6},
                                                {"55", 7},
                                                {"60", 8},
                                                {"61", 9},
                                                {"70", 10},
                                                {"71", 11},
                                                {"75", 13},
                                                {"88", 14},
                                                {"90", 15}}};

// Columns by the two digits of the type, `total` for a type the generation does not know.
template <std::size_t N>
constexpr std::array<unsigned char, 100> TabelaPorDigitos(const std::array<Coluna, N>& lista, int total) {
    // Every entry starts as `total`, so any two-digit code missing from `lista` counts in the
    // total column.
    std::array<unsigned char, 100> tabela{};
    tabela.fill(static_cast<unsigned char>(total));
    // Each type is read as a number from its two digits, so type "54" fills entry 5*10+4 = 54
    // (column 6 in G4); every `tipo` must be two digits.
    for (const auto& c : lista)
        tabela[static_cast<std::size_t>((c.tipo[0] - '0') * 10 + (c.tipo[1] - '0'))] =
            static_cast<unsigned char>(c.coluna);
    return tabela;
}

// The fill values match ColunaTotal's 21, 19 and 16, so unknown types and the total share one
// column.
constexpr auto kTabelaG4 = TabelaPorDigitos(kColunasG4, 21);
constexpr auto kTabelaG3 = TabelaPorDigitos(kColunasG3, 19);
constexpr auto kTabelaG1 = TabelaPorDigitos(kColunasG1, 16);

} // namespace

// G4 breaks out to the final return, which also answers any value outside the switch.
int ColunaTotal(Geracao geracao) {
    switch (geracao) {
    case Geracao::G1:
        return 16;
    case Geracao::G2:
    case Geracao::G3:
        return 19;
    case Geracao::G4:
        break;
    }
    return 21;
}

int ColunaContagem(Geracao geracao, std::string_view tipo) {
    // Known record types are two digits, so no case folding is needed here.
    const int codigo = CodigoDoTipo(tipo);
    // A negative code means the tables cannot index the type, so it is counted in the total
    // column.
    if (codigo < 0) return ColunaTotal(geracao);
    // Neither G1 nor G4 takes the G3 table, so G2 and G3 count types in the same columns.
    const auto& tabela = geracao == Geracao::G1 ? kTabelaG1 : geracao == Geracao::G4 ? kTabelaG4 : kTabelaG3;
    return tabela[static_cast<std::size_t>(codigo)];
}

int ColunaTotalDoArquivo(char codigo_convenio, std::string_view data_inicial) {
    switch (codigo_convenio) {
    case '1':
        return 16;
    case '2':
        return 19;
    case '3':
        // The comparison is textual: "20041231" gives 19 and "20050101" gives 21; a date shorter
        // than four characters, or empty, also compares below "2005" and gives 19.
        return data_inicial.substr(0, 4) < "2005" ? 19 : 21;
    default:
        return 0;
    }
}

} // namespace quivelar
