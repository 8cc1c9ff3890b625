// The cash-register records 60M, 60A and 60R: their field checks by generation, the matches of a day's
// master record with its analytic records both ways and of a monthly summary with its product, the CFOP list
// and the warning of a file without monthly summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252.h"
#include "support/documentos_teste.h"
#include "support/execucao_validacao.h"
#include "support/regra_teste.h"
#include "validation/framework/duplicados.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::AchadoRegra;
using teste::ConstrutorRegistro;
using teste::RegraTeste;

const std::string kSerie = "BE0123456789        ";
const std::string kPrefixoM = "(SubTipo 'M' - NumFabr '" + kSerie + "') ";
const std::string kPrefixoA = "(SubTipo 'A' - NumFabr '" + kSerie + "') ";
const std::string kPrefixoR = "(SubTipo 'R' - produto 'P1            ') ";
const std::string kFormato = "em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV).";
const std::string kFormatoValor = "em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
const std::string kIniciaInvalido = "inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):";
const std::string kSem60A = "Registro 60M sem 60A correspondente";
const std::string kSem60M =
    "Não foi encontrado Registro Tipo 60 Mestre com informações iguais as informadas nos campos 02 e 03.";
const std::string kSem60R =
    "Registros 60M/60A sem o Registro 60R. Consulte o item 16., da Tabela I, do Anexo VI do RICMS/TV.";

// Builds a valid 60M line for the default period, which the cases show runs from 20261101 to
// 20261130. The start counter (000100) differs from the end counter (000150), and the gross sale
// at 58 is nonzero. So the day has movement and needs a matching 60A record, as the
// DaysWithoutMovement and matching tests show. Each case changes one field through Em at its
// starting position.
ConstrutorRegistro Mestre(std::string_view data = "20261110") {
    return ConstrutorRegistro("60")
        .Em(3, "M")
        .Em(4, data)
        .Em(12, kSerie)
        .Em(32, "001")
        .Em(35, "2D")
        .Em(37, "000100")
        .Em(43, "000150")
        .Em(49, "000010")
        .Em(55, "001")
        .Em(58, "0000000000012345")
        .Em(74, "0000000001234567");
}

// Builds a 60A line with the same date and serial as Mestre(), so the two match. Tax situation
// 1700 is at 32 and the accumulated value 000000012345 at 36.
ConstrutorRegistro Analitico(std::string_view data = "20261110") {
    return ConstrutorRegistro("60")
        .Em(3, "A")
        .Em(4, data)
        .Em(12, kSerie)
        .Em(32, "1700")
        .Em(36, "000000012345");
}

// Builds a 60R monthly summary for 11/2026, written MMYYYY at position 4. Product P1 matches
// teste::Produto75Valido: the AMonthlySummaryNeedsItsProduct test shows that P2 does not. Value
// and ICMS base are both 12345, read as 123.45 in the G2 totals. A nonzero base with 1700 puts
// CFOP 5102 in the list.
ConstrutorRegistro Resumo(std::string_view produto = "P1") {
    return ConstrutorRegistro("60")
        .Em(3, "R")
        .Em(4, "112026")
        .Em(10, produto)
        .Em(24, "0000000001000")
        .Em(37, "0000000000012345")
        .Em(53, "0000000000012345")
        .Em(69, "1700");
}

// A finding as the critique log keeps it: its text cut to 150 characters, without trailing blanks.
AchadoRegra Achado(char status, int inicio, int fim, const std::string& texto, std::string documento,
                   int linha) {
    // The text goes to CP1252 before the cut, so the 150 limit counts single-byte accented
    // characters as the log does. It goes back to UTF-8 only for the comparison. The record type
    // is always "60"; file-level warnings are built by hand with type "00".
    return {status,
            linha,
            "60",
            inicio,
            fim,
            std::move(documento),
            Cp1252ParaUtf8(SemBrancosFinais(Utf8ParaCp1252(texto).substr(0, 150)))};
}
AchadoRegra R(int inicio, int fim, const std::string& texto, std::string documento = "", int linha = 3) {
    return Achado('R', inicio, fim, texto, std::move(documento), linha);
}
AchadoRegra A(int inicio, int fim, const std::string& texto, std::string documento = "", int linha = 3) {
    return Achado('A', inicio, fim, texto, std::move(documento), linha);
}

