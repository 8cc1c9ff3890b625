// Records 51 and 53: their field checks, their match with the type-50 invoices and the record-53 totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/documentos_teste.h"
#include "support/execucao_validacao.h"
#include "support/regra_teste.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::AchadoRegra;
using teste::ConstrutorRegistro;
using teste::Ipi51De;
using teste::Nota50Valida;
using teste::RegraTeste;
using teste::ST53De;

// Every format finding of these records ends with this suffix, after the field label and its
// quoted value. For example, "Valor do IPI ('00000000005A0')" is followed by it, and the expected
// texts below are built the same way.
const std::string kFormato = " em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";

// The findings of one record judged on line 3 of a run of `geracao`.
std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra,
                               Geracao geracao = Geracao::G4) {
    // G4 takes RegraTeste's default period. G1 gets its own period strings and code '1'. Every
    // other generation, G3 included, shares the period strings and code '2' written for G2.
    RegraTeste t = geracao == Geracao::G4   ? RegraTeste()
                   : geracao == Geracao::G1 ? RegraTeste(geracao, "20020301", "20020331", '1')
                                            : RegraTeste(geracao, "20031101", "20031130", '2');
    // Only the one rule passed runs, so the findings come from that rule alone and never from the
    // checks of other record types.
    return t.Julga(linha, {regra}).Achados();
}

