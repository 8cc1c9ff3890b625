/*
 * Checks the Windows-1252 helpers: the _cp literal converted at compile time, conversion to and
 * from UTF-8 including input that cannot be mapped, and the byte-wise ComparaTexto, MesmoTexto and
 * SoBrancos. The last three must agree with std::string_view for texts of many lengths, with the
 * difference placed at every byte position.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace quivelar {

TEST(Cp1252, LiteralIsConvertedAtCompileTime) {
    // Because the variable is constexpr, this line only compiles if the conversion runs at compile
    // time.
    constexpr std::string_view texto = "VALIDAÇÃO inválido – €"_cp;
    EXPECT_EQ(texto, std::string_view("VALIDA\xC7\xC3O inv\xE1lido \x96 \x80"));
}

TEST(Cp1252, RoundTripThroughUtf8) {
    std::string todos;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) todos += static_cast<char>(b);
    EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(todos)), todos);
}

TEST(Cp1252, UnmappableAndMalformedInputDoNotFail) {
    EXPECT_EQ(Utf8ParaCp1252("a\xE4\xB8\xAD"
                             "b"),
              "a?b");                                  // CJK has no Windows-1252 byte
    EXPECT_EQ(Utf8ParaCp1252("\xC3"), "?");            // truncated sequence
    EXPECT_EQ(Cp1252ParaUtf8("\x81"), "\xEF\xBF\xBD"); // undefined byte
}

} // namespace quivelar

namespace quivelar {

TEST(Cp1252, ComparaTextoOrdersAsStringView) {
    // Short fields, and dates and longer texts that differ in their first eight bytes, after them, or by a
    // byte above 0x7F.
    const std::string_view textos[] = {"",
                                       "9",
                                       "990",
                                       "99",
                                       "991",
                                       "9900",
                                       " 99",
                                       "abc",
                                       "ABC",
                                       "\xE9",
                                       "\x7F",
                                       "20260131",
                                       "20260201",
                                       "20251231",
                                       "2026013",
                                       "202601311",
                                       "202601310",
                                       "2026\3510131",
                                       "20260131abcdefgh",
                                       "20260131abcdefgi"};
    // Only the sign is compared, because std::string_view::compare specifies only the sign of its
    // result.
    const auto sinal = [](int n) { return (n > 0) - (n < 0); };
    for (const std::string_view a : textos)
        for (const std::string_view b : textos) {
            EXPECT_EQ(sinal(ComparaTexto(a, b)), sinal(a.compare(b))) << "'" << a << "' '" << b << "'";
            EXPECT_EQ(MesmoTexto(a, b), a == b) << "'" << a << "' '" << b << "'";
        }
}

TEST(Cp1252, MesmoTextoLooksAtEveryByte) {
    // Lengths up to 33 with the change placed at each position in turn, so no byte goes unchecked,
    // including those in a last partial group.
    for (std::size_t tamanho = 1; tamanho <= 33; ++tamanho)
        for (std::size_t posicao = 0; posicao < tamanho; ++posicao) {
            const std::string a(tamanho, 'x');
            std::string b = a;
            b[posicao] = 'X';
            EXPECT_TRUE(MesmoTexto(a, a));
            EXPECT_FALSE(MesmoTexto(a, b)) << tamanho << " " << posicao;
        }
}

TEST(Cp1252, SoBrancosLooksAtEveryCharacter) {
    EXPECT_TRUE(SoBrancos(""));
    // Lengths on and around multiples of eight, plus 79; a tab at any position must make the text
    // count as not blank.
    for (std::size_t tamanho : {1u, 7u, 8u, 9u, 16u, 79u}) {
        EXPECT_TRUE(SoBrancos(std::string(tamanho, ' '))) << tamanho;
        for (std::size_t i = 0; i < tamanho; ++i) {
            std::string texto(tamanho, ' ');
            texto[i] = '\t';
            EXPECT_FALSE(SoBrancos(texto)) << tamanho << " " << i;
        }
    }
}

} // namespace quivelar