// Runs one rule on a fresh RegraTeste with the default generation and period, and returns only its
// findings.
std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra) {
    return RegraTeste().Julga(linha, {regra}).Achados();
}

// The findings of a whole file of the default period (types 60 and 00 only), with the lines of the file
// from line 3.
std::vector<AchadoRegra> Arquivo(const std::vector<std::string>& registros) {
    // Validation itself must succeed. Findings of other types, such as those on the header or
    // type-75 lines, are dropped. Only type 60 and the file-level 00 warnings are compared.
    teste::ExecucaoValidacao e;
    EXPECT_TRUE(e.Valida(teste::ArquivoCom(registros)));
    std::vector<AchadoRegra> achados;
    for (auto& a : teste::AchadosRegra(e.Criticas()))
        if (a.tipo == "60" || a.tipo == "00") achados.push_back(std::move(a));
    return achados;
}

} // namespace

TEST(Registros60, AValidDayAndMonthGetNothing) {
    // A second analytic record with situation "F   " is also accepted. Resumo() and the valid
    // product keep the file free of the missing-60R warning and the product mismatch.
    EXPECT_EQ(
        Arquivo({Mestre(), Analitico(), Analitico().Em(32, "F   "), Resumo(), teste::Produto75Valido()}),
        std::vector<AchadoRegra>{});
}

