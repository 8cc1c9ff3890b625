// Record 61: its field checks by generation and what it adds to the CFOP list and totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "support/regra_teste.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::AchadoRegra;
using teste::ConstrutorRegistro;
using teste::RegraTeste;

// Suffix of the format findings for Modelo, Número de Ordem and Valor Total, which cite subitem
// 5.2.1 alone; kFormatoValor serves the amount and rate fields from column 71 on, which also cite
// 5.3.1.
const std::string kFormato = "em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV).";
const std::string kFormatoValor = "em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";

// Builds a type-61 record with no findings in the default generation, so each case below changes
// one field and expects only that field's finding. Amounts carry two implied decimals:
// 0000000012345 is 123.45, the Base is 100.00, the 12-digit ICMS is 17.00, the exempt part is
// 23.45 and the rate 1700 is 17.00%. The default date 20261110 lies inside the period 20261101 to
// 20261130 that the findings below quote from record 10.
ConstrutorRegistro Resumo61(std::string_view data = "20261110") {
    return ConstrutorRegistro("61")
        .Em(31, data)
        .Em(39, "02")
        .Em(41, "D  ")
        .Em(44, "01")
        .Em(46, "000001")
        .Em(52, "000080")
        .Em(58, "0000000012345")
        .Em(71, "0000000010000")
        .Em(84, "000000001700")
        .Em(96, "0000000002345")
        .Em(109, "0000000000000")
        .Em(122, "1700");
}

AchadoRegra R(int inicio, int fim, std::string texto) {
    return {'R', 3, "61", inicio, fim, "", std::move(texto)};
}
AchadoRegra A(int inicio, int fim, std::string texto) {
    return {'A', 3, "61", inicio, fim, "", std::move(texto)};
}

// Runs ValidaRegistro61 alone on one line and returns only its findings. G1 gets the November 2026
// period spelled out with '1' as the last argument; every other generation takes RegraTeste's
// defaults.
std::vector<AchadoRegra> Julga(const std::string& linha, Geracao geracao = Geracao::G4) {
    if (geracao == Geracao::G1)
        return RegraTeste(geracao, "20261101", "20261130", '1').Julga(linha, {ValidaRegistro61}).Achados();
    return RegraTeste(geracao).Julga(linha, {ValidaRegistro61}).Achados();
}

} // namespace