AchadoRegra R(std::string tipo, int inicio, int fim, std::string texto, std::string documento = "000123") {
    return {'R', 3, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}
AchadoRegra A(std::string tipo, int inicio, int fim, std::string texto, std::string documento = "000123") {
    return {'A', 3, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}

// The findings of the type-51 and type-53 records of a whole file of the default period.
std::vector<AchadoRegra> NoArquivo(const std::vector<std::string>& registros) {
    teste::ExecucaoValidacao e;
    // A failed run marks the test as failed, but the findings gathered are still returned and
    // compared.
    EXPECT_TRUE(e.Valida(teste::ArquivoCom(registros)));
    std::vector<AchadoRegra> achados;
    // Only type-51 and type-53 findings are kept, so findings raised against the type-50 records
    // themselves never enter the comparison.
    for (auto& a : teste::AchadosRegra(e.Criticas()))
        if (a.tipo == "51" || a.tipo == "53") achados.push_back(std::move(a));
    return achados;
}

} // namespace

// Each case edits a copy of a valid type-51 record derived from the valid invoice. It overwrites
// columns from the one given and lists every finding expected.
TEST(ValidaRegistro51, FieldChecks) {
    const ConstrutorRegistro ipi = Ipi51De(Nota50Valida());
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The total at 54-66 depends on the situation at 126. With the default situation, a zero total
    // is an alert and a letter is a rejection. With 'S' or 's', a zero total passes but a blank
    // still fails the format. With 'X', no total finding is reported, even for 'ABC'.
    const Caso casos[] = {
        {"valid", ipi, {}},
        {"zero IPI", ConstrutorRegistro(ipi).Em(67, "0000000000000"), {}},
        {"IPI",
         ConstrutorRegistro(ipi).Em(67, "00000000005A0"),
         {R("51", 67, 79, "Valor do IPI ('00000000005A0')" + kFormato)}},
        {"exempt",
         ConstrutorRegistro(ipi).Em(80, "000000000000 "),
         {R("51", 80, 92, "Valor Isento ou Não-Tributário - IPI ('000000000000 ')" + kFormato)}},
        {"other",
         ConstrutorRegistro(ipi).Em(93, "-000000000001"),
         {R("51", 93, 105, "Valor de Outras - IPI ('-000000000001')" + kFormato)}},
        {"blanks",
         ConstrutorRegistro(ipi).Em(125, "X"),
         {A("51", 106, 125, "As posições de 106 a 125 devem ser preenchidas com brancos.")}},
        {"normal, zero total",
         ConstrutorRegistro(ipi).Em(54, "0000000000000"),
         {A("51", 54, 66, "Valor Total não pode ser zero ('0000000000000'), a informação é obrigatória.")}},
        {"normal, total with a letter",
         ConstrutorRegistro(ipi).Em(54, "O000000010000"),
         {R("51", 54, 66, "Valor Total ('O000000010000')" + kFormato)}},
        {"cancelled, zero total", ConstrutorRegistro(ipi).Em(54, "0000000000000").Em(126, "s"), {}},
        {"cancelled, total with a blank",
         ConstrutorRegistro(ipi).Em(54, " 000000010000").Em(126, "S"),
         {R("51", 54, 66, "Valor Total (' 000000010000')" + kFormato)}},
        {"other situation", ConstrutorRegistro(ipi).Em(54, "ABC").Em(126, "X"), {}},
    };
    // Each case gets a fresh RegraTeste through Julga, so no case sees the findings or data of
    // another; the case name follows any failure.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro51), c.achados) << c.nome;
}

// The same malformed 'Outras' amount at 93-105 passes in G3 and G2 and is rejected only in G1.
TEST(ValidaRegistro51, OlderGenerations) {
    const std::string outras = ConstrutorRegistro(Ipi51De(Nota50Valida())).Em(93, "00000000000A0");
    EXPECT_EQ(Julga(outras, ValidaRegistro51, Geracao::G3), std::vector<AchadoRegra>{});
    EXPECT_EQ(Julga(outras, ValidaRegistro51, Geracao::G2), std::vector<AchadoRegra>{});
    // The oldest layout checks it, and its document number lies in columns 45-50.
    const std::string g1 =
        ConstrutorRegistro(outras).Em(41, "1 ").Em(43, "  ").Em(45, "004567").Em(51, "512");
    // The rewritten columns move the document number to 45-50, so the G1 finding carries '004567'
    // instead of the default document.
    EXPECT_EQ(Julga(g1, ValidaRegistro51, Geracao::G1),
              (std::vector<AchadoRegra>{
                  R("51", 93, 105, "Valor de Outras - IPI ('00000000000A0')" + kFormato, "004567")}));
}

// Follows the same pattern for type 53: one edited copy of the valid record per case, judged alone
// in G4.
TEST(ValidaRegistro53, FieldChecks) {
    const ConstrutorRegistro st = ST53De(Nota50Valida());
    // Closes the quoted value and ends the zero-amount alerts. Unlike kFormato, these messages say
    // the amount cannot be zero before the closing quote.
    const std::string obrigatoria = "') , a informação é obrigatória.";
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // Zero amounts at 57-69 and 70-82 are alerts; malformed ones are rejections. The anticipation
    // code at 97 accepts '1' and rejects '5'. A non-blank character at 126 raises a blanks alert
    // whose finding spans from column 98.
    const Caso casos[] = {
        {"valid", st, {}},
        {"anticipation 1", ConstrutorRegistro(st).Em(97, "1"), {}},
        {"zero ST base",
         ConstrutorRegistro(st).Em(57, "0000000000000"),
         {A("53", 57, 69,
            "Valor Base de Cálculo do ICMS Substituição Tributária não pode ser zero ('0000000000000" +
                obrigatoria)}},
        {"ST base",
         ConstrutorRegistro(st).Em(57, "00000000120,0"),
         {R("53", 57, 69,
            "Valor Base de Cálculo do ICMS Substituição Tributária ('00000000120,0')" + kFormato)}},
        {"zero ICMS retained",
         ConstrutorRegistro(st).Em(70, "0000000000000"),
         {A("53", 70, 82, "Valor de ICMS Retido não pode ser zero ('0000000000000" + obrigatoria)}},
        {"ICMS retained",
         ConstrutorRegistro(st).Em(70, "             "),
         {R("53", 70, 82, "Valor de ICMS Retido ('             ')" + kFormato)}},
        {"expenses",
         ConstrutorRegistro(st).Em(83, "0000000000X00"),
         {R("53", 83, 95, "Valor de Despesas Acessórias ('0000000000X00')" + kFormato)}},
        {"anticipation 5",
         ConstrutorRegistro(st).Em(97, "5"),
         {R("53", 97, 97, "Conteúdo da Antecipação Tributária ('5')" + kFormato)}},
        {"blanks",
         ConstrutorRegistro(st).Em(126, "0"),
         {A("53", 98, 126, "As posições de 97 a 126 devem ser preenchidas com brancos.")}},
        {"CFOP", ConstrutorRegistro(st).Em(52, "51 2"), {R("53", 52, 55, "CFOP ('51 2')" + kFormato)}},
        // No other CFOP result is reported here.
        {"CFOP 5108", ConstrutorRegistro(st).Em(52, "5108"), {}},
    };
    // Each record is judged alone with only ValidaRegistro53, and the case name is streamed on
    // failure.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro53), c.achados) << c.nome;
}

// One record with both a bad anticipation code and a bad CFOP is judged in three layouts, showing
// which checks each layout runs.
TEST(ValidaRegistro53, OlderGenerations) {
    // G2 has no anticipation code and no CFOP check; its blanks start at column 97.
    const std::string linha = ConstrutorRegistro(ST53De(Nota50Valida())).Em(97, "5").Em(52, "51 2");
    // In G2, column 97 belongs to the blank area, so the '5' appears as a blanks alert starting at
    // 97 and the CFOP is not checked.
    EXPECT_EQ(Julga(linha, ValidaRegistro53, Geracao::G2),
              (std::vector<AchadoRegra>{
                  A("53", 97, 126, "As posições de 97 a 126 devem ser preenchidas com brancos.")}));
    // G3 reports both findings, the anticipation finding before the CFOP one.
    EXPECT_EQ(
        Julga(linha, ValidaRegistro53, Geracao::G3),
        (std::vector<AchadoRegra>{R("53", 97, 97, "Conteúdo da Antecipação Tributária ('5')" + kFormato),
                                  R("53", 52, 55, "CFOP ('51 2')" + kFormato)}));
    // The oldest layout: the amounts and the blanks only; its document number lies in columns 48-53.
    const std::string g1 = ConstrutorRegistro(linha).Em(46, "  004567").Em(57, "0000000000000").Em(110, "X");
    // Zeroing the ST base and putting 'X' at 110 gives G1 exactly one amount alert and one blanks
    // alert. The '5' and the CFOP draw nothing, and both findings carry the document read from
    // 48-53.
    EXPECT_EQ(
        Julga(g1, ValidaRegistro53, Geracao::G1),
        (std::vector<AchadoRegra>{
            A("53", 57, 69,
              "Valor Base de Cálculo do ICMS Substituição Tributária não pode ser zero ('0000000000000') "
              ", a informação é obrigatória.",
              "004567"),
            A("53", 98, 126, "As posições de 97 a 126 devem ser preenchidas com brancos.", "004567")}));
}

// The totals live in the RegraTeste's data and grow with every Julga call on the same object. So
// all records below add into one set of sums over a two-month period.
TEST(ValidaRegistro53, TransportAndElectricityCodesAddToTheirFamiliesByMonth) {
    RegraTeste t(Geracao::G4, "20261001", "20261130");
    // Builds a type-53 record with the given CFOP at 52-55 and date at 31-38. The date's year and
    // month become the month key, written as year times 100 plus month.
    const auto st = [](std::string_view cfop, std::string_view data) {
        return ConstrutorRegistro(ST53De(Nota50Valida())).Em(52, cfop).Em(31, data);
    };
    // ICMS retained 3,40 and ST base 120,00 each.
    for (const auto& [cfop, data] : std::vector<std::pair<std::string, std::string>>{
             {"1353", "20261110"},
             {"6206", "20261110"},
             {"5102", "20261110"},
             {"2206", "20261010"},
             {"3351", "20261110"},
             {"1359", "20261110"}}) // 1359 is no valid code: it adds all the same
        t.Julga(st(cfop, data), {ValidaRegistro53});
    // Situation and the CFOP's validity do not matter; a CFOP that is not all digits adds nothing.
    t.Julga(st("6352", "20261110").Em(96, "S"), {ValidaRegistro53});
    t.Julga(st("13 3", "20261110"), {ValidaRegistro53});

    // Every record retains 3,40, so each expected sum is a count of records times 3,40: 6.8 means
    // two records in that family and month, 3.4 means one, and 0 means none.
    const TotaisST53& totais = t.dados.totais_st53;
    // Reads the retained ICMS of one family in one month. The ST base is kept under the same keys,
    // as the E1 base of 240 shows: two records of 120.
    const auto retido = [&](FamiliaST f, int mes) { return totais.Valores(f, mes).icms_retido; };
    EXPECT_DOUBLE_EQ(retido(FamiliaST::E1, 202611), 6.8);
    EXPECT_DOUBLE_EQ(totais.Valores(FamiliaST::E1, 202611).base_st, 240);
    // The 2206 record is the only one dated in the earlier month, so E2 is empty in the later
    // month and holds one record's 3.4 in the earlier.
    EXPECT_DOUBLE_EQ(retido(FamiliaST::E2, 202611), 0);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::E2, 202610), 3.4);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::E3, 202611), 3.4);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::EST, 202611), 6.8);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::EST, 202610), 3.4);
    // S1 stays at 0 in the later month even though 5102 was judged there.
    EXPECT_DOUBLE_EQ(retido(FamiliaST::S1, 202611), 0);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::S2, 202611), 6.8);
    EXPECT_DOUBLE_EQ(retido(FamiliaST::SST, 202611), 6.8);
}

