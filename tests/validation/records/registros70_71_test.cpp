// Records 70 and 71: their field checks by generation, the CFOP totals of record 70, and the match of a
// record 71 with its bill of lading.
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
using teste::Carga71De;
using teste::Conhecimento70Valido;
using teste::ConstrutorRegistro;
using teste::RegraTeste;

const std::string kFormato1 = "') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV).";
const std::string kFormato2 = "') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
const std::string kConhecimento = Conhecimento70Valido();

AchadoRegra R(std::string tipo, int inicio, int fim, std::string texto, std::string documento = "000123",
              int linha = 3) {
    return {'R', linha, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}
AchadoRegra A(std::string tipo, int inicio, int fim, std::string texto, std::string documento = "000123",
              int linha = 3) {
    return {'A', linha, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}

std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra,
                               RegraTeste&& t = RegraTeste()) {
    return t.Julga(linha, {regra}).Achados();
}

ConstrutorRegistro Conhecimento() {
    return ConstrutorRegistro(kConhecimento);
}
ConstrutorRegistro Carga() {
    return Carga71De(kConhecimento);
}

} // namespace

// Table-driven checks of one record 70. Each case rewrites fields of the valid record by start
// position with Em and lists the exact findings expected. The findings must come in the order
// given, because EXPECT_EQ compares whole vectors.
TEST(ValidaRegistro70, FieldChecks) {
    // Shared tail of the CFOP finding for codes that are not transport codes, appended after the
    // offending value, as in "CFOP ('5102" + transporte.
    const std::string transporte = "') inválido para operações de prestação e serviço de transporte.";
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // From the texts, the period of record 10 runs from 20261101 to 20261130. An early date passes
    // only when the situation at 126 is "E". A non-numeric Valor Total yields two findings with
    // different tails. A CNPJ equal to the informant's gets warnings rather than rejections.
    // Situation "S" or lowercase "s" skips the check digit, but leading blanks are still rejected.
    // An unknown UF reports the registration "9010120400"… no: the registration "9876543254" as
    // the document.
    const Caso casos[] = {
        {"valid", Conhecimento(), {}},
        {"extemporaneous before the period", Conhecimento().Em(31, "20261010").Em(126, "E"), {}},
        {"normal before the period",
         Conhecimento().Em(31, "20261010"),
         {R("70", 31, 38,
            "Data de Emissão/Utilização ('20261010 ') menor que a Data Inicial ('20261101') informada no "
            "registro tipo 10.")}},
        {"after the period",
         Conhecimento().Em(31, "20261201").Em(126, "X"),
         {R("70", 31, 38,
            "Data de Emissão/Utilização ('20261201 ') maior que a Data Final ('20261130') informada no "
            "registro tipo 10.")}},
        {"model of another record",
         Conhecimento().Em(41, "02"),
         {R("70", 41, 42,
            "Modelo ('02') inválido para este tipo de registro (veja subitem 7.1.10 do AnexoVI-RICMS/TV).")}},
        {"model zero",
         Conhecimento().Em(41, "00"),
         {R("70", 41, 42, "Modelo não pode ser zero ('00'), a informação é obrigatória.")}},
        {"series",
         Conhecimento().Em(43, "X"),
         {R("70", 43, 43,
            "Série inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):'X'")}},
        {"blank series", Conhecimento().Em(43, " "), {}},
        {"number",
         Conhecimento().Em(46, "0001A3"),
         {R("70", 46, 51, "Número do Documento ('0001A3" + kFormato1, "0001A3")}},
        {"transport CFOP of entry", Conhecimento().Em(52, "1353"), {}},
        {"transport code of another group", Conhecimento().Em(52, "6932"), {}},
        {"CFOP of goods", Conhecimento().Em(52, "5102"), {R("70", 52, 55, "CFOP ('5102" + transporte)}},
        {"CFOP zero",
         Conhecimento().Em(52, "0000"),
         {R("70", 52, 55, "CFOP não pode ser zero ('0000'), a informação é obrigatória.")}},
        {"Valor Total not a number",
         Conhecimento().Em(56, "00000000000AB"),
         {R("70", 56, 68, "Valor Total ('00000000000AB" + kFormato2),
          R("70", 56, 68, "Valor Total ('00000000000AB" + kFormato1)}},
        {"base not a number",
         Conhecimento().Em(69, "0000000001000X"),
         {R("70", 69, 82, "Base de Cálculo do ICMS('0000000001000X" + kFormato2),
          R("70", 69, 82, "Base de Cálculo ICMS ('0000000001000X" + kFormato2)}},
        {"other amount not a number",
         Conhecimento().Em(111, "0000000000000-"),
         {R("70", 111, 124, "Valor de Outras ('0000000000000-" + kFormato2)}},
        {"Valor Total zero",
         Conhecimento().Em(56, "0000000000000"),
         {A("70", 56, 68, "Valor Total não pode ser zero ('0000000000000'), a informação é obrigatória.")}},
        {"CIF/FOB",
         Conhecimento().Em(125, "3"),
         {R("70", 125, 125, "CIF/FOB ('3') inválido (veja item 18 do AnexoVI-RICMS/TV).")}},
        {"the informant's CNPJ",
         Conhecimento().Em(3, teste::kCNPJInformante).Em(17, teste::kIEInformante),
         {A("70", 3, 16, "CNPJ ('11222333000181') igual ao informado no registro tipo 10."),
          A("70", 17, 30, "Inscrição Estadual ('1234567850    ') igual ao informado no registro tipo 10.")}},
        {"CNPJ check digit",
         Conhecimento().Em(3, "11444777000162"),
         {R("70", 3, 16,
            "Dígito do CNPJ informado ('11444777000162') não confere (Inscrição Estadual='9876543254    ', "
            "UF='TV').")}},
        {"no state: the registration as document",
         Conhecimento().Em(39, "XX"),
         {R("70", 39, 40, "Unidade da Federação ('XX') inválida.", "9876543254")}},
        {"abroad with a CNPJ and a registration",
         Conhecimento().Em(39, "EX").Em(52, "7358"),
         {R("70", 17, 30,
            "Inscrição Estadual ('9876543254    ') inválida para UF=EX (veja subitem 11.1.6.1 do "
            "AnexoVI-RICMS/TV)."),
          R("70", 3, 16,
            "CNPJ ('11444777000161') inválida para UF=EX (veja subitem 11.1.5.2 do AnexoVI-RICMS/TV).")}},
        {"registration of another state",
         Conhecimento().Em(17, teste::kIESP),
         {R("70", 17, 30,
            "Inscrição Estadual ('110222336012  ') inválida para UF='TV' (CNPJ='11444777000161').")}},
        {"cancelled with a wrong check digit", Conhecimento().Em(3, "11444777000162").Em(126, "S"), {}},
        {"cancelled with blanks in front",
         Conhecimento().Em(17, " 9876543254").Em(39, " V").Em(126, "s"),
         {R("70", 17, 30,
            "Inscrição Estadual inicia com branco (veja subitens 5.2.2 e 5.3.2 do AnexoVI-RICMS/TV)."),
          R("70", 39, 40, "UF inicia com branco (veja subitens 5.2.2 e 5.3.2 do AnexoVI-RICMS/TV).")}},
        {"situation",
         Conhecimento().Em(126, "Z"),
         {R("70", 126, 126,
            "Situação do Documento Fiscal ('Z') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV).")}},
    };
    // Each case is judged alone in a fresh RegraTeste, and the case name is streamed so a failing
    // row can be identified.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro70), c.achados) << c.nome;
}