TEST(ValidaRegistro60M, Fields) {
    // Tail shared by the two period messages. The date is quoted with a trailing blank ('20261201
    // '), and the period bound without one.
    const std::string periodo = "') informada no registro tipo 10.";
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // Each case breaks one field of a valid master and expects exactly the findings listed. The
    // model cases accept "02", "33", lowercase "2d" and "AB" but reject "34". A leading blank
    // gives the "inicia com" message, and two blanks give the "não informado" one.
    const Caso casos[] = {
        {Mestre("20261201"),
         {R(4, 11, kPrefixoM + "Data de Emissão ('20261201 ') maior que a Data Final ('20261130" + periodo)}},
        {Mestre("20261031"),
         {R(4, 11,
            kPrefixoM + "Data de Emissão ('20261031 ') menor que a Data Inicial ('20261101" + periodo)}},
        {Mestre("20261131"),
         {R(4, 11,
            kPrefixoM + "Data de Emissão ('20261131 ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {Mestre().Em(12, " BE012345678"),
         {R(12, 31,
            "(SubTipo 'M' - NumFabr ' BE012345678        ') Numero de Série de Fabricação " +
                kIniciaInvalido)}},
        {Mestre().Em(12, std::string(20, ' ')),
         {R(12, 31,
            "(SubTipo 'M' - NumFabr '" + std::string(20, ' ') +
                "') Numero de Série de Fabricação não informado, a informação é obrigatória.")}},
        {Mestre().Em(32, "000"),
         {R(32, 34,
            kPrefixoM +
                "Número da Máquina não pode ser zero ('000') - CAMPO 5 , a informação é obrigatória.")}},
        {Mestre().Em(32, "0A1"), {R(32, 34, kPrefixoM + "Número da Máquina ('0A1') " + kFormato)}},
        {Mestre().Em(35, "02"), {}},
        {Mestre().Em(35, "33"), {}},
        {Mestre().Em(35, "2d"), {}},
        {Mestre().Em(35, "AB"), {}},
        {Mestre().Em(35, "34"),
         {R(35, 36,
            kPrefixoM + "Modelo do Documento Fiscal ('34') inválido para este tipo de registro (veja subitem "
                        "16.2.1.5 do AnexoVI-RICMS/TV).")}},
        {Mestre().Em(35, " 2"), {R(35, 36, kPrefixoM + "Modelo do Documento Fiscal " + kIniciaInvalido)}},
        {Mestre().Em(35, "  "),
         {R(35, 36, kPrefixoM + "Modelo do Documento Fiscal não informado, a informação é obrigatória.")}},
        {Mestre().Em(37, "00010A"),
         {R(37, 42, kPrefixoM + "Numero do Contador de Ordem do Inicio do Dia ('00010A') " + kFormato)}},
        {Mestre().Em(43, " 00150"),
         {R(43, 48, kPrefixoM + "Numero do Contador de Ordem do Final do Dia (' 00150') " + kFormato)}},
        {Mestre().Em(49, "0000-1"),
         {R(49, 54, kPrefixoM + "Numero do Contador de Redução Z ('0000-1') " + kFormato)}},
        {Mestre().Em(55, "O01"),
         {R(55, 57, kPrefixoM + "Contador de Reinício de Operação('O01') " + kFormato)}},
        {Mestre().Em(74, "000000000123456,"),
         {R(74, 89,
            kPrefixoM + "Valor do Totalizador Geral do equipamento ('000000000123456,') " + kFormato)}},
        {Mestre().Em(126, "X"),
         {A(90, 126, kPrefixoM + "As posições de 90 a 126 devem ser preenchidas com brancos.")}},
    };
    // The first 90 characters name the failing case: the fields up to the grand total, without the
    // blank tail.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro60M), c.achados) << c.linha.Texto().substr(0, 90);
}

TEST(ValidaRegistro60M, AVendaBrutaNotAllDigitsEndsTheRecordWithAMessage) {
    // A letter at position 15 of the gross sale, which covers positions 58 to 73.
    const std::string venda = "00000000000123A5";
    const auto mensagem =
        std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                 "   Registro tipo 60M campo Venda Bruta (posição 58 a 73): ",
                                 "   - a informação ('" + venda + "') é inválida.",
                                 "   - o campo deve conter um Valor Venda Bruta válido."};
    const AchadoRegra formato = R(58, 73, kPrefixoM + "Valor da Venda Bruta ('" + venda + "') " + kFormato);
    RegraTeste t;
    // The blanks would be warned if the checks went on.
    t.Julga(Mestre().Em(58, venda).Em(126, "X"), {ValidaRegistro60M});
    // An invalid gross sale does not mark the day as having no movement, since the counters still
    // differ.
    EXPECT_FALSE(t.ctx.dia_sem_movimento);
    EXPECT_EQ(t.Achados(), std::vector<AchadoRegra>{formato});
    // Besides the finding, exactly one "Atenção" dialog tells the user that validation was
    // cancelled and quotes the field and its positions.
    ASSERT_EQ(t.interacao.mensagens.size(), 1u);
    EXPECT_EQ(t.interacao.mensagens[0].titulo, "Atenção");
    EXPECT_EQ(t.interacao.mensagens[0].linhas, mensagem);

    // The second generation goes on to the blanks.
    RegraTeste g2(Geracao::G2, "20031101", "20031130", '2');
    g2.Julga(Mestre("20031110").Em(58, venda).Em(126, "X"), {ValidaRegistro60M});
    EXPECT_EQ(
        g2.Achados(),
        (std::vector<AchadoRegra>{
            formato, A(90, 126, kPrefixoM + "As posições de 90 a 126 devem ser preenchidas com brancos.")}));
    EXPECT_EQ(g2.interacao.mensagens.size(), 1u);
}

TEST(ValidaRegistro60M, DaysWithoutMovement) {
    struct Caso {
        ConstrutorRegistro linha;
        bool sem_movimento;
    };
    // A day has no movement when the end counter equals the start counter (000100 both) or the
    // gross sale is all zeros. With equal counters the day is without movement even when the gross
    // sale is malformed.
    const Caso casos[] = {
        {Mestre(), false},
        {Mestre().Em(43, "000100"), true},
        {Mestre().Em(58, "0000000000000000"), true},
        {Mestre().Em(43, "000100").Em(58, "0000000000000A00"), true},
    };
    for (const auto& c : casos) {
        RegraTeste t;
        t.Julga(c.linha, {ValidaRegistro60M});
        // substr(36, 37) shows positions 37 to 73: the three counters, the restart counter and the
        // gross sale.
        EXPECT_EQ(t.ctx.dia_sem_movimento, c.sem_movimento) << c.linha.Texto().substr(36, 37);
        // Every master read sets this flag, with or without movement. The file-level missing-60R
        // warning is built on it.
        EXPECT_TRUE(t.ctx.existe_60m_ou_a);
    }
}

TEST(ValidaRegistro60A, Fields) {
    // Shared tail of the tax-situation message for 60A and 60R, citing subitem 16.3.1.4.
    const std::string invalido = "') inválido (veja subitem 16.3.1.4 do AnexoVI-RICMS/TV).";
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The accepted codes include CANC in either case, DESC, "ISS ", "N   " and even "ABCD". "12AB"
    // and "CAN " are rejected. A zero value gets the "não pode ser zero" message rather than a
    // format one.
    const Caso casos[] = {
        {Analitico(), {}},
        {Analitico().Em(32, "CANC"), {}},
        {Analitico().Em(32, "canc"), {}},
        {Analitico().Em(32, "DESC"), {}},
        {Analitico().Em(32, "ISS "), {}},
        {Analitico().Em(32, "N   "), {}},
        {Analitico().Em(32, "ABCD"), {}},
        {Analitico().Em(32, "12AB"),
         {R(32, 35, kPrefixoA + "Situação Tributária/Alíquota ('12AB" + invalido)}},
        {Analitico().Em(32, "CAN "),
         {R(32, 35, kPrefixoA + "Situação Tributária/Alíquota ('CAN " + invalido)}},
        {Analitico().Em(32, " 17 "),
         {R(32, 35, kPrefixoA + "Situação Tributária/Alíquota " + kIniciaInvalido)}},
        {Analitico().Em(32, "    "),
         {R(32, 35, kPrefixoA + "Situação Tributária/Alíquota não informado, a informação é obrigatória.")}},
        {Analitico().Em(36, "000000000000"),
         {R(36, 47,
            kPrefixoA + "Valor Acumulado não pode ser zero ('000000000000') , a informação é obrigatória.")}},
        {Analitico().Em(36, "00000001234 "),
         {R(36, 47, kPrefixoA + "Valor Acumulado ('00000001234 ') " + kFormato)}},
        {Analitico().Em(126, "0"),
         {A(48, 126, kPrefixoA + "As posições de 48 a 126 devem ser preenchidas com brancos.")}},
        // Its date and serial number are judged by the match with its 60M record only.
        {Analitico("2026113X").Em(12, " "), {}},
    };
    // Positions 1 to 48 cover every judged field up to the end of the accumulated value.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro60A), c.achados) << c.linha.Texto().substr(0, 48);
}

TEST(ValidaRegistro60R, Fields) {
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // Each 60R case breaks one field. The month "13" is invalid, and a month after the period's
    // end month is reported against the Data Final of the type-10 record.
    const Caso casos[] = {
        {Resumo(), {}},
        {Resumo().Em(4, "132026"),
         {R(4, 9,
            kPrefixoR +
                "Mês e Ano de Emissão ('132026 ') inválida (veja subitem 16.4.1.4 do AnexoVI-RICMS/TV).")}},
        {Resumo().Em(4, "122026"),
         {R(4, 9,
            kPrefixoR +
                "Mês e Ano de Emissão ('122026 ') maior que o da Data Final ('20261130') informada no "
                "registro tipo 10.")}},
        {Resumo(" P1"),
         {R(10, 23,
            "(SubTipo 'R' - produto ' P1           ') Código do Produto ou Serviço " + kIniciaInvalido)}},
        // A blank code is left to the match with the type-75 records.
        {Resumo("  "), {}},
        {Resumo().Em(24, "000000000100X"),
         {R(24, 36, kPrefixoR + "Quantidade ('000000000100X') " + kFormatoValor)}},
        {Resumo().Em(37, "000000000001234 "),
         {R(37, 52, kPrefixoR + "Valor do Produto ou Serviço ('000000000001234 ') " + kFormatoValor)}},
        {Resumo().Em(53, "-000000000012345"),
         {R(53, 68, kPrefixoR + "Base de Cálculo do ICMS ('-000000000012345') " + kFormatoValor)}},
        {Resumo().Em(69, "12AB"),
         {R(69, 72,
            kPrefixoR + "Situação Tributária/Alíquota ('12AB') inválido (veja subitem 16.3.1.4 do "
                        "AnexoVI-RICMS/TV).")}},
        // No blank between the value and the tail.
        {Resumo().Em(69, " 17 "),
         {R(69, 72, kPrefixoR + "Situação Tributária/Alíquota (' 17 ')" + kIniciaInvalido)}},
        {Resumo().Em(69, "    "),
         {R(69, 72, kPrefixoR + "Situação Tributária/Alíquota não informado, a informação é obrigatória.")}},
        {Resumo().Em(69, "F   "), {}},
        {Resumo().Em(126, "X"),
         {A(73, 126, kPrefixoR + "As posições de 73 a 126 devem ser preenchidas com brancos.")}},
    };
    for (const auto& c : casos) {
        RegraTeste t;
        t.Le(Mestre());
        t.Julga(c.linha, {ValidaRegistro60R});
        auto achados = c.achados;
        for (auto& a : achados)
            a.linha = 4; // after its master record
        EXPECT_EQ(t.Achados(), achados) << c.linha.Texto().substr(0, 73);
    }
}

TEST(ValidaRegistro60R, AMonthBeforeAPeriodThatStartsAfterItsFirstDay) {
    // Period 10 to 28 February 2005 with a master of the 15th. The month 02/2005 starts on the
    // 1st, before the start of the 10th, so its month/year is reported as earlier than the Data
    // Inicial.
    RegraTeste t(Geracao::G4, "20050210", "20050228");
    t.Le(Mestre("20050215"));
    t.Julga(Resumo().Em(4, "022005"), {ValidaRegistro60R});
    EXPECT_EQ(t.Achados(),
              (std::vector<AchadoRegra>{R(4, 9,
                                          kPrefixoR + "Mês e Ano de Emissão ('022005 ') menor que o da Data "
                                                      "Inicial ('20050210') informada no registro tipo 10.",
                                          "", 4)}));
}

TEST(ValidaRegistro60R, TheDateOfTheLastMasterRecord) {
    // None read yet: no date.
    RegraTeste sem_mestre;
    sem_mestre.Julga(Resumo(), {ValidaRegistro60R});
    EXPECT_EQ(
        sem_mestre.Achados(),
        (std::vector<AchadoRegra>{
            R(4, 11, "Data de Emissão ('         ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}));
    RegraTeste fora;
    fora.Le(Mestre("20261201"));
    fora.Julga(Resumo(), {ValidaRegistro60R});
    EXPECT_EQ(fora.Achados(),
              (std::vector<AchadoRegra>{R(4, 11,
                                          "Data de Emissão ('20261201 ') maior que a Data Final "
                                          "('20261130') informada no registro tipo 10.",
                                          "", 4)}));
    // G3 does not judge it.
    RegraTeste g3(Geracao::G3, "20041101", "20041130");
    // In G3 the summary passes with no master read, so the last-master date is not judged there.
    g3.Julga(Resumo().Em(4, "112004"), {ValidaRegistro60R});
    EXPECT_EQ(g3.Achados(), std::vector<AchadoRegra>{});
}

TEST(ValidaRegistro60R, TheCfopListAndTotalsByGeneration) {
    // Copies the CFOP codes in list order, so both the content and the order of first appearance
    // are compared.
    const auto lista = [](const DadosValidacao& dados) {
        std::vector<std::string> codigos;
        for (int i = 0; i < dados.lista_cfop.Quantidade(); ++i)
            codigos.emplace_back(dados.lista_cfop.Codigo(i));
        return codigos;
    };
    const std::string zero = std::string(16, '0');
    RegraTeste g4;
    g4.Le(Mestre());
    // P1 and P3 have a zero base and give 5405; P2 has the default base and gives 5102. The list
    // holds [5405, 5102]: first-seen order, with 5405 listed once. P4's malformed base adds
    // nothing new.
    for (const auto& linha : {Resumo("P1").Em(53, zero), Resumo("P2"), Resumo("P3").Em(53, zero),
                              Resumo("P4").Em(53, "00000000000000X0")})
        g4.Julga(linha, {ValidaRegistro60R});
    EXPECT_EQ(lista(g4.dados), (std::vector<std::string>{"5405", "5102"}));
    EXPECT_TRUE(g4.ctx.existe_60r);

    RegraTeste g3(Geracao::G3, "20041101", "20041130");
    g3.Le(Mestre("20041110"));
    g3.Julga(Resumo().Em(4, "112004"), {ValidaRegistro60R});
    // G3 builds no CFOP list from 60R records.
    EXPECT_EQ(lista(g3.dados), std::vector<std::string>{});

    // G2 also counts the record in the month of the last 60M record.
    RegraTeste g2(Geracao::G2, "20031001", "20031130", '2');
    // Prepares the monthly slots for October and November 2003, matching the G2 period of 20031001
    // to 20031130.
    g2.dados.totais_cfop.Aloca(200310, 200311);
    g2.Le(Mestre("20031110"));
    g2.Julga(Resumo().Em(4, "112003"), {ValidaRegistro60R});
    // P2 has value 2.00 (0000000000000200) and a zero base, so it goes to 5405. The first summary
    // has value and base 123.45 and goes to 5102.
    g2.Julga(Resumo("P2").Em(4, "112003").Em(37, "0000000000000200").Em(53, zero), {ValidaRegistro60R});
    EXPECT_EQ(lista(g2.dados), (std::vector<std::string>{"5102", "5405"}));
    const TotaisCFOP& totais = g2.dados.totais_cfop;
    // The first index counts records, the second sums values and the third sums bases, as the 5405
    // figures show: 1 record, value 2.00, base 0. November holds the 5102 summary, since the last
    // master is dated 20031110, and October stays at zero.
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200311), 1);
    EXPECT_DOUBLE_EQ(totais.ValorMes(2, 2, 5102, 200311), 123.45);
    EXPECT_DOUBLE_EQ(totais.ValorMes(3, 2, 5102, 200311), 123.45);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200310), 0);
    EXPECT_EQ(totais.Valor(1, 2, 5405), 1);
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5405), 2);
    EXPECT_DOUBLE_EQ(totais.Valor(3, 2, 5405), 0);
}

