/*
 * Checks how a stretch is handed over between two threads: the second reserves blocks of the given
 * size from where it stands, the first may take over only at or past the reserved end, and later
 * blocks stop at that handover point.
 */
#include "validation/framework/trecho_compartilhado.h"

#include <gtest/gtest.h>

namespace quivelar {

TEST(TrechoCompartilhado, TheSecondThreadTakesBlocksUntilTheFirstTakesTheRestOver) {
    TrechoCompartilhado trecho(100);
    EXPECT_EQ(trecho.Reserva(1000), 1100u);
    EXPECT_EQ(trecho.Reserva(1100), 1200u);
    EXPECT_FALSE(trecho.Cede(1150)) << "lines from there may have been read";
    EXPECT_TRUE(trecho.Cede(1230));
    EXPECT_FALSE(trecho.Cede(1300)) << "past the stretch's end";
    EXPECT_EQ(trecho.Reserva(1200), 1230u) << "the block stops where the first thread starts";
    EXPECT_EQ(trecho.Reserva(1230), 1230u) << "nothing more";
    EXPECT_EQ(trecho.Reservado(), 1230u);
}

// With a block size of zero, a reservation still moves one byte past where it starts.
TEST(TrechoCompartilhado, ABlockOfNoBytesStillGrantsTheLineAtHand) {
    TrechoCompartilhado trecho(0);
    EXPECT_EQ(trecho.Reserva(7), 8u);
    EXPECT_TRUE(trecho.Cede(8));
    EXPECT_EQ(trecho.Reserva(8), 8u);
}

} // namespace quivelar