// Under G4 the zero CNPJ with an "ISENTO" registration is rejected for a period starting
// 01/09/2006 and only warned for the month before. Both findings point at positions 46-51 rather
// than the CNPJ field at 3-16.
TEST(ValidaRegistro70, AZeroCNPJIsRejectedFromSeptember2006) {
    // The period's first day is also written as the emission date at 31, so the date check stays
    // quiet and only the zero-CNPJ finding appears.
    const auto zerado = [](std::string_view inicio, std::string_view fim) {
        return Julga(Conhecimento().Em(3, "00000000000000").Em(17, "ISENTO        ").Em(31, inicio),
                     ValidaRegistro70, RegraTeste(Geracao::G4, inicio, fim));
    };
    EXPECT_EQ(zerado("20060901", "20060930"),
              (std::vector<AchadoRegra>{R("70", 46, 51, "CNPJ ('00000000000000') campo numérico zerado.")}));
    EXPECT_EQ(
        zerado("20060801", "20060831"),
        (std::vector<AchadoRegra>{A("70", 46, 51,
                                    "CNPJ ('00000000000000') campo numérico zerado. Movimentos a partir de "
                                    "01/09/2006 com essa ocorrência serão rejeitados.")}));
}

// A full file with five records 70. The one dated 20261001, the one with a non-numeric Valor Total
// and the extemporaneous one ("E") stay out of the totals. The valid record and the entry-CFOP
// record 000127 are counted, so the CFOP list holds exactly two codes, 5352 and 1352.
TEST(ValidaRegistro70, TheCFOPTotalsTakeNormalDocumentsOfThePeriodWithNumericAmounts) {
    teste::ExecucaoValidacao e;
    ASSERT_TRUE(e.Valida(teste::ArquivoCom({kConhecimento, Conhecimento().Em(46, "000124").Em(31, "20261001"),
                                            Conhecimento().Em(46, "000125").Em(56, "00000000000AB"),
                                            Conhecimento().Em(46, "000126").Em(126, "E"),
                                            Conhecimento().Em(46, "000127").Em(52, "1352")})));
    // This is a reference into e.dados, so it is only valid while e lives.
    const TotaisCFOP& totais = e.dados.totais_cfop;
    // These expected values (1, 100, 100 and 17 for month 202611) are those of the single valid
    // record 000123 under CFOP 5352. The other records of that CFOP add nothing.
    EXPECT_EQ(totais.Valor(1, 2, 5352), 1);
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5352), 100);
    EXPECT_DOUBLE_EQ(totais.Valor(3, 2, 5352), 100);
    EXPECT_DOUBLE_EQ(totais.ValorMes(4, 2, 5352, 202611), 17);
    // The entry record 1352 is counted under a different second index than the exit code 5352.
    EXPECT_EQ(totais.Valor(1, 1, 1352), 1);
    EXPECT_EQ(e.dados.lista_cfop.Quantidade(), 2);
}