TEST(Registros60, AMasterRecordWithSalesNeedsItsAnalyticRecordsAnywhereInTheFile) {
    const AchadoRegra sem_60a = R(4, 31, kSem60A, "", 3);
    struct Caso {
        const char* nome;
        std::vector<std::string> registros;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {"analytic after", {Mestre(), Analitico()}, {}},
        {"no analytic", {Mestre()}, {sem_60a}},
        {"another day's analytic", {Mestre(), Analitico("20261111")}, {sem_60a, R(4, 14, kSem60M, "", 4)}},
        {"another equipment's analytic",
         {Mestre(), Analitico().Em(12, "BE9")},
         {sem_60a, R(4, 14, kSem60M, "", 4)}},
        // The master finds it; the analytic record does not find its master, read after it.
        {"analytic before", {Analitico(), Mestre()}, {R(4, 14, kSem60M, "", 3)}},
        {"equal counters", {Mestre().Em(43, "000100")}, {}},
        {"no sales", {Mestre().Em(58, std::string(16, '0'))}, {}},
        {"letters in the serial number match without regard to case",
         {Mestre().Em(12, "be0123456789"), Analitico()},
         {}},
    };
    // Every case gets a valid summary and its product, so no missing-60R or product finding mixes
    // with the expected ones.
    for (const auto& c : casos) {
        auto registros = c.registros;
        registros.push_back(Resumo());
        registros.push_back(teste::Produto75Valido());
        EXPECT_EQ(Arquivo(registros), c.achados) << c.nome;
    }
}

