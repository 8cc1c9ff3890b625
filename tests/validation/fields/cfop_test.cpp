/*
 * Checks the CFOP code tables of each generation and how ValidaCFOP and FormatoCFOP read a field.
 * The table tests walk every code and compare G4 with the older tables. The case tables pin the
 * result for each generation, where a marked code returns its first digit and other outcomes
 * return 0, 8, 9 or 10. The last tests follow the four-digit flag that ValidaCFOP passes by
 * reference.
 */
#include "validation/fields/cfop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quivelar {
namespace {

struct Caso {
    std::string_view campo;
    int esperado;
};

// Passes a fresh flag and drops it, so only the result is compared; the default date 20050315 is
// after the 2002 cut-off that decides three-digit codes in G3 and G2.
int CFOP(Geracao geracao, std::string_view campo, std::string_view data = "20050315") {
    bool quatro_digitos = false;
    return ValidaCFOP(geracao, campo, data, quatro_digitos);
}

TEST(TabelaCFOP, QuinhentosESessentaENoveCodigosDeQuatroDigitos) {
    const TabelaCFOP& tabela = TabelaCFOPDe(Geracao::G4);
    int marcados = 0;
    // Only four-digit codes are counted; the group is the first digit, and groups 4, 8 and 9 must
    // have no marked code.
    for (int codigo = 1000; codigo <= 9999; ++codigo) {
        if (!tabela.Marcado(codigo)) continue;
        ++marcados;
        const int grupo = codigo / 1000;
        EXPECT_TRUE(grupo != 4 && grupo < 8) << codigo;
    }
    EXPECT_EQ(marcados, 569);
    // Zero, negative and five-digit arguments must read as unmarked rather than fall outside the
    // table.
    EXPECT_FALSE(tabela.Marcado(0));
    EXPECT_FALSE(tabela.Marcado(-5102));
    EXPECT_FALSE(tabela.Marcado(15102));
}

TEST(TabelaCFOP, AsTabelasDeG3EG2NaoTemNoveCodigos) {
    // These nine codes are marked in G4 but not in G3 or G2.
    const std::vector<int> ausentes = {1505, 1506, 2505, 2506, 5504, 5505, 5606, 6504, 6505};
    for (const Geracao g : {Geracao::G3, Geracao::G2}) {
        const TabelaCFOP& antiga = TabelaCFOPDe(g);
        const TabelaCFOP& nova = TabelaCFOPDe(Geracao::G4);
        for (int codigo = 1; codigo <= 9999; ++codigo) {
            const bool ausente = std::find(ausentes.begin(), ausentes.end(), codigo) != ausentes.end();
            // For every code from 1 to 9999, the older table equals the G4 table minus the nine
            // codes above.
            EXPECT_EQ(antiga.Marcado(codigo), nova.Marcado(codigo) && !ausente) << codigo;
        }
    }
}

TEST(ValidaCFOP, G4GrupoOuInvalido) {
    // In G4 a marked code returns its group, an unmarked one returns 8, and 0511 also returns 8
    // even though its three-digit reading is marked. All zeros return 9, and any non-digit or
    // blank returns 10.
    for (const auto& [campo, esperado] : std::vector<Caso>{
             {"5102", 5}, {"6949", 6}, {"1949", 1}, {"2949", 2}, {"3949", 3},  {"7949", 7},  {"5103", 5},
             {"1124", 1}, {"1505", 1}, {"5606", 5}, {"5108", 8}, {"1112", 8},  {"1123", 8},  {"9999", 8},
             {"4127", 8}, {"0511", 8}, {"0510", 8}, {"0000", 9}, {"51O2", 10}, {"    ", 10}, {"510 ", 10},
         })
        EXPECT_EQ(CFOP(Geracao::G4, campo), esperado) << campo;
}

TEST(ValidaCFOP, G3EG2CodigosDeTresDigitosAte2002) {
    struct CasoData {
        std::string_view campo;
        std::string_view data;
        int esperado;
    };
    // A marked three-digit code gives its group up to 20021231 and 8 from 20030101. An unmarked
    // four-digit code gives 0 here where G4 gives 8.
    for (const Geracao g : {Geracao::G3, Geracao::G2})
        for (const auto& [campo, data, esperado] : std::vector<CasoData>{
                 {"0511", "20021231", 5},
                 {"0511", "20030101", 8},
                 {"0799", "20021231", 7},
                 {"0510", "20021231", 0}, // three-digit, not in the table
                 {"0510", "20030101", 8},
                 {"5108", "20040315", 0},
                 {"1505", "20040315", 0}, // not in the tables of these generations
                 {"9999", "20040315", 0},
                 {"5102", "20040315", 5},
                 {"5102", "20021231", 5},
                 {"0000", "20040315", 9},
                 {"051 ", "20021231", 10},
             })
            EXPECT_EQ(CFOP(g, campo, data), esperado) << campo << " em " << data;
}

TEST(ValidaCFOP, G1ListasDeTresDigitos) {
    // G1 reads three characters against its own lists, so a four-character field such as 5102
    // gives 8.
    for (const auto& [campo, esperado] : std::vector<Caso>{
             {"511", 5}, {"517", 5}, {"518", 8}, {"599", 5},  {"598", 8},  {"235", 2},  {"135", 8},
             {"799", 7}, {"741", 7}, {"713", 8}, {"394", 3},  {"395", 8},  {"411", 8},  {"811", 8},
             {"911", 8}, {"011", 8}, {"000", 9}, {"51A", 10}, {"   ", 10}, {"5102", 8},
         })
        EXPECT_EQ(CFOP(Geracao::G1, campo), esperado) << campo;
}

// The lists of G1 and the three-digit codes of the table were written apart; they agree but for 741, which
// only the lists hold.
TEST(ValidaCFOP, ListasDeG1ConferemComOsCodigosDeTresDigitosDaTabela) {
    const TabelaCFOP& tabela = TabelaCFOPDe(Geracao::G4);
    for (int codigo = 100; codigo <= 999; ++codigo) {
        const std::string campo = std::to_string(codigo);
        // Any result other than 8 counts as listed, so group results and 9 or 10 alike read as
        // present.
        const bool na_lista = CFOP(Geracao::G1, campo) != 8;
        // For example, 741 gives 7 from the G1 lists while the table leaves it unmarked, so it is
        // the single allowed exception.
        EXPECT_EQ(na_lista, tabela.Marcado(codigo) || codigo == 741) << codigo;
    }
}

TEST(FormatoCFOP, QuatroDigitosDe1000A9998) {
    // The range excludes 9999, and a leading zero such as 0511 fails.
    for (const auto& [campo, esperado] : std::vector<Caso>{{"1000", 1},
                                                           {"9998", 1},
                                                           {"5102", 1},
                                                           {"9999", 0},
                                                           {"0999", 0},
                                                           {"0511", 0},
                                                           {"    ", 0},
                                                           {"", 0}}) {
        // The flag starts opposite to the expected value, so the test sees FormatoCFOP write it in
        // both directions.
        bool quatro_digitos = !esperado;
        EXPECT_EQ(FormatoCFOP(campo, quatro_digitos), esperado == 1) << campo;
        EXPECT_EQ(quatro_digitos, esperado == 1) << campo;
    }
}

TEST(ValidaCFOP, SoUmCodigoMarcadoMudaOIndicadorDeQuatroDigitos) {
    bool quatro_digitos = false;
    // An empty date is enough in G4, since only G3 and G2 compare the date.
    EXPECT_EQ(ValidaCFOP(Geracao::G4, "5102", "", quatro_digitos), 5);
    EXPECT_TRUE(quatro_digitos);
    // The flag keeps true from the previous call, because an unmarked code skips the format test.
    EXPECT_EQ(ValidaCFOP(Geracao::G4, "5108", "", quatro_digitos), 8); // not marked: no format test
    EXPECT_TRUE(quatro_digitos);
    EXPECT_EQ(ValidaCFOP(Geracao::G4, "0511", "", quatro_digitos), 8); // marked, three digits
    EXPECT_FALSE(quatro_digitos);

    // G3 does not test the format of a three-digit code; G1 never does.
    quatro_digitos = true;
    // The flag is set true first so the test can see that G3 leaves it alone for a three-digit
    // code.
    EXPECT_EQ(ValidaCFOP(Geracao::G3, "0511", "20021231", quatro_digitos), 5);
    EXPECT_TRUE(quatro_digitos);
    quatro_digitos = false;
    EXPECT_EQ(ValidaCFOP(Geracao::G3, "5102", "20040101", quatro_digitos), 5);
    EXPECT_TRUE(quatro_digitos);
    quatro_digitos = false;
    EXPECT_EQ(ValidaCFOP(Geracao::G1, "511", "", quatro_digitos), 5);
    EXPECT_FALSE(quatro_digitos);
}

} // namespace
} // namespace quivelar