// Each older generation runs with its own period and code, and its layout or rules differ from G4.
TEST(ValidaRegistro70, OlderGenerations) {
    // The date 20041110 lies inside the G3 period 20041101-20041130, so no date finding mixes in.
    const auto de2004 = [] { return Conhecimento().Em(31, "20041110"); };
    // A code missing from G3's table: the transport finding, and its own finding at the Valor Total.
    EXPECT_EQ(
        Julga(de2004().Em(52, "5504"), ValidaRegistro70, RegraTeste(Geracao::G3, "20041101", "20041130")),
        (std::vector<AchadoRegra>{
            R("70", 52, 55, "CFOP ('5504') inválido para operações de prestação e serviço de transporte."),
            R("70", 56, 68,
              "CFOP ('5504') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}));

    // G2: an amount not a number shows its box and ends the record's checks.
    RegraTeste g2(Geracao::G2, "20031101", "20031130", '2');
    // The situation code '2' is passed with the G2 period. Both non-numeric amounts at 69 and 83
    // are reported, but the invalid CIF/FOB '9' at 125 gets no finding because the record's checks
    // stop.
    g2.Julga(Conhecimento().Em(31, "20031110").Em(69, "0000000001000X").Em(83, "0000000000170X").Em(125, "9"),
             {ValidaRegistro70});
    EXPECT_EQ(g2.Achados(), (std::vector<AchadoRegra>{
                                R("70", 69, 82, "Base de Cálculo do ICMS ('0000000001000X" + kFormato2),
                                R("70", 83, 96, "Valor do ICMS ('0000000000170X" + kFormato2)}));
    // Exactly one message box is expected. It names only the first bad field, Base de Cálculo at
    // 69-82, even though two amounts were wrong.
    ASSERT_EQ(g2.interacao.mensagens.size(), 1u);
    // The box's lines are compared one by one, including the empty second line.
    EXPECT_EQ(
        g2.interacao.mensagens[0].linhas,
        (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                  "   Registro tipo 70 campo Base de Cálculo do ICMS (posição 69 a 82): ",
                                  "   - a informação ('0000000001000X') é inválida.",
                                  "   - o campo deve conter um Valor de Base de Cálculo do ICMS válido."}));
    // G2 has no zero-CNPJ rule.
    EXPECT_EQ(Julga(Conhecimento().Em(31, "20031110").Em(3, "00000000000000").Em(17, "ISENTO        "),
                    ValidaRegistro70, RegraTeste(Geracao::G2, "20031101", "20031130", '2')),
              std::vector<AchadoRegra>{});

    // G1: a three-digit CFOP in 52-54, the Valor Total in 55-68, model 01 refused, the sub-series judged.
    const std::string g1 = ConstrutorRegistro(kConhecimento)
                               .Em(31, "20020310")
                               .Em(41, "01")
                               .Em(44, " 1")
                               .Em(52, "512")
                               .Em(55, "00000000010000");
    // G1 uses a shifted layout, so the three-digit CFOP "512" and a Valor Total from 55 give no
    // findings. Model 01 is refused, and the sub-series " 1" at 44-45 is rejected for its leading
    // blank.
    EXPECT_EQ(
        Julga(g1, ValidaRegistro70, RegraTeste(Geracao::G1, "20020301", "20020331", '1')),
        (std::vector<AchadoRegra>{
            R("70", 41, 42,
              "Modelo ('01') inválido para este tipo de registro (veja subitem 7.1.10 do AnexoVI-RICMS/TV)."),
            R("70", 44, 45, "Subsérie inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).")}));
}

// Table-driven checks of one record 71. Most findings carry the record's document "000456". The
// date cases carry the date, and the zero-number case carries "000000", as their document.
TEST(ValidaRegistro71, FieldChecks) {
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // This shortcut fixes type "71" and document "000456", leaving only positions and text per
    // case.
    const auto r = [](int inicio, int fim, std::string texto) {
        return R("71", inicio, fim, std::move(texto), "000456");
    };
    // The 13-month window counts back from the period's end 20261130. So 20251130, 12 months back,
    // passes and 20250930, 14 months back, is rejected. A zero value or non-blank filler at
    // 115-126 only warns. Lowercase "ex" at 52 counts as abroad just as "EX" at 39 does.
    const Caso casos[] = {
        {"valid", Carga(), {}},
        {"12 months before the period's end", Carga().Em(82, "20251130"), {}},
        {"14 months before",
         Carga().Em(82, "20250930"),
         {R("71", 82, 89,
            teste::TextoGravado(
                "Data de Emissão da Nota Fiscal ('20250930 ') inválida. Nota fiscal com data de "
                "emissão anterior a 13 meses da data final ('20261130') informada no registro "
                "tipo 10."),
            "20250930")}},
        {"not a date",
         Carga().Em(82, "20261131"),
         {R("71", 82, 89,
            "Data de Emissão da Nota Fiscal ('20261131 ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).",
            "20261131")}},
        {"model",
         Carga().Em(90, "02"),
         {r(90, 91, "Modelo ('02') inválido, os permitidos são '01', '04' e '55'.")}},
        {"series with a blank in front",
         Carga().Em(92, " 1 "),
         {r(92, 94,
            "Série da Nota Fiscal inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {"series of a forbidden letter",
         Carga().Em(92, "X  "),
         {r(92, 94, "Série da Nota Fiscal X  inválida.")}},
        {"number zero",
         Carga().Em(95, "000000"),
         {R("71", 95, 100, "Número da Nota Fiscal não pode ser zero ('000000'), a informação é obrigatória.",
            "000000")}},
        {"value zero",
         Carga().Em(101, "00000000000000"),
         {A("71", 101, 114,
            "Valor da Nota Fiscal não pode ser zero ('00000000000000'), a informação é obrigatória.",
            "000456")}},
        {"value not a number",
         Carga().Em(101, "0000000001000X"),
         {r(101, 114, "Valor da Nota Fiscal ('0000000001000X" + kFormato1)}},
        {"blanks",
         Carga().Em(126, "X"),
         {A("71", 115, 126, "As posições de 115 a 126 devem ser preenchidas com brancos.", "000456")}},
        {"sender the tomador",
         Carga().Em(52, "TV").Em(54, teste::kCNPJParte).Em(68, teste::kIEParte),
         {A("71", 54, 67, "CNPJ do Campo 11 ('11444777000161') igual a do Tomador (Campo 02).", "000456"),
          A("71", 68, 81, "Inscrição Estadual do Campo 12 ('9876543254    ') igual a do Tomador (Campo 03).",
            "000456")}},
        {"sender's registration missing",
         Carga().Em(68, std::string(14, ' ')),
         {r(68, 81,
            "Inscrição Estadual do Campo 12 não informada, a informação é obrigatória "
            "(CNPJ='12345678000195', "
            "UF='SP').")}},
        {"both abroad",
         Carga().Em(39, "EX").Em(52, "ex").Em(54, "00000000000000").Em(68, "ISENTO        "),
         {R("71", 46, 51,
            "Unidades da Federação do tomador e remetente/destinatário não podem ser ambas 'EX'.")}},
    };
    // Each case is judged alone, and the name is streamed on failure.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro71), c.achados) << c.nome;
}

// Both parties get zero CNPJs with exempt registrations, one in capitals and one in lowercase.
// Under G4 each party gets its own finding at 46-51: a rejection from September 2006 and a warning
// before it.
TEST(ValidaRegistro71, ZeroCNPJsOfBothParties) {
    const auto zerados = [](std::string_view inicio, std::string_view fim) {
        // The note date at 82 reuses the period's year and month with day 05, e.g. "20060905", so
        // it stays inside the period and out of the 13-month check.
        return Julga(Carga()
                         .Em(3, "00000000000000")
                         .Em(17, "ISENTO        ")
                         .Em(54, "00000000000000")
                         .Em(68, "isento        ")
                         .Em(82, std::string(inicio.substr(0, 6)) + "05"),
                     ValidaRegistro71, RegraTeste(Geracao::G4, inicio, fim));
    };
    EXPECT_EQ(
        zerados("20060901", "20060930"),
        (std::vector<AchadoRegra>{
            R("71", 46, 51, "CNPJ do tomador ('00000000000000') campo numérico zerado."),
            R("71", 46, 51, "CNPJ do remetente/destinatário ('00000000000000') campo numérico zerado.")}));
    // Before September 2006 the two findings become warnings. Only the size and the tomador's text
    // are checked here.
    const auto avisos = zerados("20060801", "20060831");
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0], A("71", 46, 51,
                           "CNPJ do tomador ('00000000000000') campo numérico zerado. Movimentos a partir de "
                           "01/09/2006 com essa ocorrência serão rejeitados."));
}

// Older generations of record 71, starting from a record with a zero tomador CNPJ dated inside the
// G3 period.
TEST(ValidaRegistro71, OlderGenerations) {
    // Under G3 the valid record's model "55" is refused, since only 01 and 04 are allowed. The
    // zero tomador CNPJ is still warned with the September 2006 text.
    const std::string de2004 = Carga().Em(82, "20041105").Em(3, "00000000000000").Em(17, "ISENTO        ");
    // G3: models 01 and 04 only.
    EXPECT_EQ(Julga(de2004, ValidaRegistro71, RegraTeste(Geracao::G3, "20041101", "20041130")),
              (std::vector<AchadoRegra>{
                  R("71", 90, 91, "Modelo ('55') inválido, os permitidos são '01' e '04'.", "000456"),
                  A("71", 46, 51,
                    "CNPJ do tomador ('00000000000000') campo numérico zerado. Movimentos a "
                    "partir de 01/09/2006 com essa ocorrência serão rejeitados.")}));
    // G2: no zero CNPJs.
    EXPECT_EQ(Julga(ConstrutorRegistro(de2004).Em(82, "20031105").Em(90, "01"), ValidaRegistro71,
                    RegraTeste(Geracao::G2, "20031101", "20031130", '2')),
              std::vector<AchadoRegra>{});
    // G1: series 92-93, sub-series 94-95, number 96-101, value 102-115, blanks 116-126.
    const std::string g1 = ConstrutorRegistro(Carga())
                               .Em(82, "20020305")
                               .Em(90, "01")
                               .Em(92, "1  1000456")
                               .Em(102, "00000000010000")
                               .Em(116, "  X");
    // The G1 layout places the filler at 116-126, so "  X" at 116 warns. The sub-series " 1" at
    // 94-95 is rejected for its leading blank.
    EXPECT_EQ(
        Julga(g1, ValidaRegistro71, RegraTeste(Geracao::G1, "20020301", "20020331", '1')),
        (std::vector<AchadoRegra>{
            R("71", 94, 95,
              "Subsérie da Nota Fiscal inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).",
              "000456"),
            A("71", 116, 126, "As posições de 116 a 126 devem ser preenchidas com brancos.", "000456")}));
}

// The record 71 must find a record 70 equal in fields 02 to 09, and that record 70's CFOP must not
// be an entry code.
TEST(Confere71Com70, TheBillOfLadingMustBeARecord70OfExit) {
    const auto achados71 = [](const std::vector<std::string>& registros, std::string_view ie = "1234567850") {
        std::vector<std::string> linhas = {ConstrutorRegistro(teste::Registro10()).Em(17, ie),
                                           teste::Registro11()};
        linhas.insert(linhas.end(), registros.begin(), registros.end());
        teste::ExecucaoValidacao e;
        EXPECT_TRUE(e.Valida(teste::ComCRLF(linhas)));
        return teste::AchadosDoTipo(e.Criticas(), "71");
    };
    // This copy of the bill of lading carries entry CFOP 1352, so it matches the record 71's
    // fields yet fails the exit rule.
    const std::string entrada = Conhecimento().Em(52, "1352");
    const std::string sem70 =
        "Não foi encontrado Registro Tipo 70 com informações iguais as informadas nos campos 02 a 09.";
    EXPECT_EQ(achados71({kConhecimento, Carga()}), std::vector<AchadoRegra>{});
    EXPECT_EQ(achados71({Carga()}), (std::vector<AchadoRegra>{R("71", 3, 51, sem70, "000456", 3)}));
    // Fields 02 to 09 compared without regard to case: the series u finds U.
    EXPECT_EQ(achados71({kConhecimento, Carga().Em(43, "u")}), std::vector<AchadoRegra>{});
    EXPECT_EQ(
        achados71({entrada, Carga()}),
        (std::vector<AchadoRegra>{R("71", 3, 51,
                                    "Registro Tipo 70 correspondente (linha ='3') apresenta CFOP de entrada "
                                    "('1352 ').",
                                    "000456", 4)}));
    // The informant of IE 9010120400 is not subject to the match.
    EXPECT_EQ(achados71({Carga()}, "9010120400    "), std::vector<AchadoRegra>{});
}

} // namespace quivelar