TEST(Registros60, AMonthlySummaryNeedsItsProduct) {
    const std::vector<std::string> dia = {Mestre(), Analitico()};
    auto registros = dia;
    registros.insert(registros.end(), {Resumo(), Resumo("P2"), teste::Produto75Valido()});
    EXPECT_EQ(
        Arquivo(registros),
        (std::vector<AchadoRegra>{R(10, 23,
                                    "Não foi encontrado Registro Tipo 75 com informações iguais às do campo "
                                    "4 (código do produto ou serviço= 'P2            ').",
                                    "", 6)}));
    // A blank code finds no product either.
    registros = dia;
    registros.insert(registros.end(), {Resumo("  "), teste::Produto75Valido()});
    // A blank code, accepted by ValidaRegistro60R alone, still fails the type-75 match with
    // exactly one finding.
    EXPECT_EQ(Arquivo(registros).size(), 1u);

    // The product found is marked used.
    RegraTeste t;
    // Fills and loads one product by hand, then runs ValidaRegistro60R and Confere60RCom75 in that
    // order on the summary. After the match, index 1 of the store reads as used, and no finding is
    // raised.
    t.ctx.registro75.Preenche(teste::Produto75Valido().Texto());
    Carrega75(t.ctx.geracao, t.ctx.indices, t.ctx.registro75, t.ctx.total_linhas);
    t.Le(Mestre());
    t.Julga(Resumo(), {ValidaRegistro60R, Confere60RCom75});
    EXPECT_TRUE(t.ctx.indices.armazem75.Usado(1));
    EXPECT_EQ(t.Achados(), std::vector<AchadoRegra>{});
}

