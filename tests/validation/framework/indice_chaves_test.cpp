/*
 * Exercises the fixed-width key index and the numbered record store. Keys go in through
 * InsereChave, which reports whether the key was already there and hands back a writable payload
 * slot, and come out through BuscaChave, where a payload of 0 means absent. Keys fold ASCII
 * letters to upper case, are blank-padded or cut to the index width, and are laid out in 8-byte
 * words. The record store numbers records from 1, links each one to a predecessor named when it is
 * written, and throws std::out_of_range on numbers it does not hold.
 */
#include "validation/framework/indice_chaves.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "validation/framework/armazem.h"

namespace quivelar {

namespace {

// A type-50 key: series, CFOP, CNPJ, number.
std::string Chave50(int numero, std::string_view serie = "1  ") {
    char texto[32];
    // The key is 3 + 16 + 2 + 6 = 27 characters, one short of the width 28 the tests use, so the
    // index pads it with a blank; the six-digit number keeps keys distinct for every numero below
    // 1000000.
    std::snprintf(texto, sizeof texto, "%.3s5102112223330001%02d%06d", serie.data(), numero % 97, numero);
    return texto;
}

} // namespace

TEST(IndiceChaves, AnEmptyIndexFindsNothing) {
    IndiceChaves indice(28);
    // A fresh index answers 0, the same value an absent key gives in every test below.
    EXPECT_EQ(BuscaChave(indice, Chave50(1)), 0);
    EXPECT_EQ(indice.Quantidade(), 0u);
}

TEST(IndiceChaves, AnInsertedKeyGivesItsPayloadAndIsPresentTheSecondTime) {
    IndiceChaves indice(28);
    const auto primeira = InsereChave(indice, Chave50(7));
    EXPECT_FALSE(primeira.presente);
    EXPECT_EQ(primeira.carga, 0);
    // carga is written through a const result and the second insert reads 41 back, so the slot
    // refers into the index rather than holding a copy of the payload.
    primeira.carga = 41;

    const auto segunda = InsereChave(indice, Chave50(7));
    EXPECT_TRUE(segunda.presente);
    EXPECT_EQ(segunda.carga, 41);
    EXPECT_EQ(BuscaChave(indice, Chave50(7)), 41);
    EXPECT_EQ(indice.Quantidade(), 1u);
}

TEST(IndiceChaves, KeysAreComparedWithoutRegardToCaseAndBlankPadded) {
    struct Caso {
        std::string_view guardada;
        std::string_view procurada;
        bool encontra;
    };
    const Caso casos[] = {
        {"abc", "ABC", true},
        {"Série X"_cp, "SéRIE x"_cp, true},
        {"ação"_cp, "AÇÃO"_cp, false},  // only ASCII letters fold
        {"AB", "AB            ", true}, // blank-padded to the width
        {"AB", "AB           X", false},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNOPQ", true}, // cut to the width
    };
    for (const auto& c : casos) {
        // A fresh index for each case, so one case's stored key cannot match another case's
        // search.
        IndiceChaves indice(14);
        InsereChave(indice, c.guardada).carga = 5;
        EXPECT_EQ(BuscaChave(indice, c.procurada), c.encontra ? 5 : 0) << c.guardada << " / " << c.procurada;
    }
}

TEST(IndiceChaves, KeysOfEveryWidthDifferingInAnyOneCharacterStayApart) {
    // Widths below, at and above multiples of 8 put the changed character at the start, middle and
    // end of an 8-byte word, including a last word that is only partly used.
    for (const std::size_t largura : {1, 7, 8, 9, 14, 28, 50, 64}) {
        IndiceChaves indice(largura);
        const std::string base(largura, '0');
        InsereChave(indice, base).carga = 1;
        for (std::size_t posicao = 0; posicao < largura; ++posicao) {
            std::string chave = base;
            chave[posicao] = '1';
            InsereChave(indice, chave).carga = static_cast<std::int32_t>(posicao) + 2;
        }
        EXPECT_EQ(indice.Quantidade(), largura + 1);
        EXPECT_EQ(BuscaChave(indice, base), 1) << largura;
        for (std::size_t posicao = 0; posicao < largura; ++posicao) {
            std::string chave = base;
            chave[posicao] = '1';
            EXPECT_EQ(BuscaChave(indice, chave), static_cast<std::int32_t>(posicao) + 2)
                << largura << ' ' << posicao;
        }
    }
}

// A key read from a field of its width, from a longer text cut to it, from a shorter text padded to it, or
// built from pieces: the same bytes and hash whatever the form, for widths that end a word anywhere.
TEST(IndiceChaves, AKeyNormalizesAlikeFromTextsOfAnyLength) {
    const std::string texto = "abCD1234efGH5678ijKL9012mnOP3456qrST7890uvWX1234yzAB5678cdEF9012ghIJ";
    for (const std::size_t largura : {1, 5, 7, 8, 9, 14, 16, 28, 50, 63, 64}) {
        // Lengths run from 9 below the width to 4 above it; texto has 68 characters, just enough
        // for the longest part, 64 + 4.
        for (std::size_t tamanho = largura > 9 ? largura - 9 : 0; tamanho <= largura + 4; ++tamanho) {
            const std::string_view parte(texto.data(), tamanho);
            std::string esperado(parte.substr(0, largura));
            // The reference is built by hand: cut to the width, blank-padded, then each byte
            // passed through Maiuscula.
            esperado.resize(largura, ' ');
            for (char& c : esperado)
                c = Maiuscula(c);
            const ChaveNormalizada referencia(largura, std::string_view(esperado));
            const ChaveNormalizada da_parte(largura, parte);
            const ChaveNormalizada das_pecas(
                largura, ChaveIndice{parte.substr(0, tamanho / 2), parte.substr(tamanho / 2)});
            for (const ChaveNormalizada* chave : {&da_parte, &das_pecas}) {
                EXPECT_EQ(chave->Hash(), referencia.Hash()) << largura << ' ' << tamanho;
                // Bytes are compared over whole words, so width 9 compares 16 bytes and the
                // padding in the last word must match as well as the key itself.
                EXPECT_EQ(
                    std::string_view(reinterpret_cast<const char*>(chave->Bytes()), (largura + 7) / 8 * 8),
                    std::string_view(reinterpret_cast<const char*>(referencia.Bytes()),
                                     (largura + 7) / 8 * 8))
                    << largura << ' ' << tamanho;
            }
        }
    }
}

TEST(IndiceChaves, EveryByteFoldsAsMaiusculaDoesInEveryWordOfTheKey) {
    // Positions 0 and 11 are the first and last bytes of a 12-wide key, and they lie in different
    // words.
    for (const std::size_t posicao : {std::size_t{0}, std::size_t{11}}) {
        IndiceChaves indice(12);
        for (int b = 0; b < 256; ++b) {
            std::string chave(12, '#');
            chave[posicao] = static_cast<char>(b);
            const auto insercao = InsereChave(indice, chave);
            // A lowercase letter comes after its uppercase form in byte order, so its insert finds
            // the uppercase key present and the uppercase byte's payload is kept.
            if (!insercao.presente) insercao.carga = b + 1;
        }
        // Each of the 26 lowercase ASCII letters merges with its uppercase key, and every other
        // byte stays a key of its own.
        EXPECT_EQ(indice.Quantidade(), 256u - 26u);
        for (int b = 0; b < 256; ++b) {
            std::string chave(12, '#');
            chave[posicao] = static_cast<char>(b);
            const auto primeira = static_cast<unsigned char>(Maiuscula(static_cast<char>(b)));
            EXPECT_EQ(BuscaChave(indice, chave), primeira + 1) << "byte " << b << " at " << posicao;
        }
    }
}

TEST(IndiceChaves, PayloadsSurviveGrowthAndKeysDifferingInTheLastCharacterStayApart) {
    IndiceChaves indice(28);
    indice.Reserva(10); // a hint far below the count: the index grows past it
    constexpr int kChaves = 20000;
    for (int n = 0; n < kChaves; ++n)
        InsereChave(indice, Chave50(n)).carga = n + 1;

    EXPECT_EQ(indice.Quantidade(), static_cast<std::size_t>(kChaves));
    for (int n = 0; n < kChaves; ++n)
        ASSERT_EQ(BuscaChave(indice, Chave50(n)), n + 1) << n;
    // Chave50(20000) was never inserted, and the series "2  " gives a key that no insert used.
    EXPECT_EQ(BuscaChave(indice, Chave50(kChaves)), 0);
    EXPECT_EQ(BuscaChave(indice, Chave50(5, "2  ")), 0);
}

TEST(IndiceChaves, EmptyingGivesTheMemoryBackAndLeavesAUsableIndex) {
    IndiceChaves indice(28);
    for (int n = 0; n < 5000; ++n)
        InsereChave(indice, Chave50(n)).carga = 1;
    EXPECT_GT(indice.BytesOcupados(), 5000u * 28u);

    indice.Esvazia();
    EXPECT_EQ(indice.Quantidade(), 0u);
    EXPECT_EQ(indice.BytesOcupados(), 0u);
    EXPECT_EQ(BuscaChave(indice, Chave50(3)), 0);
    InsereChave(indice, Chave50(3)).carga = 9;
    EXPECT_EQ(BuscaChave(indice, Chave50(3)), 9);
}

TEST(ArmazemRegistros, RecordsAreNumberedFromOneAndChainedInTheOrderWritten) {
    ArmazemRegistros<CampoFixo<4>> armazem;
    const auto a = GravaArmazem(armazem, CampoFixo<4>("A"), 10, 0);
    const auto outro = GravaArmazem(armazem, CampoFixo<4>("X"), 11, 0);
    // The last argument names the record the new one follows: b passes a, so a's next becomes b,
    // while outro passes 0 and starts no chain.
    const auto b = GravaArmazem(armazem, CampoFixo<4>("B"), 12, a);
    const auto c = GravaArmazem(armazem, CampoFixo<4>("C"), 13, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(outro, 2);
    EXPECT_EQ(c, 4);

    std::vector<std::string> vistos;
    for (const auto& [numero, registro] : Cadeia(armazem, a))
        vistos.push_back(std::to_string(numero) + std::string(registro.campos.Texto()) +
                         std::to_string(registro.linha));
    // CampoFixo<4>("A") reads as "A   ", blank-padded to its width, between the record number and
    // its line.
    EXPECT_EQ(vistos, (std::vector<std::string>{"1A   10", "3B   12", "4C   13"}));
    EXPECT_EQ(LeArmazem(armazem, outro).proximo, 0);
    EXPECT_TRUE(Cadeia(armazem, 0).begin() == Cadeia(armazem, 0).end());
}

TEST(ArmazemRegistros, AMarkPersistsAndAnUnknownRecordIsAnError) {
    ArmazemRegistros<CampoFixo<1>> armazem;
    GravaArmazem(armazem, CampoFixo<1>("A"), 3, 0);
    GravaArmazem(armazem, CampoFixo<1>("B"), 4, 0);
    EXPECT_FALSE(armazem.Usado(2));
    MarcaArmazem(armazem, 2);
    EXPECT_TRUE(armazem.Usado(2));
    EXPECT_FALSE(armazem.Usado(1));
    // Numbers start at 1, so 0 is out of range, and so is 3 when only two records were written.
    EXPECT_THROW((void)LeArmazem(armazem, 0), std::out_of_range);
    EXPECT_THROW((void)LeArmazem(armazem, 3), std::out_of_range);
    EXPECT_THROW(MarcaArmazem(armazem, 3), std::out_of_range);
}

TEST(ArmazemRegistros, GrowingKeepsEveryRecordAndALineShiftReachesThemAll) {
    // Past a reservation and through many growths (the records move with their region).
    ArmazemRegistros<CampoFixo<6>> armazem;
    armazem.Reserva(10);
    constexpr std::int32_t kRegistros = 200000;
    for (std::int32_t i = 1; i <= kRegistros; ++i)
        GravaArmazem(armazem, CampoFixo<6>(std::to_string(i)), i, i > 1 ? i - 1 : 0);
    // DeslocaLinhas adds 5 to the line of every record, so record n then reads n + 5.
    armazem.DeslocaLinhas(5);
    for (const std::int32_t n : {1, 2, 4096, 123457, kRegistros}) {
        EXPECT_EQ(LeArmazem(armazem, n).campos.Texto(), CampoFixo<6>(std::to_string(n)).Texto());
        EXPECT_EQ(LeArmazem(armazem, n).linha, n + 5);
        EXPECT_EQ(LeArmazem(armazem, n).proximo, n < kRegistros ? n + 1 : 0);
    }
    armazem.Esvazia();
    EXPECT_EQ(armazem.Quantidade(), 0);
    EXPECT_THROW((void)LeArmazem(armazem, 1), std::out_of_range);
}

} // namespace quivelar