// A type-51 or type-53 record must find a type-50 invoice that agrees in its key fields.
// Otherwise, the finding names the field that differs, quoting the record's value and then the
// invoice's line and value.
TEST(ConfereRegistro51E53, MatchWithTheInvoice) {
    const std::string nota = Nota50Valida();
    const auto diverge = [](std::string campo, std::string valor, int linha, std::string valor_nota) {
        return campo + " ('" + valor +
               "') diverge da informada no Registro Tipo 50 linha=" + std::to_string(linha) + " ('" +
               valor_nota + "').";
    };
    struct Caso {
        const char* nome;
        std::vector<std::string> registros;
        std::vector<AchadoRegra> achados;
    };
    // Works like R, but takes the line as a parameter, because the checked record's line depends
    // on how many records precede it.
    const auto r = [](int linha, std::string tipo, int inicio, int fim, std::string texto,
                      std::string documento = "000123") {
        return AchadoRegra{'R', linha, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
    };
    const Caso casos[] = {
        {"the same invoice", {nota, Ipi51De(nota), ST53De(nota)}, {}},
        {"case does not matter",
         {ConstrutorRegistro(nota).Em(17, "isento        ").Em(126, "n"),
          Ipi51De(ConstrutorRegistro(nota).Em(17, "ISENTO        "))},
         {}},
        {"a cancelled invoice",
         {ConstrutorRegistro(nota).Em(126, "S"), Ipi51De(nota)},
         {r(4, "51", 126, 126, diverge("Situação", "N", 3, "S"))}},
        {"another date",
         {nota, Ipi51De(ConstrutorRegistro(nota).Em(31, "20261111"))},
         {r(4, "51", 31, 38, diverge("Data", "20261111", 3, "20261110"))}},
        {"another model",
         {ConstrutorRegistro(nota).Em(41, "55"), ST53De(nota)},
         {r(4, "53", 41, 42, diverge("Modelo", "01", 3, "55"))}},
        // The first invoice of the key went as far as the UF, the second not past the IE: the UF finding,
        // shown against the last invoice of the key.
        {"the furthest field, against the last invoice",
         {ConstrutorRegistro(nota).Em(39, "SP"), ConstrutorRegistro(nota).Em(17, "ISENTO        "),
          ST53De(nota)},
         {r(5, "53", 39, 40, diverge("UF", "TV", 4, "TV"))}},
        {"the situation of the first invoice that agrees in everything else",
         {ConstrutorRegistro(nota).Em(17, "ISENTO        "), ConstrutorRegistro(nota).Em(126, "S"),
          ST53De(nota)},
         {r(5, "53", 96, 96, diverge("Situação", "N", 4, "S"))}},
        // Whatever else differs, a record of no invoice gets one finding.
        {"no invoice of the key",
         {nota,
          ST53De(ConstrutorRegistro(nota).Em(46, "000124").Em(17, "ISENTO        ").Em(31, "20261111"))},
         {r(4, "53", 3, 56,
            "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 10.",
            "000124")}},
        {"no type-50 record at all",
         {Ipi51De(nota)},
         {r(3, "51", 3, 53,
            "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 09.")}},
    };
    // Each case validates its own file, so invoices of one case never match records of another.
    for (const auto& c : casos)
        EXPECT_EQ(NoArquivo(c.registros), c.achados) << c.nome;
}

} // namespace quivelar
