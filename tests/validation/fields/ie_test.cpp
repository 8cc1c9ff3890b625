#include "validation/fields/ie.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quivelar {
namespace {

// The registration as a 14-column field.
std::string Campo(std::string_view ie) {
    std::string campo(ie);
    campo.resize(14, ' ');
    return campo;
}

ContextoCampos Contexto(std::string_view data_final = "20050331", std::string_view tipo = "50",
                        Geracao geracao = Geracao::G4) {
    return {geracao, "TV", "20050301", data_final, tipo};
}

struct Caso {
    std::string_view uf;
    std::string_view ie;
    int esperado;
};

// One valid registration per state, worked out from the state's weights, and the same with a wrong check
// digit. Products whose weight is 0 are left out; M11(x) is 11 - x mod 11 with 10 and 11 giving 0.
const std::vector<Caso> kPorEstado = {
    // d12: 1*3+4*8+8*7+2*6+3*5+1*4 = 122, M11 = 0; d13: 1*4+4*9+8*8+2*7+3*6+1*5 = 141, M11 = 2.
    {"AC", "0100482310002", 1},
    {"AC", "0100482310003", 3},
    {"AC", "0100482310012", 3},
    // 10 * (2*9+4*8+4*2 = 58) = 580; 580 mod 11 = 8.
    {"AL", "240000048", 1},
    {"AL", "240000049", 3},
    // N <= 030170009: 3*8+1*6+7*5 = 65; M11(65 + 5) = 7.
    {"AP", "030170007", 1},
    {"AP", "030170008", 3},
    // 030170009 < N <= 030190229: 3*8+1*6+8*5 = 70; 79 mod 11 = 2, r = 9.
    {"AP", "030180009", 1},
    {"AP", "030180008", 3},
    // N > 030190229: 3*8+2*6 = 36; M11(36) = 8.
    {"AP", "030200008", 1},
    {"AP", "030200009", 3},
    // 4*8+1*6+2*5+3*4+4*3+5*2 = 82; M11 = 6.
    {"AM", "040123456", 1},
    {"AM", "040123457", 3},
    {"AM", "061234567", 1}, // "06": no check digit
    {"AM", "081234567", 3},
    // F = M10: 1*7+2*6+3*5+4*4+5*3+6*2 = 77 -> 3; 1*8+2*7+3*6+4*5+5*4+6*3+3*2 = 104 -> 6.
    {"BA", "12345663", 1},
    {"BA", "12345664", 3},
    {"BA", "12345763", 3},
    // F = M11: 6*7+1*6+2*5+3*4+4*3+5*2 = 92 -> 7; 6*8+1*7+2*6+3*5+4*4+5*3+7*2 = 127 -> 5.
    {"BA", "61234557", 1},
    {"BA", "61234558", 3},
    // 6*8+1*2 = 50; M11 = 5.
    {"CE", "060000015", 1},
    {"CE", "060000016", 3},
    {"CE", "160000015", 3},
    // d12: 7*3+3*2+1*5+1*2 = 34, M11 = 0; d13: 7*4+3*3+1*6+1*3 = 46, M11 = 9.
    {"DF", "0730000100109", 1},
    {"DF", "0730000100108", 3},
    {"DF", "0750000100109", 3}, // third character 5
    // 8*8+1*6+2*5+3*4+4*3+5*2 = 114; M11 = 7.
    {"ES", "080123457", 1},
    {"ES", "080123458", 3},
    // 1*7+2*6+3*5+4*4+5*3+6*2 = 77; 77 mod 11 = 0, M11 = 0.
    {"ES", "001234560", 1},
    {"ES", "011234560", 3},
    // Inside 101031050-101199979: 1*9+1*7+3*5+1*4+5*2 = 45; 45 mod 11 = 1, r = 10 gives 1.
    {"GO", "101031051", 1},
    {"GO", "101031050", 3},
    // Outside: 1*9+9*7+8*6+7*5+6*4+5*3+4*2 = 202; M11 = 7.
    {"GO", "109876547", 1},
    {"GO", "109876548", 3},
    {"GO", "129876547", 3}, // second character 2
    // 1*9+2*8+3*3+8*2 = 50; M11 = 5.
    {"MA", "120000385", 1},
    {"MA", "120000386", 3},
    // 9: 1*9+3*8+1*6+2*5+3*4+4*3+5*2 = 83, M11 = 5; 10: 1*2+3*9+1*7+2*6+3*5+4*4+5*3+6*2 = 106, M11 = 4;
    // 11: 1*9+3*8+1*2 = 35, M11 = 9.
    {"MT", "130123455", 1},
    {"MT", "130123456", 3},
    {"MT", "1301234564", 1},
    {"MT", "1301234565", 3},
    {"MT", "00130000019", 1},
    {"MT", "00130000018", 3},
    {"MT", "13012345", 3},
    // 2*9+8*8+3*7+1*6+2*5+3*4+4*3+5*2 = 153; M11 = 1.
    {"MS", "283123451", 1},
    {"MS", "283123452", 3},
    // d12: digit sums of 0*1, 6*2, 2*1, 0*1, 0*2, 0*1, 1*2, 3*1, 3*2, 0*1, 0*2 = 3+2+2+3+6 = 16, M10 = 4;
    // d13: 6*2+1*7+3*6+3*5+4*2 = 60, + 11*2 + 10*0 = 82, M11 = 6.
    {"MG", "0620001330046", 1},
    {"MG", "0620001330047", 3},
    {"MG", "0620001330056", 3},
    // 1*9+5*8+9*(7+6+5+4+3+2) = 292; M11 = 5.
    {"PA", "159999995", 1},
    {"PA", "159999996", 3},
    // 1*9+6*8+1*2 = 59; M11 = 7.
    {"PB", "160000017", 1},
    {"PB", "160000018", 3},
    // d9: 1*3+2*2+3*7+4*6+5*5+6*4+7*3+8*2 = 138, M11 = 5; d10: 1*4+2*3+3*2+4*7+5*6+6*5+7*4+8*3+5*2 = 166, M11
    // = 0.
    {"TV", "1234567850", 1},
    {"TV", "1234567851", 3},
    {"TV", "1234567840", 3},
    // 1*5+8*4+1*3+1*9 = 49; 49 mod 11 = 5, r = 6.
    {"PE", "18100100000006", 1},
    {"PE", "18100100000007", 3},
    {"PE", "18000100000006", 3}, // third character 0
    // 1*9+9*8+3*7+1*5+6*4+5*3+6*2 = 158; M11 = 7.
    {"PI", "193016567", 1},
    {"PI", "193016568", 3},
    // 7*2+8*7+6*6+7*5+1*4+8*2 = 161; M11 = 4.
    {"RJ", "78671084", 1},
    {"RJ", "78671085", 3},
    // 10: 10 * (10*2 + 4*7+4*4+1*2 = 66) = 660; 660 mod 11 = 0.
    {"RN", "2004004010", 1},
    {"RN", "2004004011", 3},
    // 9: 10 * (2*9+4*6+4*3 = 54) = 540; 540 mod 11 = 1.
    {"RN", "200400401", 1},
    {"RN", "200400402", 3},
    // 2*2+2*9+4*8+3*7+6*6+5*5+8*4+7*3+9*2 = 207; M11 = 2.
    {"RS", "2243658792", 1},
    {"RS", "2243658793", 3},
    // 6*6+2*5+5*4+2*3+1*2 = 74; 74 mod 11 = 8, r = 3.
    {"RO", "00000000625213", 1},
    {"RO", "00000000625214", 3},
    // 2*1+4*2+6*5+6*6+2*7+8*8 = 154; 154 mod 9 = 1.
    {"RR", "240066281", 1},
    {"RR", "240066282", 3},
    // 2*9+5*8+1*7+4*5+8*3+5*2 = 119; M11 = 2.
    {"SC", "251040852", 1},
    {"SC", "251040853", 3},
    {"SC", "1234567850", 3}, // valid for TV, but SC wants nine digits
    // d9: 1*1+1*3+2*5+2*6+2*7+3*8 = 64, + 10*3 = 94, 94 mod 11 = 6;
    // d12: 1*3+1*2+2*9+2*8+2*7+3*6+3*5+6*4+1*2 = 112, + 10*0 = 112, 112 mod 11 = 2.
    {"SP", "110222336012", 1},
    {"SP", "110222336013", 3},
    {"SP", "110222337012", 3},
    // 2*9+7*8+1*7+2*6+3*5+4*4+5*3+6*2 = 151; M11 = 3.
    {"SE", "271234563", 1},
    {"SE", "271234564", 3},
    // 11: 2*9+9*8 = 90, M11 = 9; 9: 2*9+9*8+2*6+2*5+7*4+8*3+3*2 = 170, M11 = 6.
    {"TO", "29020000009", 1},
    {"TO", "29020000008", 3},
    {"TO", "29050000009", 3}, // fourth character 5, and not tried as a nine-digit one
    {"TO", "290227836", 1},
    {"TO", "290227837", 3},
};

TEST(ValidaIE, UmaInscricaoValidaEUmaErradaPorEstado) {
    for (const auto& [uf, ie, esperado] : kPorEstado)
        EXPECT_EQ(ValidaIE(Contexto(), Campo(ie), uf), esperado) << uf << ' ' << ie;
}

TEST(ValidaIE, TodosOsEstadosTemUmaInscricaoValida) {
    const std::string_view estados =
        "ac,al,am,ap,ba,ce,df,es,go,ma,mg,ms,mt,pa,pb,pe,pi,tv,rj,rn,ro,rr,rs,sc,se,sp,to";
    for (std::size_t i = 0; i < estados.size(); i += 3) {
        const std::string uf(estados.substr(i, 2));
        int validas = 0;
        for (const auto& caso : kPorEstado)
            if (caso.esperado == 1 && caso.uf[0] == uf[0] - 'a' + 'A' && caso.uf[1] == uf[1] - 'a' + 'A') {
                ++validas;
                EXPECT_EQ(VerificaIE(Contexto(), Campo(caso.ie), uf), 1) << uf << ' ' << caso.ie; // any case
            }
        EXPECT_GT(validas, 0) << uf;
    }
}

TEST(ValidaIE, IsentoBrancosEExterior) {
    for (const std::string_view uf : {"TV", "sp", "EX", "XX"}) {
        EXPECT_EQ(ValidaIE(Contexto(), "ISENTO        ", uf), 2) << uf;
        EXPECT_EQ(ValidaIE(Contexto(), "isento        ", uf), 2) << uf;
        EXPECT_EQ(ValidaIE(Contexto(), " ISENTO       ", uf), 4) << uf;
        EXPECT_EQ(ValidaIE(Contexto(), "              ", uf), 5) << uf;
    }
    EXPECT_EQ(ValidaIE(Contexto(), "ISENTA        ", "TV"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), "ISENTO", "TV"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("1234567850"), "EX"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("1234567850"), "XX"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("1234567850"), "T"), 3);
}

