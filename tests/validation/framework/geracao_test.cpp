/*
 * Checks the column each record type is counted in for every generation, and the total column a
 * file gets from its code character and a date text, against tables of expected values.
 */
#include "validation/framework/geracao.h"

#include <gtest/gtest.h>

namespace quivelar {

TEST(ColunaContagem, ByGeneration) {
    struct Caso {
        Geracao geracao;
        const char* tipo;
        int coluna;
    };
    const Caso casos[] = {
        {Geracao::G4, "10", 1},  {Geracao::G4, "56", 8},  {Geracao::G4, "60", 9},  {Geracao::G4, "77", 16},
        {Geracao::G4, "85", 17}, {Geracao::G4, "86", 18}, {Geracao::G4, "88", 19}, {Geracao::G4, "90", 20},
        {Geracao::G4, "99", 21}, {Geracao::G4, "00", 21}, {Geracao::G4, "  ", 21}, {Geracao::G4, "5x", 21},
        {Geracao::G4, "12", 21}, {Geracao::G3, "77", 16}, {Geracao::G3, "85", 19}, {Geracao::G3, "86", 19},
        {Geracao::G3, "88", 17}, {Geracao::G3, "90", 18}, {Geracao::G2, "88", 17}, {Geracao::G2, "99", 19},
        {Geracao::G1, "55", 7},  {Geracao::G1, "56", 16}, {Geracao::G1, "60", 8},  {Geracao::G1, "61", 9},
        {Geracao::G1, "71", 11}, {Geracao::G1, "74", 16}, {Geracao::G1, "75", 13}, {Geracao::G1, "88", 14},
        {Geracao::G1, "90", 15}, {Geracao::G1, "99", 16},
    };
    // The generation prints as its integer value, so a failing case names both of its inputs.
    for (const auto& c : casos)
        EXPECT_EQ(ColunaContagem(c.geracao, c.tipo), c.coluna)
            << static_cast<int>(c.geracao) << " " << c.tipo;
}

TEST(ColunaTotalDoArquivo, ByCodeAndYear) {
    EXPECT_EQ(ColunaTotalDoArquivo('1', "20020101"), 16);
    EXPECT_EQ(ColunaTotalDoArquivo('2', "20050101"), 19);
    // The two code '3' cases on either side of 20050101 show the total column changing at that
    // date, from 19 to 21, while code '4' gives 0.
    EXPECT_EQ(ColunaTotalDoArquivo('3', "20041231"), 19);
    EXPECT_EQ(ColunaTotalDoArquivo('3', "20050101"), 21);
    EXPECT_EQ(ColunaTotalDoArquivo('4', "20050101"), 0);
}

} // namespace quivelar