TEST(Registros60, FilesWithoutMonthlySummariesAreWarnedOnce) {
    const AchadoRegra aviso{'A', 6, "00", 0, 0, "", kSem60R};
    EXPECT_EQ(Arquivo({Mestre(), Analitico(), Analitico().Em(32, "CANC")}), std::vector<AchadoRegra>{aviso});
    EXPECT_EQ(Arquivo({Mestre().Em(43, "000100")}),
              (std::vector<AchadoRegra>{{'A', 4, "00", 0, 0, "", kSem60R}}));
    EXPECT_EQ(Arquivo({Mestre(), Analitico(), Resumo(), teste::Produto75Valido()}),
              std::vector<AchadoRegra>{});

    // G3 has no such warning.
    teste::ExecucaoValidacao g3;
    // The clock is set to 10 December 2004, after the November 2004 period of this G3 file.
    g3.relogio.agora = {2004, 12, 10, 8, 0, 0};
    EXPECT_TRUE(g3.Valida(
        teste::ArquivoCom({Mestre("20041110"), Analitico("20041110")}, "20041101", "20041130"), Geracao::G3));
    EXPECT_EQ(teste::AchadosRegra(g3.Criticas()), std::vector<AchadoRegra>{});
}

TEST(Registros60, MalformedLinesGetFindings) {
    // Any letter other than M, A or R at position 3 is rejected with this message, quoting the
    // letter alone.
    const std::string identificacao = "') inválido (veja subitens 16.1.1.4 e 16.2.1.3 do AnexoVI-RICMS/TV).";
    EXPECT_EQ(
        Arquivo({ConstrutorRegistro("60").Em(3, "D").Em(4, "20261110"), ConstrutorRegistro("60").Em(3, "I")}),
        (std::vector<AchadoRegra>{R(3, 3, "Identificação Mestre/Analítico ('D" + identificacao),
                                  R(3, 3, "Identificação Mestre/Analítico ('I" + identificacao, "", 4)}));
    // Short lines are blank-padded: every field is judged, none is read past the line.
    for (const std::string linha : {"60", "60M", "60A2026", "60R11"}) {
        teste::ExecucaoValidacao e;
        EXPECT_TRUE(e.Valida(teste::ArquivoCom({linha}))) << linha;
        EXPECT_FALSE(teste::AchadosDoTipo(e.Criticas(), "60").empty()) << linha;
    }
    // Letters in every counter and value.
    EXPECT_EQ(Julga(Mestre().Em(37, std::string(53, 'x')), ValidaRegistro60M).size(), 6u);
}