TEST(ValidaIE, TVAceitaZeroInicialSoNoRegistro55) {
    // d9: 1*2+2*7+3*6+4*5+5*4+6*3+7*2 = 106, M11 = 4; d10: 1*3+2*2+3*7+4*6+5*5+6*4+7*3+4*2 = 130, M11 = 2.
    EXPECT_EQ(ValidaIE(Contexto("20050331", "50"), Campo("0123456742"), "TV"), 3);
    EXPECT_EQ(ValidaIE(Contexto("20050331", "55"), Campo("0123456742"), "TV"), 1);
    EXPECT_EQ(ValidaIE(Contexto("20050331", "55"), Campo("0123456743"), "TV"), 3);
}

TEST(ValidaIE, NumeracoesAntigasDeACERO) {
    // AC, nine digits: 1*8+2*7+3*6+4*5+5*4+6*3+7*2 = 112, M11 = 9.
    EXPECT_EQ(ValidaIE(Contexto("19990111"), Campo("012345679"), "AC"), 1);
    EXPECT_EQ(ValidaIE(Contexto("19990111"), Campo("012345678"), "AC"), 3);
    EXPECT_EQ(ValidaIE(Contexto("19990112"), Campo("012345679"), "AC"), 3);
    EXPECT_EQ(ValidaIE(Contexto("19990111"), Campo("0100482310002"), "AC"), 1);
    // RO, nine digits, positions 4-8 only: 1*3+6*2 = 15; 15 mod 11 = 4, r = 7.
    EXPECT_EQ(ValidaIE(Contexto("20000731"), Campo("101000167"), "RO"), 1);
    EXPECT_EQ(ValidaIE(Contexto("20000731"), Campo("101000168"), "RO"), 3);
    EXPECT_EQ(ValidaIE(Contexto("20000731"), Campo("001000167"), "RO"), 3); // first character 0
    EXPECT_EQ(ValidaIE(Contexto("20000801"), Campo("101000167"), "RO"), 3);
}

