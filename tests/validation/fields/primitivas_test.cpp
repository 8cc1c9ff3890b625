/*
 * Tests the field primitives of the validation layer, each of which reads one fixed-width field
 * and returns a small integer code for its outcome. Every test runs a table of cases through the
 * function under test and prints the field in quotes when a check fails, so blanks and embedded
 * bytes stay visible. ContextoCampos values built by Periodo, or written out in full, supply the
 * header state and the period for the checks that depend on them. TemCaracterInvalido and its
 * character set are tested last, and ValidaSerie's expectations follow the same set.
 */
#include "validation/fields/primitivas.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace quivelar {
namespace {

// One table row: the raw field text and the code the function under test must return for it.
struct Caso {
    std::string_view campo;
    int esperado;
};

// A generation-G4 context whose header state is "TV" and whose period runs from inicio to fim; the
// trailing "50" is passed unchanged.
ContextoCampos Periodo(std::string_view inicio, std::string_view fim) {
    return {Geracao::G4, "TV", inicio, fim, "50"};
}

// Only the bytes '0' to '9' pass, and the empty field passes too. Blanks, the neighbours of the
// digit range ('/' just below '0', ':' just above '9') and an embedded NUL, which a two-byte
// string_view keeps, all give 3.
TEST(ValidaDigitos, SoAceitaDigitos) {
    for (const auto& [campo, esperado] : std::vector<Caso>{{"0000000000", 1},
                                                           {"0123456789", 1},
                                                           {"", 1},
                                                           {"          ", 3},
                                                           {"12 4", 3},
                                                           {"12a4", 3},
                                                           {"/", 3},
                                                           {":", 3},
                                                           {std::string_view("1\0", 2), 3}})
        EXPECT_EQ(ValidaDigitos(campo), esperado) << '"' << campo << '"';
}

// Empty and all-zero fields give 2, and any other all-digit field gives 1. A blank anywhere, even
// a leading one, makes the field a non-number and gives 3, so blank padding is not tolerated here.
TEST(ValidaNumero, SeparaZeroDeNaoDigito) {
    for (const auto& [campo, esperado] : std::vector<Caso>{{"000000", 2},
                                                           {"", 2},
                                                           {"000001", 1},
                                                           {"100000", 1},
                                                           {"00012a", 3},
                                                           {" 00012", 3},
                                                           {"      ", 3}})
        EXPECT_EQ(ValidaNumero(campo), esperado) << '"' << campo << '"';
}

// The amount has two implied decimals, so "0001000000000" is 10,000,000.00 and gives 9, while
// "0000999999999" is 9,999,999.99 and gives 1. Zero gives 2 and any non-digit or blank gives 3.
TEST(ValidaValor, LimiteDeDezMilhoes) {
    for (const auto& [campo, esperado] : std::vector<Caso>{
             {"0000999999999", 1},
             {"0001000000000", 9}, // 10,000,000.00
             {"9999999999999", 9},
             {"0000000000001", 1},
             {"0000000000000", 2},
             {"000000000001A", 3},
             {"             ", 3},
             {"00000000000000000000000999999999", 1}, // wider than 13 columns: leading zeros do not count
             {"10000000000000000000000000000000", 9}}) {
        EXPECT_EQ(ValidaValor(campo), esperado) << '"' << campo << '"';
        // The reading of an amount known to be digits agrees wherever it applies.
        if (esperado != 3) {
            EXPECT_EQ(ValidaValorAlgarismos(campo), esperado) << '"' << campo << '"';
        }
    }
}

// Only the first character decides. An empty or all-blank field gives 3, a leading blank gives 2,
// and otherwise the result is 4 or 1 depending on the given set, for example 'I' of "ISENTO" in
// kInicioTexto or '3' in kTiposReceita.
TEST(ValidaInicio, JulgaSoOPrimeiroCaracter) {
    struct CasoConjunto {
        std::string_view campo;
        // A reference into the set constants, which outlive the vector built from these rows.
        const ConjuntoCaracteres& conjunto;
        int esperado;
    };
    for (const auto& [campo, conjunto, esperado] : std::vector<CasoConjunto>{
             {"              ", kInicioTexto, 3},
             {"", kInicioTexto, 3},
             {" A            ", kInicioTexto, 2},
             {"ISENTO        ", kInicioTexto, 4},
             {"usina         ", kInicioTexto, 1},
             {"Bar do Zé     ", kInicioTexto, 1},
             {"9!@#$         ", kInicioTexto, 1},
             {"b", kInicioSerie, 1},
             {"E", kInicioSerie, 4},
             {"0 ", kInicioSubserie, 4},
             {"9 ", kInicioSubserie, 1},
             {"3", kTiposReceita, 4},
             {"2", kTiposReceita, 1},
         })
        EXPECT_EQ(ValidaInicio(campo, conjunto), esperado) << '"' << campo << '"';
}

// Without a set, blank handling still yields 2 and 3, but any non-blank first character, even '#',
// gives 1.
TEST(ValidaInicio, FormaSemConjuntoNuncaDa4) {
    for (const auto& [campo, esperado] :
         std::vector<Caso>{{"ISENTO        ", 1}, {"#", 1}, {" A", 2}, {"    ", 3}, {"", 3}})
        EXPECT_EQ(ValidaInicio(campo), esperado) << '"' << campo << '"';
}

TEST(ValidaCodigo, ListasDeUmEDoisCaracteres) {
    struct CasoLista {
        std::string_view campo;
        ListaCodigos lista;
        int esperado;
    };
    // A blank or empty field gives 2. A single character checked against the two-character codes
    // of kTiposConhecimento85 gives 4, the same result as the unlisted "05".
    for (const auto& [campo, lista, esperado] : std::vector<CasoLista>{
             {" ", kAntecipacao53, 2},
             {"", kAntecipacao53, 2},
             {"5", kAntecipacao53, 4},
             {"1", kAntecipacao53, 1},
             {"4", kAntecipacao53, 1},
             {"0", kRelacionamento86, 1},
             {"3", kRelacionamento86, 4},
             {" 1", kTiposConhecimento85, 2},
             // 30 and 40 occur in the stored text astride two codes ("0304", "0406"): only whole codes count.
             {"05", kTiposConhecimento85, 4},
             {"30", kTiposConhecimento85, 4},
             {"40", kTiposConhecimento85, 4},
             {"20", kTiposConhecimento85, 1},
             {"99", kTiposConhecimento85, 1},
             {"01", kTiposConhecimento85, 1},
             {"1", kTiposConhecimento85, 4},
         })
        EXPECT_EQ(ValidaCodigo(campo, lista), esperado) << '"' << campo << "\" em " << lista.codigos;
}

// The state is compared without case: any spelling of the header's "TV" gives 1, other states give
// 2 and "EX" gives 3. A wrong length, blanks, an unknown code or a comma in either position gives
// 4, so a separator is never read as part of a code.
TEST(ValidaUF, EstadoDoCabecalhoOutroEstadoExterior) {
    const ContextoCampos contexto = Periodo("20050301", "20050331");
    for (const auto& [campo, esperado] : std::vector<Caso>{{"TV", 1},
                                                           {"tv", 1},
                                                           {"Tv", 1},
                                                           {"SP", 2},
                                                           {"ac", 2},
                                                           {"to", 2},
                                                           {"EX", 3},
                                                           {"ex", 3},
                                                           {"XX", 4},
                                                           {"  ", 4},
                                                           {"T", 4},
                                                           {"TVS", 4},
                                                           {",a", 4},
                                                           {"c,", 4}})
        EXPECT_EQ(ValidaUF(contexto, campo), esperado) << '"' << campo << '"';
}

TEST(ValidaUF, CabecalhoDeOutroEstado) {
    // The header's own state is also compared without case, so a header of "sp" makes "SP" the
    // home state and "TV" a different one.
    const ContextoCampos contexto{Geracao::G4, "sp", "20050301", "20050331", "50"};
    EXPECT_EQ(ValidaUF(contexto, "SP"), 1);
    EXPECT_EQ(ValidaUF(contexto, "TV"), 2);
}

// The header's own check calls it on the header's UF: EX there gives 3, so that the header is refused.
TEST(ValidaUF, CabecalhoComEX) {
    const ContextoCampos contexto{Geracao::G4, "EX", "20050301", "20050331", "10"};
    // "EX" gives 3 even when it equals the header's state, so it is tested before the comparison
    // with the header.
    EXPECT_EQ(ValidaUF(contexto, "EX"), 3);
    EXPECT_EQ(ValidaUF(contexto, "TV"), 2);
}

// Against February 2004, dates inside the period give 1, earlier dates 3 and later dates 2. An
// impossible calendar date, a non-digit, blanks or a length other than 8 gives 4. Year 0000 is
// invalid, while 0001 is valid and early. 2004 and 2000 are leap years, and 1900 and 2005 are not.
TEST(ValidaData, PeriodoELimites) {
    const ContextoCampos fevereiro = Periodo("20040201", "20040229");
    for (const auto& [campo, esperado] : std::vector<Caso>{{"20040229", 1},
                                                           {"20040201", 1},
                                                           {"20040215", 1},
                                                           {"20040131", 3},
                                                           {"20040301", 2},
                                                           {"20050229", 4},
                                                           {"2005013A", 4},
                                                           {"20040230", 4},
                                                           {"20041301", 4},
                                                           {"20040001", 4},
                                                           {"20040100", 4},
                                                           {"00000101", 4},
                                                           {"00010101", 3},
                                                           {"19000229", 4}, // not a leap year
                                                           {"20000229", 3}, // a leap year, before
                                                           {"2004021\xFA", 4},
                                                           {"        ", 4},
                                                           {"2004021", 4},
                                                           {"200402150", 4}})
        EXPECT_EQ(ValidaData(fevereiro, campo), esperado) << '"' << campo << '"';
}

// The look-back day is the Data Final minus 13 months, with the day clipped to that month's
// length. Dates from the look-back day up to the day before the period start give 3, earlier dates
// 5, dates inside the period 1, later dates 2 and invalid dates 4.
TEST(ValidaDataRetroativa, TrezeMesesAntesDaDataFinal) {
    struct CasoPeriodo {
        std::string_view fim;
        std::string_view data;
        int esperado;
    };
    // The period starts on the first day of the month of its Data Final.
    for (const auto& [fim, data, esperado] : std::vector<CasoPeriodo>{
             // 20050331 minus 13 months: 31 February 2004, clipped to 20040229.
             {"20050331", "20040229", 3},
             {"20050331", "20040228", 5},
             {"20050331", "20050301", 1},
             {"20050331", "20050401", 2},
             {"20050331", "20050230", 4},
             {"20050331", "20050228", 3},
             // 20050531 minus 13 months: 31 April 2004, clipped to 20040430.
             {"20050531", "20040430", 3},
             {"20050531", "20040429", 5},
             // Across a year: 20050131 minus 13 months is 20031231.
             {"20050131", "20031231", 3},
             {"20050131", "20031230", 5},
             // 20010228 minus 13 months: 20000128.
             {"20010228", "20000128", 3},
             {"20010228", "20000127", 5},
             {"00010228", "00010101", 3}, // the look-back day falls before the year 1
         }) {
        // The period start is the first day of fim's month: "20050331" gives "20050301".
        const std::string inicio = std::string(fim.substr(0, 6)) + "01";
        EXPECT_EQ(ValidaDataRetroativa(Periodo(inicio, fim), data), esperado) << data << " com fim " << fim;
    }
}

// A small letter is judged in capitals ("1a" holds the forbidden A); a leading blank is not a leading
// character.
TEST(ValidaSerie, BrancoZeroUNInvalida) {
    // Blanks, empty, and accepted series such as "E", "001" or "B" give 0. A field of only zeros
    // and blanks gives 1 ("001" does not count). "UN" in any case, in either blank-padded
    // position, gives 2.
    for (const auto& [campo, esperado] : std::vector<Caso>{{"   ", 0},
                                                           {"", 0},
                                                           {"000", 1},
                                                           {"0  ", 1},
                                                           {" 0 ", 1},
                                                           {"  0", 1},
                                                           {"un ", 2},
                                                           {" UN", 2},
                                                           {"A1 ", 3},
                                                           {"1-A", 3},
                                                           {"1a ", 3},
                                                           {"E  ", 0},
                                                           {"e1 ", 0},
                                                           {"1  ", 0},
                                                           {"001", 0},
                                                           {"B  ", 0},
                                                           {"U  ", 0},
                                                           {" 1 ", 3},
                                                           {"UNI", 3}})
        EXPECT_EQ(ValidaSerie(campo), esperado) << '"' << campo << '"';
    // An accented capital É passes, while ç is refused, in agreement with TemCaracterInvalido
    // below.
    EXPECT_EQ(ValidaSerie("1É "_cp), 0);
    EXPECT_EQ(ValidaSerie("1ç "_cp), 3);
}

TEST(TemCaracterInvalido, ConjuntoEmMaiusculas) {
    struct CasoTexto {
        std::string_view texto;
        bool esperado;
    };
    // Letters are upper-cased before the lookup, so "bceu" passes like "BCEU" while "a" and "m"
    // fail. Ç is refused in both cases, but É is not. The double quote and NUL are outside the
    // set.
    for (const auto& [texto, esperado] : std::vector<CasoTexto>{
             {"", false},
             {"BCEU 0123456789", false},
             {"bceu", false},
             {"a", true},
             {"Q", true},
             {"m", true},
             {"Ç"_cp, true},
             {"ç"_cp, true},
             {"É"_cp, false},
             {"¨"_cp, true},
             {"´"_cp, true},
             {"`", true},
             {"\\", true},
             {"|", true},
             {"'", true},
             {"\"", false},
             {std::string_view("\0", 1), false},
         })
        EXPECT_EQ(TemCaracterInvalido(texto), esperado) << '"' << texto << '"';
}

TEST(TemCaracterInvalido, TodoCaracterDoConjunto) {
    // Each byte of the set is refused on its own, while the capitals B, C, E and U, the letters
    // allowed in series, are accepted.
    for (const char c : kCaracteresInvalidos)
        EXPECT_TRUE(TemCaracterInvalido(std::string_view(&c, 1))) << c;
    for (const char c : std::string_view("BCEU"))
        EXPECT_FALSE(TemCaracterInvalido(std::string_view(&c, 1))) << c;
}

} // namespace
} // namespace quivelar
