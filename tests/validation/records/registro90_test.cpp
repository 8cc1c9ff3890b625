// The type-90 rule: the checks of each type-90 record, the lines after the first one, and the comparisons of
// the declared totals at the end of the input.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/achado.h"
#include "support/construtor_registro.h"
#include "support/contexto_teste.h"
#include "validation/records/regras.h"

namespace quivelar {

using teste::Achado;
using teste::ComCRLF;
using teste::ConstrutorRegistro;
using teste::ContextoTeste;
using teste::Registro10;
using teste::Registro90;

namespace {

// Feeds `antes` (lines 3 on) through the order check, then the first type-90 record, and lets the rule read
// `depois` by itself.
std::vector<Achado> Totais(ContextoTeste& t, const std::vector<std::string>& antes,
                           const std::string& primeiro_90, const std::vector<std::string>& depois = {}) {
    // Le reads each earlier line as the driver would, so the counts and line numbers that the rule
    // compares against are already in place when ValidaRegistro90 runs.
    for (const auto& linha : antes)
        t.Le(linha);
    t.Le(primeiro_90);
    // The lines after the first type-90 record do not go through Le. They are joined with CRLF and
    // left as the input that ValidaRegistro90 reads for itself.
    t.Entrada(ComCRLF(depois));
    ValidaRegistro90(t.ctx);
    return teste::Achados(t.Criticas());
}

// Builds a type-50 record dated 20050301, with the given number at column 46 and 'N' at column
// 126; R61 builds a type-61 record with the same date.
std::string R50(const char* numero) {
    return ConstrutorRegistro("50").Em(31, "20050301").Em(46, numero).Em(126, "N");
}

std::string R61() {
    return ConstrutorRegistro("61").Em(31, "20050301");
}

} // namespace

// The grand total of 6 counts records 10 and 11, the three type-50 records and the type-90 record
// itself.
TEST(ValidaRegistro90, DeclaredTotalsThatMatchGiveNothing) {
    ContextoTeste t(Registro10());
    EXPECT_EQ(Totais(t, {R50("000001"), R50("000002"), R50("000003")}, Registro90({{"50", 3}, {"99", 6}})),
              std::vector<Achado>{});
}

TEST(ValidaRegistro90, LinesAfterTheTotalsAreCountedAndReported) {
    ContextoTeste t(Registro10());
    const auto achados =
        Totais(t, {R50("000001"), ConstrutorRegistro("5x")}, Registro90({{"50", 2}, {"99", 5}}),
               {R50("000002"), "", ConstrutorRegistro("99")});
    EXPECT_EQ(
        achados,
        (std::vector<Achado>{
            // Counted so far: one type-50 record.
            {'R', 5, "90", 33, 40,
             "Total de Registros Tipo 50 ('2') diverge da quantidade no arquivo ('1')."},
            // Not judged as a type-50 record, but its order is (it follows the totals) and it is counted.
            {'A', 6, "50", 31, 38, "Registro tipo 50 fora de ordem (veja subitem 8.1 do AnexoVI-RICMS/TV)."},
            {'R', 6, "50", 1, 126,
             "Dados após registros tipo 90 não são permitidos (veja subitem 8.1 do AnexoVI-RICMS/TV)."},
            {'R', 7, "  ", 0, 0, "a linha não contém dados (veja subitem 5.1.2 do AnexoVI-RICMS/TV)."},
            {'R', 7, "99", 0, 0,
             "Linhas após registros tipo 90 não são permitidas (veja subitem 8.1 do AnexoVI-RICMS/TV)."},
            // Not an empty line, though "99" is the type an empty line is given.
            {'R', 8, "99", 1, 126,
             "Dados após registros tipo 90 não são permitidos (veja subitem 8.1 do AnexoVI-RICMS/TV)."},
            // The grand total of 5 holds the records 10, 11, 50, 90 and the late 50; neither the lines of an
            // unknown type nor the empty line.
        }));
    EXPECT_EQ(t.dados.contagem.Valor(Contador::LIDOS, 3), 2);
    EXPECT_EQ(t.ctx.numero_linha, 8); // the closing findings of the driver carry the last line read
}

TEST(ValidaRegistro90, ElementsOnArrival) {
    ContextoTeste t(Registro10());
    // From column 31, each element is ten characters: a two-digit record type followed by an
    // eight-digit count. The CNPJ and registration differ from those of Registro10, and column 126
    // declares one type-90 record.
    const std::string r90 = ConstrutorRegistro("90")
                                .Em(3, "11222333000100")
                                .Em(17, "9999999999")
                                .Em(31, "0000000000")  // 1: zero
                                .Em(41, "          ")  // 2: blank, allowed
                                .Em(51, "50    0003")  // 3: blanks among the digits
                                .Em(61, "0700000001")  // 4: no record type
                                .Em(71, "1000000001")  // 5
                                .Em(81, "1100000001")  // 6
                                .Em(91, "9000000001")  // 7
                                .Em(101, "5000000000") // 8: no type-50 record, none declared
                                .Em(111, "9900000003") // 9: 10, 11 and 90
                                .Em(123, "X")
                                .Em(126, "1");
    // Elements 2, 8 and 9 draw no finding: a blank element is allowed, a declared 0 matches the
    // absent type-50 records, and 99 with 3 matches records 10, 11 and 90. The 'X' at column 123
    // is reported against the whole range 121 to 125.
    EXPECT_EQ(
        Totais(t, {}, r90),
        (std::vector<Achado>{
            {'R', 3, "90", 3, 16,
             "CNPJ ('11222333000100') deve ser igual ao do registro tipo 10 ('11222333000181')."},
            {'R', 3, "90", 17, 30,
             "Inscrição Estadual ('9999999999    ') deve ser igual ao do registro tipo 10 ('1234567850    "
             "')."},
            {'R', 3, "90", 31, 40,
             "Totalizador de Registro não pode ser zero ('0000000000') a informação é obrigatória (veja "
             "subitem "
             "21.1.4.2 do AnexoVI-RICMS/TV)."},
            {'R', 3, "90", 51, 60,
             "Totalizador de Registro ('50    0003') em formato inválido (veja subitens 5.2.1 e 21.1.3.2 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 3, "90", 61, 62, "Tipo de Registros Totalizado ('7') inválido."},
            {'R', 3, "90", 71, 80,
             "Total de Registros Tipo 10 ('1000000001') não deve ser informado (veja subitem 21.1.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 3, "90", 81, 90,
             "Total de Registros Tipo 11 ('1100000001') não deve ser informado (veja subitem 21.1.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 3, "90", 91, 100,
             "Total de Registros Tipo 90 ('9000000001') não deve ser informado neste local (veja subitens "
             "21.1.1 e "
             "21.1.6.1 do AnexoVI-RICMS/TV)."},
            {'A', 3, "90", 121, 125, "As posições de 121 a 125 devem ser preenchidas com brancos."},
        }));
}

TEST(ValidaRegistro90, RecordTypesOfEachGeneration) {
    struct Caso {
        Geracao geracao;
        const char* elemento;
        Achado esperado;
    };
    // When the generation knows a type, its declared count of 1 is compared with the 0 found, at
    // columns 43 to 50. When the generation does not know the type, the type is rejected at
    // columns 41 to 42. Thus 85 is known to G4 but not to G3, 74 to G3 but not to G1, and 88 to
    // G1.
    const Caso casos[] = {
        {Geracao::G4,
         "8500000001",
         {'R', 3, "90", 43, 50, "Total de Registros Tipo 85 ('1') diverge da quantidade no arquivo ('0')."}},
        {Geracao::G3, "8500000001", {'R', 3, "90", 41, 42, "Tipo de Registros Totalizado ('85') inválido."}},
        {Geracao::G3,
         "7400000001",
         {'R', 3, "90", 43, 50, "Total de Registros Tipo 74 ('1') diverge da quantidade no arquivo ('0')."}},
        {Geracao::G1, "7400000001", {'R', 3, "90", 41, 42, "Tipo de Registros Totalizado ('74') inválido."}},
        {Geracao::G1,
         "8800000001",
         {'R', 3, "90", 43, 50, "Total de Registros Tipo 88 ('1') diverge da quantidade no arquivo ('0')."}},
    };
    for (const auto& c : casos) {
        ContextoTeste t(Registro10(), c.geracao);
        // The element goes into the second slot after a grand total of 3 (records 10, 11 and 90)
        // that matches, so the only finding concerns the element.
        const std::string r90 = ConstrutorRegistro(Registro90({{"99", 3}})).Em(41, c.elemento);
        EXPECT_EQ(Totais(t, {}, r90), std::vector<Achado>{c.esperado}) << c.elemento;
    }
}

// Column 126 declares how many type-90 records the file has, and here there is one. A blank or a
// zero draws a finding on arrival and then a mismatch at the end. 'X' draws only the format
// finding, with no end comparison, and '2' draws only the mismatch.
TEST(ValidaRegistro90, NumberOfType90Records) {
    struct Caso {
        char coluna;
        std::vector<std::string> textos; // on arrival, then at the end
    };
    const std::string formato =
        "Número de Registros Tipo 90 (' ') em formato inválido (veja subitem 5.2.1 do "
        "AnexoVI-RICMS/TV).";
    const auto diverge = [](char c) {
        return std::string("Número de Registros Tipo 90 ('") + c +
               "') diverge da quantidade encontrada no arquivo ('1').";
    };
    const Caso casos[] = {
        {' ', {formato, diverge(' ')}},
        {'0',
         {"Número de Registros Tipo 90 não pode ser zero ('0'), a informação é obrigatória.", diverge('0')}},
        {'X',
         {"Número de Registros Tipo 90 ('X') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."}},
        {'2', {diverge('2')}},
    };
    for (const auto& c : casos) {
        ContextoTeste t(Registro10());
        std::vector<std::string> textos;
        for (const auto& a : Totais(t, {}, Registro90({{"99", 3}}, c.coluna))) {
            EXPECT_EQ(std::make_tuple(a.linha, a.inicio, a.fim), std::make_tuple(3, 126, 126)) << a;
            textos.push_back(a.texto);
        }
        EXPECT_EQ(textos, c.textos) << "'" << c.coluna << "'";
    }
}

TEST(ValidaRegistro90, GrandTotalBelongsToTheLastRecord) {
    ContextoTeste t(Registro10());
    EXPECT_EQ(
        Totais(t, {}, Registro90({{"99", 4}}, '2'), {Registro90({{"50", 0}}, '2')}),
        (std::vector<Achado>{
            {'R', 3, "90", 31, 40,
             "Total Geral de Registros ('9900000004') deve ser informado no ultimo registro tipo 90 (veja "
             "subitem 21.1.4.2 do AnexoVI-RICMS/TV)."},
            {'R', 4, "90", 1, 126,
             "Total Geral de Registros não foi informado (veja subitem 21.1.4.2 do AnexoVI-RICMS/TV)."},
        }));
}

TEST(ValidaRegistro90, GrandTotalThatDiffers) {
    ContextoTeste t(Registro10());
    EXPECT_EQ(
        Totais(t, {R61()}, Registro90({{"61", 1}, {"99", 120}})),
        (std::vector<Achado>{{'R', 4, "90", 43, 50,
                              "Total Geral de Registros ('120') diverge da quantidade encontrada no arquivo "
                              "('4')."}}));
}

TEST(ValidaRegistro90, AnElementAfterTheGrandTotalIsNotDeclared) {
    ContextoTeste t(Registro10());
    // Its count is still compared on arrival (and matches).
    EXPECT_EQ(
        Totais(t, {R61()}, Registro90({{"99", 4}, {"61", 1}})),
        (std::vector<Achado>{
            {'R', 4, "90", 0, 0,
             "Total de Registros Tipo '61' não foi informado (veja subitem 21.1.1 do AnexoVI-RICMS/TV)."},
        }));
}

TEST(ValidaRegistro90, DuplicateTotalsCiteTheFirst) {
    ContextoTeste t(Registro10());
    const std::string duplicidade =
        "Total de Registros Tipo '61' informado em duplicidade (veja linha '5', posição '31' a '40'.";
    EXPECT_EQ(Totais(t, {R61(), R61()}, Registro90({{"61", 2}, {"61", 2}}, '2'),
                     {Registro90({{"61", 2}, {"99", 6}}, '2')}),
              (std::vector<Achado>{
                  {'R', 5, "90", 41, 50, duplicidade},
                  {'R', 6, "90", 31, 40, duplicidade},
              }));
}

TEST(ValidaRegistro90, EndFindingsInTheirOrder) {
    ContextoTeste t(Registro10());
    // Two records that both say "1", the grand total in the first, and a type-61 record never declared.
    const auto achados = Totais(t, {R61()}, Registro90({{"99", 5}}), {Registro90({}, '1')});
    // The end findings come grouped by kind: the type-90 count for each record in line order, then
    // the grand total's placement and its absence, then the undeclared types. The grand total of 5
    // (10, 11, 61 and both type-90 records) matches, so no divergence of it appears.
    const std::vector<std::pair<int, std::string>> esperados = {
        {4, "Número de Registros Tipo 90 ('1') diverge"},
        {5, "Número de Registros Tipo 90 ('1') diverge"},
        {4, "Total Geral de Registros ('9900000005') deve ser informado no ultimo"},
        {5, "Total Geral de Registros não foi informado"},
        {5, "Total de Registros Tipo '61' não foi informado"},
    };
    ASSERT_EQ(achados.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(achados[i].linha, esperados[i].first) << i;
        // rfind from position 0 returns 0 only when the text starts with the expected prefix.
        EXPECT_EQ(achados[i].texto.rfind(esperados[i].second, 0), 0u) << achados[i];
    }
}

} // namespace quivelar