TEST(ValidaIE, NaoDigitoNasPosicoes) {
    // Inside a weight sum a non-digit reads as 0: SC 251040852 with B in place of its fourth digit, 0.
    EXPECT_EQ(ValidaIE(Contexto(), Campo("251B40852"), "SC"), 1);
    // Where a rule multiplies a position by itself, a non-digit there makes the registration invalid, even
    // when reading it as 0 would give the same digits: SP and MG with X in place of a 0.
    EXPECT_EQ(ValidaIE(Contexto(), Campo("11X222336012"), "SP"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("062X001330046"), "MG"), 3);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("2004B04010"), "RN"), 3);
    // BA and RS judge their first digit, and a letter there reads as 0. BA: the modulo-10 family,
    // 2*6+3*5+4*4+5*3+6*2 = 70 -> 0 and 2*7+3*6+4*5+5*4+6*3 = 90 -> 0; the modulo-11 digits 7 and 6 fail.
    EXPECT_EQ(ValidaIE(Contexto(), Campo("B2345600"), "BA"), 1);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("B2345667"), "BA"), 3);
    // RS: a first digit 0 is in 0 to 4; 2*9+4*8+3*7+6*6+5*5+8*4+7*3+9*2 = 203, M11 = 6.
    EXPECT_EQ(ValidaIE(Contexto(), Campo("B243658796"), "RS"), 1);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("B243658795"), "RS"), 3);
    // A registration that starts with a letter outside B, C, E and U never reaches the state rule. SC
    // 012345679: 1*8+2*7+3*6+4*5+5*4+6*3+7*2 = 112; 112 mod 11 = 2, r = 9.
    EXPECT_EQ(ValidaIE(Contexto(), Campo("012345679"), "SC"), 1);
    EXPECT_EQ(ValidaIE(Contexto(), Campo("X12345679"), "SC"), 3);
}

