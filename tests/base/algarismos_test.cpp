#include "base/algarismos.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quivelar {

namespace {

bool SoAlgarismosReferencia(std::string_view texto) {
    for (const char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

TEST(Algarismos, AgreeWithReadingOneCharacterAtATime) {
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> digito(0, 9);
    for (std::size_t tamanho = 0; tamanho <= 19; ++tamanho) {
        for (int vez = 0; vez < 50; ++vez) {
            std::string texto(tamanho, '0');
            for (char& c : texto)
                c = static_cast<char>('0' + (vez % 3 == 0 ? 0 : digito(gerador))); // some all zeros
            std::uint64_t valor = 0;
            for (const char c : texto)
                valor = valor * 10 + static_cast<std::uint64_t>(c - '0');
            const std::size_t primeiro = std::min(texto.find_first_not_of('0'), texto.size());
            ASSERT_TRUE(SoAlgarismos(texto)) << texto;
            EXPECT_EQ(ValorAlgarismos(texto), valor) << texto;
            EXPECT_EQ(ValorSeAlgarismos(texto), valor) << texto;
            EXPECT_EQ(PrimeiroNaoZero(texto), primeiro) << texto;
        }
    }
}

TEST(Algarismos, AnyOtherByteAnywhereIsNotADigit) {
    // The neighbours of '0' and '9', a blank, a zero byte and bytes that carry in a word-wide addition.
    for (const char outro : {'/', ':', ' ', '\0', 'a', '\x80', '\xF9', '\xFA', '\xFF'}) {
        // Past sixteen characters the text is judged in blocks, the last one overlapping.
        for (std::size_t tamanho = 1; tamanho <= 40; ++tamanho) {
            for (std::size_t posicao = 0; posicao < tamanho; ++posicao) {
                std::string texto(tamanho, '7');
                texto[posicao] = outro;
                EXPECT_FALSE(SoAlgarismos(texto)) << tamanho << " " << posicao << " " << int(outro);
                if (tamanho <= 18) {
                    EXPECT_FALSE(ValorSeAlgarismos(texto)) << tamanho << " " << posicao << " " << int(outro);
                }
            }
        }
    }
}

TEST(Algarismos, ReadsOnlyTheTextInsideALongerRecord) {
    // A field in the middle of a record: the characters around it must not count.
    const std::string registro = "AB0012345678901234567890123456789012345XY";
    for (std::size_t tamanho = 0; tamanho <= 37; ++tamanho) {
        const std::string_view campo = std::string_view(registro).substr(2, tamanho);
        EXPECT_EQ(SoAlgarismos(campo), SoAlgarismosReferencia(campo));
        if (tamanho <= 13) {
            EXPECT_EQ(ValorAlgarismos(campo), tamanho == 0 ? 0 : std::stoull(std::string(campo)));
        }
    }
}

} // namespace quivelar
