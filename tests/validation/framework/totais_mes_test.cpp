// The month table of the summary: only real months of the period hold cells, and nothing reaches outside it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "validation/framework/totais_mes.h"

namespace quivelar {

TEST(TotaisRegistroMes, HoldsTheRealMonthsOfThePeriodOnly) {
    TotaisRegistroMes totais;
    totais.Aloca(200511, 200602);
    EXPECT_TRUE(totais.Soma(2, 4, 2, 200601, 10));
    EXPECT_TRUE(totais.Soma(2, 4, 2, 200601, 2.5));
    EXPECT_EQ(totais.Valor(2, 4, 2, 200601), 12.5);
    for (const int fora : {200510, 200513, 200600, 200603})
        EXPECT_FALSE(totais.Soma(1, 1, 1, fora, 1)) << fora;
    EXPECT_EQ(totais.Valor(1, 1, 1, 200513), 0);
}

TEST(TotaisRegistroMes, RefusesWhatIsNoCellInsteadOfReachingIt) {
    TotaisRegistroMes totais;
    for (const auto& [inicial, final] : {std::pair{202599, 202601}, {202514, 202601}, {202500, 202501}})
        EXPECT_THROW(totais.Aloca(inicial, final), std::invalid_argument) << inicial;

    totais.Aloca(202602, 202601); // the first month after the last: no cell at all
    EXPECT_FALSE(totais.Soma(1, 1, 1, 202601, 1));

    totais.Aloca(202601, 202603);
    EXPECT_THROW((void)totais.Soma(5, 1, 1, 202601, 1), std::out_of_range);
    EXPECT_THROW((void)totais.Soma(1, 10, 1, 202601, 1), std::out_of_range);
    EXPECT_THROW((void)totais.Valor(1, 1, 3, 202601), std::out_of_range);
    EXPECT_THROW((void)totais.Valor(0, 1, 1, 202601), std::out_of_range);
}

} // namespace quivelar