TEST(Registros60, TheOldestLayout) {
    // 60M: machine 12-14, serial 15-29, model 30-31, counters 32-49, grand totals 50-81; 60A: machine 12-14,
    // tax situation 15-18, value 19-30. Messages without prefix, the machine number as their document.
    const auto mestre = [] {
        // A G1 master of 10 March 2002 on the layout described above. Start, end and reduction-Z
        // counters fill 32 to 49, and the two grand totals fill 50 to 81.
        return ConstrutorRegistro("60")
            .Em(3, "M")
            .Em(4, "20020310")
            .Em(12, "001")
            .Em(15, "BE0123456789   ")
            .Em(30, "2B")
            .Em(32, "000100000150000010")
            .Em(50, "00000000012345670000000001246912");
    };
    const auto analitico = [] {
        return ConstrutorRegistro("60")
            .Em(3, "A")
            .Em(4, "20020310")
            .Em(12, "001")
            .Em(15, "1700")
            .Em(19, "000000012345");
    };
    // Judges in G1 with the March 2002 period and the extra argument '1'.
    const auto julga = [](const std::string& linha, RegraTeste::Regra regra) {
        return RegraTeste(Geracao::G1, "20020301", "20020331", '1').Julga(linha, {regra}).Achados();
    };
    // In G1 a leading blank gets this message instead of the "inicia com caracter inválido" one.
    const std::string branco = "inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).";
    struct Caso {
        ConstrutorRegistro linha;
        RegraTeste::Regra regra;
        std::vector<AchadoRegra> achados;
    };
    // Findings carry the machine number as their document, "000" when that number is zero. Model
    // "02" passes but "33" and "AB" do not. "CANC" passes but "ABCD" does not.
    const Caso casos[] = {
        {mestre(), ValidaRegistro60M, {}},
        {mestre().Em(30, "02"), ValidaRegistro60M, {}},
        {mestre().Em(4, "20020230"),
         ValidaRegistro60M,
         {R(4, 11, "Data de Emissão ('20020230 ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).",
            "001")}},
        {mestre().Em(12, "000"),
         ValidaRegistro60M,
         {R(12, 14, "Número da Máquina não pode ser zero ('000') , a informação é obrigatória.", "000")}},
        {mestre().Em(15, " BE"),
         ValidaRegistro60M,
         {R(15, 29, "Numero de Série de Fabricação " + branco, "001")}},
        {mestre().Em(30, "33"),
         ValidaRegistro60M,
         {R(30, 31,
            "Modelo do Documento Fiscal ('33') inválido para este tipo de registro (veja subitem 16.1.1.5 do "
            "AnexoVI-RICMS/TV).",
            "001")}},
        {mestre().Em(30, "AB"),
         ValidaRegistro60M,
         {R(30, 31,
            "Modelo do Documento Fiscal ('AB') inválido para este tipo de registro (veja subitem 16.1.1.5 do "
            "AnexoVI-RICMS/TV).",
            "001")}},
        {mestre().Em(50, "000000000123456X"),
         ValidaRegistro60M,
         {R(50, 65, "Valor do Grande Total no Início do Dia ('000000000123456X') " + kFormato, "001")}},
        {mestre().Em(82, "X"),
         ValidaRegistro60M,
         {A(82, 126, "As posições de 82 a 126 devem ser preenchidas com brancos.", "001")}},
        {analitico(), ValidaRegistro60A, {}},
        {analitico().Em(15, "CANC"), ValidaRegistro60A, {}},
        {analitico().Em(15, "ABCD"),
         ValidaRegistro60A,
         {R(15, 18,
            "Situação Tributária/Alíquota ('ABCD') inválido (veja subitem 16.2.4 do AnexoVI-RICMS/TV).",
            "001")}},
        {analitico().Em(15, " 17 "),
         ValidaRegistro60A,
         {R(15, 18, "Situação Tributária/Alíquota " + branco, "001")}},
        {analitico().Em(19, "000000000000"),
         ValidaRegistro60A,
         {R(19, 30, "Valor Acumulado não pode ser zero ('000000000000') , a informação é obrigatória.",
            "001")}},
        {analitico().Em(126, "X"),
         ValidaRegistro60A,
         {A(31, 126, "As posições de 31 a 126 devem ser preenchidas com brancos.", "001")}},
    };
    // The first 82 characters cover every G1 field before the blank tail.
    for (const auto& c : casos)
        EXPECT_EQ(julga(c.linha, c.regra), c.achados) << c.linha.Texto().substr(0, 82);

    // The analytic record matches its master by machine number and date; a master needs no analytic record,
    // and the monthly summary does not exist.
    teste::ExecucaoValidacao e;
    // The clock is set to 10 April 2002, after the March 2002 period.
    e.relogio.agora = {2002, 4, 10, 8, 0, 0};
    EXPECT_TRUE(
        e.Valida(teste::ComCRLF({teste::Registro10("20020301", "20020331", '1'), teste::Registro11(),
                                 mestre(), analitico(), analitico().Em(12, "002"), mestre().Em(12, "003"),
                                 Resumo().Em(4, "032002"), teste::Registro90({{"60", 5}, {"99", 8}})}),
                 Geracao::G1));
    EXPECT_EQ(teste::AchadosDoTipo(e.Criticas(), "60"),
              (std::vector<AchadoRegra>{
                  R(4, 14, kSem60M, "002", 5),
                  R(3, 3,
                    "Identificação Mestre/Analítico ('R') inválido (veja subitens 16.1.1.4 e 16.2.1.3 do "
                    "AnexoVI-RICMS/TV).",
                    "", 7)}));
}

} // namespace quivelar