// Each case alters one field of Resumo61 and lists every finding expected. Several cases mark a
// boundary: series '1  ' warns under model 02 but passes under model 04; a lowercase series passes
// while one starting with a blank is rejected; equal initial and final numbers (80 and 80) pass
// while a final below the initial warns; and a Valor Total of 10,000,000.00 warns while
// 9,999,999.99 does not.
TEST(ValidaRegistro61, Fields) {
    const std::string periodo = "') informada no registro tipo 10.";
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {Resumo61(), {}},
        {Resumo61().Em(3, "1"), {A(3, 16, "As posições de 3 a 16 devem ser preenchidas com brancos.")}},
        {Resumo61().Em(30, "1"), {A(17, 30, "As posições de 17 a 30 devem ser preenchidas com brancos.")}},
        {Resumo61("20261201"),
         {R(31, 38, "Data de Emissão ('20261201 ') maior que a Data Final ('20261130" + periodo)}},
        {Resumo61("20261031"),
         {R(31, 38, "Data de Emissão ('20261031 ') menor que a Data Inicial ('20261101" + periodo)}},
        {Resumo61("2026111 "),
         {R(31, 38, "Data de Emissão ('2026111  ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {Resumo61().Em(39, "04").Em(41, "1  "), {}},
        {Resumo61().Em(39, "16"), {}},
        {Resumo61().Em(39, "07"),
         {R(39, 40,
            "Modelo ('07') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV).")}},
        {Resumo61().Em(39, "00"),
         {R(39, 40, "Modelo não pode ser zero ('00'), a informação é obrigatória.")}},
        {Resumo61().Em(39, "0A"), {R(39, 40, "Modelo ('0A') " + kFormato)}},
        {Resumo61().Em(41, "1  "), {A(41, 43, "Série ('1  ') inválida para o Modelo 02.")}},
        {Resumo61().Em(41, " D "),
         {R(41, 43, "Série inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {Resumo61().Em(41, "d  "), {}},
        {Resumo61().Em(44, " 1"),
         {R(44, 45, "Subsérie inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {Resumo61().Em(46, "000000"),
         {R(46, 51, "Número Inicial de Ordem não pode ser zero ('000000'), a informação é obrigatória.")}},
        {Resumo61().Em(46, "00001A"), {R(46, 51, "Número Inicial de Ordem ('00001A') " + kFormato)}},
        {Resumo61().Em(52, "000000"),
         {R(52, 57, "Número Final de Ordem não pode ser zero ('000000'), a informação é obrigatória.")}},
        {Resumo61().Em(52, "00008O"), {R(52, 57, "Número Final de Ordem ('00008O') " + kFormato)}},
        {Resumo61().Em(46, "000010").Em(52, "000005"),
         {A(52, 57, "Número Final de Ordem ('000005') menor que o Número Inicial de Ordem ('000010').")}},
        {Resumo61().Em(46, "000080"), {}},
        {Resumo61().Em(58, "0000000000000"),
         {R(58, 70, "Valor Total não pode ser zero ('0000000000000') , a informação é obrigatória.")}},
        {Resumo61().Em(58, "00000000123,4"), {R(58, 70, "Valor Total ('00000000123,4') " + kFormato)}},
        // 10,000,000.00 and 9,999,999.99.
        {Resumo61().Em(58, "0001000000000"),
         {A(58, 70, "Valor Total muito alto ('0001000000000'), verifique se a informação está correta.")}},
        {Resumo61().Em(58, "0000999999999"), {}},
        {Resumo61().Em(71, "000000001000 "),
         {R(71, 83, "Base de Cálculo ICMS ('000000001000 ') " + kFormatoValor)}},
        {Resumo61().Em(84, "00000000170X"), {R(84, 95, "Valor do ICMS ('00000000170X') " + kFormatoValor)}},
        {Resumo61().Em(96, "-000000002345"),
         {R(96, 108, "Valor Isenta ou Não-Tributadas ('-000000002345') " + kFormatoValor)}},
        {Resumo61().Em(109, "             "),
         {R(109, 121, "Valor de Outras ('             ') " + kFormatoValor)}},
        {Resumo61().Em(122, "17,0"), {R(122, 125, "Alíquota ('17,0') " + kFormatoValor)}},
        {Resumo61().Em(126, "X"), {A(126, 126, "A posição 126 deve ser preenchida com branco.")}},
    };
    // Streaming the first 70 characters shows the fields up to the end of Valor Total when a case
    // fails.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha), c.achados) << c.linha.Texto().substr(0, 70);
}

// The rate holds hundredths of a percent, so 0100 is 1% and 2700 is 27%. Zero passes, 0001 to 0099
// fall below 1%, and 2701 and up exceed 27%; the bounds 0100 and 2700 themselves are accepted.
TEST(ValidaRegistro61, Rates) {
    const std::string menor = "') menor que 1% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).";
    const std::string maior = "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).";
    struct Caso {
        std::string aliquota, texto; // empty texto: accepted
    };
    const Caso casos[] = {
        {"0000", ""}, {"0001", menor}, {"0050", menor}, {"0099", menor},
        {"0100", ""}, {"2700", ""},    {"2701", maior}, {"9999", maior},
    };
    for (const auto& c : casos) {
        // Only the rate changes from a record with no findings, so the sole finding, if any, is
        // the one at columns 122 to 125.
        const auto achados = Julga(Resumo61().Em(122, c.aliquota));
        if (c.texto.empty())
            EXPECT_EQ(achados, std::vector<AchadoRegra>{}) << c.aliquota;
        else
            EXPECT_EQ(achados, std::vector<AchadoRegra>{R(122, 125, "Alíquota ('" + c.aliquota + c.texto)})
                << c.aliquota;
    }
}

// Under G1 the model list differs (07 and 21 pass, 01 is rejected), a series or subseries starting
// with a blank cites subitem 5.2.2 instead of 11.1.9, and a Valor Total of 10,000,000.00 draws no
// warning.
TEST(ValidaRegistro61, TheOldestLayout) {
    const std::string branco = "inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).";
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {Resumo61().Em(39, "07"), {}},
        {Resumo61().Em(39, "21"), {}},
        {Resumo61().Em(39, "01"),
         {R(39, 40,
            "Modelo ('01') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV).")}},
        {Resumo61().Em(41, " D "), {R(41, 43, "Série " + branco)}},
        {Resumo61().Em(44, " 1"), {R(44, 45, "Subsérie " + branco)}},
        // No warning of a high Valor Total.
        {Resumo61().Em(58, "0001000000000"), {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, Geracao::G1), c.achados) << c.linha.Texto().substr(0, 70);
}

TEST(ValidaRegistro61, TheCfopListAndTotals) {
    // Copies the CFOP codes in the order the rule added them, so the test checks order as well as
    // content.
    const auto lista = [](const DadosValidacao& dados) {
        std::vector<std::string> codigos;
        for (int i = 0; i < dados.lista_cfop.Quantidade(); ++i)
            codigos.emplace_back(dados.lista_cfop.Codigo(i));
        return codigos;
    };
    const std::string zero = "0000000000000";
    // Runs the rule over a whole file, leaving the CFOP list and totals in e.dados for the checks
    // below.
    teste::ExecucaoValidacao e;
    // In these expectations a record with a zero Base de Cálculo lands under 5405 and the others
    // under 5102. The first record names 5405, the next two name 5102 and the fourth is dropped.
    // The fifth would name 5405 again, which the list already holds, so the list keeps two codes.
    ASSERT_TRUE(e.Valida(teste::ArquivoCom({
        Resumo61("20261105").Em(71, zero).Em(84, "000000000000"),
        Resumo61("20261110"),
        Resumo61("20261120").Em(44, "02"),
        // An ICMS value that is not all digits: neither list nor totals.
        Resumo61("20261121").Em(44, "04").Em(84, "00000000170X"),
        // Out of the period: the list only.
        Resumo61("20261201").Em(44, "03").Em(71, zero),
    })));
    EXPECT_EQ(lista(e.dados), (std::vector<std::string>{"5405", "5102"}));
    const TotaisCFOP& totais = e.dados.totais_cfop;
    // The first index reads as the record count and 2, 3 and 4 as the sums of Valor Total, Base
    // and ICMS: the first record alone gives 1, 123.45, 0 and 0.
    EXPECT_EQ(totais.Valor(1, 2, 5405), 1);
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5405), 123.45);
    EXPECT_DOUBLE_EQ(totais.Valor(3, 2, 5405), 0);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 2, 5405), 0);
    // Records two and three, both in month 202611: 2 records, 2 × 123.45 = 246.9, 2 × 100 = 200
    // and 2 × 17 = 34.
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 202611), 2);
    EXPECT_DOUBLE_EQ(totais.ValorMes(2, 2, 5102, 202611), 246.9);
    EXPECT_DOUBLE_EQ(totais.ValorMes(3, 2, 5102, 202611), 200);
    EXPECT_DOUBLE_EQ(totais.ValorMes(4, 2, 5102, 202611), 34);
    // Every record of the period again under 5949, which the list does not name.
    EXPECT_EQ(totais.ValorMes(1, 2, 5949, 202611), 3);
    // The three records of the period that were totalled: 3 × 123.45 = 370.35, and ICMS 0 + 17 +
    // 17 = 34.
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5949), 370.35);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 2, 5949), 34);
    // Nothing is totalled with 1 as the second index.
    EXPECT_EQ(totais.Valor(1, 1, 5102), 0);

    // A record out of the period still names its code.
    RegraTeste fora;
    // The totals span November 2026 alone, so the December record leaves them with no codes used
    // while the list still gains 5405.
    fora.dados.totais_cfop.Aloca(202611, 202611);
    fora.Julga(Resumo61("20261201").Em(71, zero), {ValidaRegistro61});
    EXPECT_EQ(lista(fora.dados), std::vector<std::string>{"5405"});
    EXPECT_EQ(fora.dados.totais_cfop.CodigosUsados(), 0);

    // The oldest layout adds nothing.
    RegraTeste g1(Geracao::G1, "20261101", "20261130", '1');
    g1.dados.totais_cfop.Aloca(202611, 202611);
    // Resumo61's date 20261110 lies inside this period, so the empty list and totals come from the
    // G1 layout and not from the date.
    g1.Julga(Resumo61(), {ValidaRegistro61});
    EXPECT_EQ(g1.dados.lista_cfop.Quantidade(), 0);
    EXPECT_EQ(g1.dados.totais_cfop.CodigosUsados(), 0);
}

} // namespace quivelar