TEST(ValidaIE, G1SemConjuntoInicialEProdutorRuralDeSP) {
    // Rural producer: 1*3+1*4+4*7+2*8 = 51, + 10*4 = 91; 91 mod 11 = 3.
    const std::string rural = Campo("P011004243002");
    EXPECT_EQ(ValidaIE(Contexto(), rural, "SP"), 3);
    EXPECT_EQ(ValidaIE(Contexto("20021231", "50", Geracao::G1), rural, "SP"), 1);
    EXPECT_EQ(ValidaIE(Contexto("20021231", "50", Geracao::G1), Campo("p011004243002"), "SP"), 1);
    EXPECT_EQ(ValidaIE(Contexto("20021231", "50", Geracao::G1), Campo("P011004244002"), "SP"), 3);
    EXPECT_EQ(VerificaIE(Contexto(), rural, "SP"), 1);

    const ContextoCampos g1 = Contexto("20021231", "50", Geracao::G1);
    EXPECT_EQ(ValidaIE(g1, "ISENTO        ", "SP"), 2);
    EXPECT_EQ(ValidaIE(g1, " 1            ", "SP"), 4);
    EXPECT_EQ(ValidaIE(g1, "              ", "SP"), 5);
    EXPECT_EQ(ValidaIE(g1, Campo("110222336012"), "SP"), 1);
    EXPECT_EQ(ValidaIE(g1, Campo("X12345679"), "SC"), 1); // reaches the rule, the letter reading as 0
    EXPECT_EQ(ValidaIE(g1, Campo("INEXISTENTE"), "SC"), 3);
}

} // namespace
} // namespace quivelar
