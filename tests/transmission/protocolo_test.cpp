/*
 * Tests the protocol number, the remote file name and the upload progress figures.
 */
#include "transmission/protocolo.h"

#include <gtest/gtest.h>

#include "transmission/progresso_envio.h"

namespace quivelar {
namespace {

TEST(Protocolo, NumeroProtocolo) {
    struct Caso {
        DataHora agora;
        int aleatorio;
        const char* instancia;
        const char* esperado;
    };
    // The number reads TV_DDDD_SSSSS_RRII: days since 2001-01-01, seconds since midnight, the
    // random value in two digits, and the instance's digits in two. For 2006-08-27 12:00:00, 1826
    // days to 2006 plus 238 give 2064, noon gives 43200, 7 gives 07, and "01" stays 01.
    const Caso casos[] = {
        {{2001, 1, 1, 0, 0, 0}, 0, "01", "TV_0000_00000_0001"},
        {{2006, 8, 27, 12, 0, 0}, 7, "01", "TV_2064_43200_0701"},
        {{2026, 12, 13, 23, 59, 59}, 10, "07", "TV_9477_86399_1007"},
        {{2004, 3, 1, 0, 0, 1}, 3, "1 ", "TV_1155_00001_0301"},    // after a leap day
        {{2026, 1, 1, 10, 30, 0}, 5, "/..", "TV_9131_37800_0500"}, // no digit: "00"
        {{2026, 1, 1, 10, 30, 0}, 5, "a/9", "TV_9131_37800_0509"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esperado);
        EXPECT_EQ(NumeroProtocolo(caso.agora, caso.aleatorio, caso.instancia), caso.esperado);
    }
    // The cases fit floor(x × 11), from 0 to 10: 0.0909 × 11 is below 1, while 0.091 × 11 is
    // 1.001.
    EXPECT_EQ(InstanciaAleatoria(0.0), 0);
    EXPECT_EQ(InstanciaAleatoria(0.0909), 0);
    EXPECT_EQ(InstanciaAleatoria(0.091), 1);
    EXPECT_EQ(InstanciaAleatoria(0.9999999), 10);
}

TEST(Protocolo, NomeRemotoSemPastas) {
    EXPECT_EQ(NomeRemoto("TV_2064_43200_0701", "cli3", "N52  "), "TV_2064_43200_0701_cli3_N52_OK.amd");
    // Blanks are dropped from the client name, and blanks, dots and slashes from the version, so
    // the name holds no folder part.
    EXPECT_EQ(NomeRemoto("TV_2064_43200_0701", " a b ", "../x/"), "TV_2064_43200_0701_ab_x_OK.amd");
}

TEST(ProgressoEnvio, Porcentagem) {
    struct Caso {
        std::uint64_t enviados, total;
        int esperado;
    };
    constexpr std::uint64_t k3GB = 3'000'000'000ULL;
    // The expected values are 1 plus the share rounded half to even, capped at 100, and 1 when the
    // total is 0: 15/1000 is 1.5, rounds to 2 and shows as 3.
    const Caso casos[] = {
        {0, 0, 1},
        {0, 100, 1},
        {100, 100, 100}, // 1 + 100 is shown as 100
        {99, 100, 100},
        {5, 1000, 1},                 // 0.5 rounds to the even 0
        {15, 1000, 3},                // 1.5 rounds to the even 2
        {25, 1000, 3},                // 2.5 rounds to the even 2
        {30'000'000, 60'000'000, 51}, // beyond 21 474 836 bytes
        {k3GB / 2, k3GB, 51},
        {k3GB, k3GB, 100},
        {k3GB * 1000, k3GB * 1000, 100},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.enviados) + "/" + std::to_string(caso.total));
        EXPECT_EQ(PorcentagemEnvio(caso.enviados, caso.total), caso.esperado);
    }
}

TEST(ProgressoEnvio, TextoBytesEnviados) {
    // Thousands are grouped with dots, and zero gives no digits at all.
    EXPECT_EQ(TextoBytesEnviados(0), "(bytes enviados: )");
    EXPECT_EQ(TextoBytesEnviados(999), "(bytes enviados: 999)");
    EXPECT_EQ(TextoBytesEnviados(1000), "(bytes enviados: 1.000)");
    EXPECT_EQ(TextoBytesEnviados(12345678), "(bytes enviados: 12.345.678)");
    EXPECT_EQ(TextoBytesEnviados(3'000'000'000ULL), "(bytes enviados: 3.000.000.000)");
}

} // namespace
} // namespace quivelar
