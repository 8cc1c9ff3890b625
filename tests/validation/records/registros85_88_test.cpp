// Records 85, 86 and 88: their field checks, the dates against the export invoice, the exports and their
// shipments found both ways, the shipments' products, and the ECF items matched with the type-54 items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/documentos_teste.h"
#include "support/execucao_validacao.h"
#include "support/regra_teste.h"
#include "validation/framework/duplicados.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::AchadoRegra;
using teste::ConstrutorRegistro;
using teste::Exportacao85Valida;
using teste::RegraTeste;

// Unlike the helpers for records 76 and 77, the document is a parameter here, since findings in
// this file carry "000123", "000456" or an empty document.
AchadoRegra R(std::string tipo, int inicio, int fim, std::string documento, std::string texto) {
    return {'R', 3, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}
AchadoRegra A(std::string tipo, int inicio, int fim, std::string documento, std::string texto) {
    return {'A', 3, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}

// The findings of record type `tipo` of a whole file of the default period, of generation `geracao` and
// period `inicio` to `fim`.
std::vector<AchadoRegra> AchadosDoArquivo(const std::vector<std::string>& registros, std::string_view tipo,
                                          Geracao geracao = Geracao::G4, std::string_view inicio = "20261101",
                                          std::string_view fim = "20261130") {
    teste::ExecucaoValidacao e;
    EXPECT_TRUE(e.Valida(teste::ArquivoCom(registros, inicio, fim), geracao));
    // Any interaction message would mean the run stopped to ask something, which a valid test file
    // must not trigger.
    EXPECT_TRUE(e.interacao.mensagens.empty());
    return teste::AchadosDoTipo(e.Criticas(), tipo);
}

// Only the findings whose text holds `trecho`.
std::vector<AchadoRegra> Com(std::vector<AchadoRegra> achados, std::string_view trecho) {
    // Findings whose text lacks the excerpt are erased. The vector is taken by value, so the
    // caller's copy is unchanged.
    std::erase_if(achados, [&](const AchadoRegra& a) { return a.texto.find(trecho) == std::string::npos; });
    return achados;
}

// `ValidaRegistro86` on `remessa` in a run whose pre-read found `exportacao` (its type-85 buffer and index).
std::vector<AchadoRegra> Julga86(const std::string& exportacao, const std::string& remessa) {
    RegraTeste t;
    // The buffer must be filled before Carrega85 runs, since Carrega85 is given that buffer to
    // build the type-85 index that ValidaRegistro86 looks the export up in.
    t.ctx.registro85.Preenche(exportacao);
    Carrega85(t.ctx.geracao, t.ctx.indices, t.ctx.registro85, t.ctx.total_linhas);
    return t.Julga(remessa, {ValidaRegistro86}).Achados();
}

// A type-88 record gets this finding, spanning columns 6 to 54, when no type-54 item read before
// it has the same values there.
const std::string kNaoEncontrado54 =
    "Não foi encontrado Registro Tipo 54 com informação igual ao dos campos 3 a 10.";

} // namespace

// Each record is derived from the one it refers to (the item from the invoice, the shipment from
// the export, the ECF item from the item), so every cross-record lookup succeeds and no rule
// finding or message is expected.
TEST(Registros85A88, AValidFileGetsNothing) {
    const std::string nota = teste::Nota50Valida();
    const std::string item = teste::Item54De(nota);
    const std::string exportacao = Exportacao85Valida();
    teste::ExecucaoValidacao e;
    ASSERT_TRUE(e.Valida(teste::ArquivoCom({nota, item, teste::Produto75Valido(), exportacao,
                                            teste::Remessa86De(exportacao), teste::ItemEcf88De(item)})));
    EXPECT_EQ(teste::AchadosRegra(e.Criticas()), std::vector<AchadoRegra>{});
    EXPECT_TRUE(e.interacao.mensagens.empty());
}

TEST(Registros85A88, RecordsCutShortOrOfAnyBytesGetFindings) {
    // The length 3 is given explicitly because the literal starts with a NUL, which would end a
    // string built from a plain C string. The NUL is followed by 0xff, a tab and 150 bytes of
    // 0x80.
    const std::string bytes = std::string("\0\xff\t", 3) + std::string(150, '\x80');
    std::vector<std::string> registros;
    for (const std::string tipo : {"85", "86", "88"}) {
        registros.push_back(tipo);
        registros.push_back(tipo + bytes);
    }
    teste::ExecucaoValidacao e;
    // Validation must still succeed on such input, reporting findings instead of failing the run.
    ASSERT_TRUE(e.Valida(teste::ArquivoCom(registros)));
    const auto achados = teste::AchadosRegra(e.Criticas());
    for (int linha = 3; linha < 3 + static_cast<int>(registros.size()); ++linha)
        EXPECT_TRUE(
            std::any_of(achados.begin(), achados.end(),
                        [linha](const AchadoRegra& a) { return a.linha == linha && a.status == 'R'; }))
            << "line " << linha;
    EXPECT_TRUE(e.interacao.mensagens.empty());
}

TEST(ValidaRegistro85, FieldChecksAndDatesAgainstTheExportInvoice) {
    const auto exportacao = [] { return Exportacao85Valida(); };
    const std::string kNF = "') informada no registro tipo 85.";
    const std::string kDF = "') informada no registro tipo 10.";
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The valid export has all its dates equal to the invoice date, 20261110. A registration date
    // (35) after the invoice is only an 'A', a proof date (81) before it is an 'R', and
    // declaration (14) and bill-of-lading (59) dates before it are 'A'. A registration before the
    // period gives nothing. A date that is not valid, such as 30 February, is reported alone and
    // not compared. An invalid invoice date (20261131) is still compared with the other dates, and
    // those dates are found smaller than it.
    const Caso casos[] = {
        {"every date the invoice's", exportacao(), {}},
        {"registration a day after the invoice",
         exportacao().Em(35, "20261111"),
         {A("85", 35, 42, "000123",
            "Data do Registro de Exportação('20261111 ') maior que a Data de Emissão da NF de "
            "Exportação('20261110" +
                kNF)}},
        {"proof a day before the invoice",
         exportacao().Em(81, "20261109"),
         {R("85", 81, 88, "000123",
            "Data do Comprovante de Exportação ('20261109 ') menor que a Data de Emissão da NF de "
            "Exportação('20261110" +
                kNF)}},
        {"declaration and bill of lading a day before the invoice",
         exportacao().Em(14, "20261109").Em(59, "20261109"),
         {A("85", 14, 21, "000123",
            "Data de Declaração de Exportação('20261109 ') menor que a Data de Emissão da NF de "
            "Exportação('20261110" +
                kNF),
          A("85", 59, 66, "000123",
            "Data do Conhecimento de Embarque('20261109 ') menor que a Data de Emissão da NF de "
            "Exportação('20261110" +
                kNF)}},
        {"a registration before the period", exportacao().Em(35, "20261020"), {}},
        {"a registration after the period",
         exportacao().Em(35, "20261201"),
         {R("85", 35, 42, "000123",
            "Data do Registro de Exportação('20261201 ') maior que a Data Final ('20261130" + kDF),
          A("85", 35, 42, "000123",
            "Data do Registro de Exportação('20261201 ') maior que a Data de Emissão da NF de "
            "Exportação('20261110" +
                kNF)}},
        {"a declaration after the period",
         exportacao().Em(14, "20261201"),
         {R("85", 14, 21, "000123",
            "Data de Declaração de Exportação('20261201 ') maior que a Data Final ('20261130" + kDF)}},
        {"30 February: no comparison",
         exportacao().Em(81, "20260230"),
         {R("85", 81, 88, "000123",
            "Data do Comprovante de Exportação ('20260230 ') inválida (veja subitem 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
        {"a declaration that is no date",
         exportacao().Em(14, "2026111 "),
         {R("85", 14, 21, "000123",
            "Data da Declaração de Exportação('2026111  ') inválida (veja subitem 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
        {"an invoice after the period: the other dates are before it",
         exportacao().Em(95, "20261201"),
         {A("85", 14, 21, "000123",
            "Data de Declaração de Exportação('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261201" +
                kNF),
          A("85", 59, 66, "000123",
            "Data do Conhecimento de Embarque('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261201" +
                kNF),
          R("85", 81, 88, "000123",
            "Data do Comprovante de Exportação ('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261201" +
                kNF),
          R("85", 95, 102, "000123",
            "Data da Emissão ('20261201 ') maior que a Data Final ('20261130" + kDF)}},
        {"an invoice date that is no date",
         exportacao().Em(95, "20261131"),
         {A("85", 14, 21, "000123",
            "Data de Declaração de Exportação('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261131" +
                kNF),
          A("85", 59, 66, "000123",
            "Data do Conhecimento de Embarque('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261131" +
                kNF),
          R("85", 81, 88, "000123",
            "Data do Comprovante de Exportação ('20261110 ') menor que a Data de Emissão da NF de "
            "Exportação('20261131" +
                kNF),
          R("85", 95, 102, "000123",
            "Data da Emissão ('20261131 ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {"type of bill of lading 20", exportacao().Em(67, "20"), {}},
        {"type of bill of lading 99", exportacao().Em(67, "99"), {}},
        {"type of bill of lading 05",
         exportacao().Em(67, "05"),
         {R("85", 67, 68, "000123",
            "Tipo de Conhecimento ('05') inválido (veja subitem 20C.1.6 do Convênio ICMS 20/04).")}},
        {"type of bill of lading 30",
         exportacao().Em(67, "30"),
         {R("85", 67, 68, "000123",
            "Tipo de Conhecimento ('30') inválido (veja subitem 20C.1.6 do Convênio ICMS 20/04).")}},
        {"type of bill of lading with a blank in front",
         exportacao().Em(67, " 1"),
         {R("85", 67, 68, "000123",
            "Tipo de Conhecimento (' 1') inválido (veja subitem 20C.1.6 do Convênio ICMS 20/04).")}},
        {"blanks",
         exportacao().Em(126, "X"),
         {A("85", 108, 126, "", "As posições de 108 a 126 devem ser preenchidas com brancos.")}},
    };
    // Each case runs ValidaRegistro85 alone in a default run, with no type-86 records loaded.
    for (const auto& c : casos)
        EXPECT_EQ(RegraTeste().Julga(c.linha, {ValidaRegistro85}).Achados(), c.achados) << c.nome;
}

TEST(Confere85Com86, ByPeriodExportKindAndShipments) {
    // Confere85Com86 on an export of kind `natureza` in a run of the month from `inicio`, whose pre-read
    // found a type-86 record of its export registration or not.
    const auto confere = [](std::string_view inicio, std::string_view fim, char natureza, bool com_86) {
        // The period is chosen per call, so the same export is judged both before and from July
        // 2005.
        RegraTeste t(Geracao::G4, inicio, fim);
        const std::string exportacao = Exportacao85Valida(natureza);
        if (com_86) {
            // The shipment is derived from the export, so its registration number, 260000000001,
            // is the one Confere85Com86 looks up in the index that Carrega86 builds from this
            // buffer.
            t.ctx.registro86.Preenche(teste::Remessa86De(exportacao).Texto());
            Carrega86(t.ctx.geracao, t.ctx.indices, t.ctx.registro86, t.ctx.total_linhas);
        }
        return t.Julga(exportacao, {Confere85Com86}).Achados();
    };
    const std::vector<AchadoRegra> sem_86{
        R("85", 23, 34, "000123",
          "Não foi encontrado Registro Tipo 86 com informações iguais às do campo 5 (número registro de "
          "exportação = '260000000001').")};
    // In June 2005 a missing 86 is refused for kind '1' and kind '2' alike. From July, kind '2'
    // without an 86 is refused with a different text, kind '1' without one passes, and kind '1'
    // with one gets an 'A' finding.
    EXPECT_EQ(confere("20050601", "20050630", '1', false), sem_86);
    EXPECT_EQ(confere("20050601", "20050630", '2', false), sem_86);
    EXPECT_EQ(confere("20050601", "20050630", '1', true), std::vector<AchadoRegra>{});
    EXPECT_EQ(confere("20050701", "20050731", '2', false),
              (std::vector<AchadoRegra>{R("85", 23, 34, "000123",
                                          "Falta o registro tipo 86 correspondente. Consulte o art. 20E, da "
                                          "Tabela I, do Anexo VI, do RICMS/TV.")}));
    EXPECT_EQ(confere("20050701", "20050731", '2', true), std::vector<AchadoRegra>{});
    EXPECT_EQ(confere("20050701", "20050731", '1', false), std::vector<AchadoRegra>{});
    EXPECT_EQ(confere("20050701", "20050731", '1', true),
              (std::vector<AchadoRegra>{
                  A("85", 23, 34, "000123", "Consulte o art. 20E, da Tabela I, do Anexo VI, do RICMS/TV.")}));
}

TEST(ValidaRegistro86, FieldChecks) {
    const std::string exportacao = Exportacao85Valida();
    const auto remessa = [&] { return teste::Remessa86De(exportacao); };
    // The export's invoice date, 20261110, is the bound the shipment's dates are compared with in
    // these cases.
    const std::string kNF = "') informada no registro tipo 85.";
    const std::string kOutra = "', UF='TV').";
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // A shipment date after the period gets two 'R' findings on the same columns, one against the
    // period end and one against the invoice. A CPF or a zero CNPJ in the CNPJ field passes, as
    // does "isento" in small letters. The informant's own CNPJ and IE get one warning each.
    // Relationship codes 0 and 2 pass, while 3 and a blank are refused.
    const Caso casos[] = {
        {"valid", remessa(), {}},
        {"registration after the export invoice",
         remessa().Em(15, "20261111"),
         {R("86", 15, 22, "000456",
            "Data de Registro de Exportação ('20261111 ') maior que a Data de Emissão ('20261110" + kNF)}},
        {"registration that is no date",
         remessa().Em(15, "2026111A"),
         {R("86", 15, 22, "000456",
            "Data do Registro de Exportação ('2026111A ') inválida (veja subitem 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
        {"shipment after the period",
         remessa().Em(59, "20261201"),
         {R("86", 59, 66, "000456",
            "Data de Emissão da NF da Remessa('20261201 ') maior que a Data Final ('20261130') informada no "
            "registro tipo 10."),
          R("86", 59, 66, "000456",
            "Data de Emissão da NF da Remessa('20261201 ') maior que a Data de Emissão ('20261110" + kNF)}},
        {"shipment of 30 February",
         remessa().Em(59, "20260230"),
         {R("86", 59, 66, "000456",
            "Data de Emissão da NF da Remessa('20260230 ') inválida (veja subitem 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
        {"a CPF", remessa().Em(23, "00011144477735"), {}},
        {"a zero CNPJ", remessa().Em(23, "00000000000000"), {}},
        {"the informant itself",
         remessa().Em(23, teste::kCNPJInformante).Em(37, teste::kIEInformante),
         {A("86", 23, 36, "000456", "CNPJ ('11222333000181') igual ao informado no registro tipo 10."),
          A("86", 37, 50, "000456",
            "Inscrição Estadual ('1234567850    ') igual ao informado no registro tipo 10.")}},
        {"check digit",
         remessa().Em(23, "11444777000162"),
         {R("86", 23, 36, "000456",
            "Dígito do CNPJ informado ('11444777000162') não confere (Inscrição Estadual='9876543254    "
            "', UF='TV').")}},
        {"CNPJ not a number",
         remessa().Em(23, "1144477700016A"),
         {R("86", 23, 36, "000456",
            "CNPJ ('1144477700016A') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
        {"exempt", remessa().Em(37, "isento        "), {}},
        {"no registration",
         remessa().Em(37, "              "),
         {R("86", 37, 50, "000456",
            "Inscrição Estadual não informada, a informação é obrigatória (CNPJ='11444777000161" + kOutra)}},
        {"registration with a blank in front",
         remessa().Em(37, " 9876543254   "),
         {R("86", 37, 50, "000456",
            "Inscrição Estadual inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {"registration of another state",
         remessa().Em(37, teste::kIESP),
         {R("86", 37, 50, "000456",
            "Inscrição Estadual ('110222336012  ') inválida para UF='TV' (CNPJ='11444777000161').")}},
        {"relationship 0", remessa().Em(121, "0"), {}},
        {"relationship 2", remessa().Em(121, "2"), {}},
        {"relationship 3",
         remessa().Em(121, "3"),
         {R("86", 121, 121, "000456",
            "Código de Relacionamento ('3') inválido (veja subitem 20D.1.5 do Convênio ICMS 20/04).")}},
        {"no relationship",
         remessa().Em(121, " "),
         {R("86", 121, 121, "000456",
            "Código de Relacionamento (' ') inválido (veja subitem 20D.1.5 do Convênio ICMS 20/04).")}},
        {"blanks",
         remessa().Em(126, "X"),
         {A("86", 122, 126, "", "As posições de 122 a 126 devem ser preenchidas com brancos.")}},
    };
    // Every case is judged against the same export, loaded through Julga86.
    for (const auto& c : casos)
        EXPECT_EQ(Julga86(exportacao, c.linha), c.achados) << c.nome;
}

TEST(ValidaRegistro86, DatesAgainstTheLastExportRead) {
    // The first export's invoice is of the 20th, the second's of the 5th: the shipment of the first is
    // compared with the second.
    const std::string primeira = Exportacao85Valida('2').Em(95, "20261120");
    const std::string segunda = Exportacao85Valida('1', "260000000002").Em(95, "20261105");
    const std::string remessa = teste::Remessa86De(primeira).Em(15, "20261110").Em(59, "20261110");
    // The file lines are: product at 3, first export at 4, second at 5, shipment at 6. The
    // shipment carries the first export's number, yet its dates (20261110) are compared with the
    // second export's invoice (20261105), giving two 'R' findings. Against the first export's
    // invoice (20261120) neither date would be larger.
    const auto achados = AchadosDoArquivo({teste::Produto75Valido(), primeira, segunda, remessa}, "86");
    EXPECT_EQ(achados,
              (std::vector<AchadoRegra>{
                  {'R', 6, "86", 15, 22, "000456",
                   "Data de Registro de Exportação ('20261110 ') maior que a Data de Emissão ('20261105') "
                   "informada no registro tipo 85."},
                  {'R', 6, "86", 59, 66, "000456",
                   "Data de Emissão da NF da Remessa('20261110 ') maior que a Data de Emissão ('20261105') "
                   "informada no registro tipo 85."}}));
    // Without any export in the file there is no invoice date to compare with: only the missing export.
    EXPECT_EQ(AchadosDoArquivo({teste::Produto75Valido(), remessa}, "86"),
              (std::vector<AchadoRegra>{{'R', 4, "86", 3, 14, "000456",
                                         "Não foi encontrado Registro Tipo 85 com informações iguais as "
                                         "informadas no campo 2 (número registro de exportação = "
                                         "'260000000001')."}}));
}

TEST(Confere86Com85E75, TheExportAndTheProductMustExist) {
    const std::string exportacao = Exportacao85Valida();
    const std::string outra = Exportacao85Valida('2', "260000000009");
    EXPECT_EQ(
        AchadosDoArquivo({teste::Produto75Valido(), exportacao, teste::Remessa86De(exportacao),
                          teste::Remessa86De(outra, "P9")},
                         "86"),
        (std::vector<AchadoRegra>{
            {'R', 6, "86", 3, 14, "000456",
             "Não foi encontrado Registro Tipo 85 com informações iguais as informadas no campo 2 (número "
             "registro de exportação = '260000000009')."},
            {'R', 6, "86", 72, 85, "000456",
             "Não foi encontrado Registro Tipo 75 com informações iguais às do campo 11 (código do "
             "produto = 'P9            ')."}}));
    // A shipment marks its product used: a product record after it is not reported unused.
    EXPECT_EQ(Com(AchadosDoArquivo(
                      {exportacao, teste::Remessa86De(exportacao, "p1"), teste::Produto75Valido()}, "75"),
                  "Não foi encontrado"),
              std::vector<AchadoRegra>{});
}

TEST(ValidaRegistro88, FieldChecks) {
    const std::string item = teste::Item54De(teste::Nota50Valida());
    const auto ecf = [&] { return teste::ItemEcf88De(item); };
    const std::string kSubtipo =
        "') inválido, informe 'ECF' (veja campo 2 da tabela do subitem 20-A do AnexoVI-RICMS/TV).";
    // The serial finding carries an empty document, unlike the sub-type finding, which carries
    // "000123".
    const AchadoRegra serie =
        R("88", 55, 74, "",
          "Número de série de fabricação (' E091234567890123456') inicia com caracter inválido (veja subitem "
          "11.1.9 do AnexoVI-RICMS/TV):");
    const AchadoRegra brancos =
        A("88", 75, 126, "", "As posições de 75 a 126 devem ser preenchidas com brancos.");
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The sub-type "ecf" in small letters passes, as does a serial number that is blank or starts
    // with any letter; only a leading blank is refused. The last case shows that a wrong sub-type
    // does not stop the record's other checks: all three findings come out, in column order.
    const Caso casos[] = {
        {"valid", ecf(), {}},
        {"sub-type in small letters", ecf().Em(3, "ecf"), {}},
        {"no serial number", ecf().Em(55, std::string(20, ' ')), {}},
        {"serial number of any letter", ecf().Em(55, "X"), {}},
        {"serial number with a blank in front", ecf().Em(55, " "), {serie}},
        {"blanks", ecf().Em(126, "0"), {brancos}},
        {"another sub-type, and every other step",
         ecf().Em(3, "EFC").Em(55, " ").Em(75, "X"),
         {R("88", 3, 5, "000123", "Subtipo ('EFC" + kSubtipo), serie, brancos}},
    };
    // Only ValidaRegistro88 runs here, so the type-54 match of the next test is not involved.
    for (const auto& c : casos)
        EXPECT_EQ(RegraTeste().Julga(c.linha, {ValidaRegistro88}).Achados(), c.achados) << c.nome;
}

TEST(Confere88Com54, EveryEcfItemNeedsAnEarlierItem54) {
    const std::string nota = teste::Nota50Valida();
    const std::string item = teste::Item54De(nota);
    const std::string ecf = teste::ItemEcf88De(item);
    // Item "001" with product "P2": its ECF record differs from ecf only in the product, and no
    // item of that product is in the files below.
    const std::string outro = teste::ItemEcf88De(teste::Item54De(nota, "001", "P2"));
    const auto nao_encontrado = [](int linha) {
        return AchadoRegra{'R', linha, "88", 6, 54, "000123", kNaoEncontrado54};
    };
    const auto do_arquivo = [&](const std::vector<std::string>& registros) {
        return Com(AchadosDoArquivo(registros, "88"), "Não foi encontrado");
    };
    // Two ECF records of one item share its entry; one that differs only in the product has none.
    EXPECT_EQ(do_arquivo({nota, item, teste::Produto75Valido(), ecf, ecf, outro}),
              std::vector<AchadoRegra>{nao_encontrado(8)});
    // An item after its ECF record comes too late for it.
    EXPECT_EQ(do_arquivo({nota, teste::Produto75Valido(), ecf, item}),
              std::vector<AchadoRegra>{nao_encontrado(5)});
    // A record of another sub-type is matched too when its columns are an ECF item's; else it has no entry.
    const std::string outro_subtipo = ConstrutorRegistro(outro).Em(3, "XYZ");
    const std::string sem_entrada = ConstrutorRegistro(ecf).Em(3, "XYZ").Em(41, "P3");
    EXPECT_EQ(do_arquivo({nota, item, teste::Produto75Valido(), outro, outro_subtipo, sem_entrada}),
              (std::vector<AchadoRegra>{nao_encontrado(6), nao_encontrado(7)}));
}

TEST(Registros85A88, OlderGenerations) {
    // The invoice date is moved into November 2004 so that it lies within the G3 period given
    // below.
    const std::string nota = ConstrutorRegistro(teste::Nota50Valida()).Em(31, "20041110");
    const std::string item = teste::Item54De(nota);
    const std::string exportacao = Exportacao85Valida();
    const std::vector<std::string> registros{nota,
                                             item,
                                             teste::Produto75Valido(),
                                             exportacao,
                                             teste::Remessa86De(exportacao),
                                             teste::ItemEcf88De(item),
                                             teste::ItemEcf88De(teste::Item54De(nota, "002")).Em(126, "X")};
    // The refusal of an unknown record type spans columns 1 to 2 and has an empty document.
    const auto tipo_invalido = [](int linha, std::string tipo) {
        return AchadoRegra{'R',
                           linha,
                           tipo,
                           1,
                           2,
                           "",
                           "tipo de registro ('" + tipo + "') inválido (veja item 7 do AnexoVI-RICMS/TV)."};
    };
    // G3 (and G2, as G3) knows no records 85 and 86, and judges the ECF items as G4 does.
    teste::ExecucaoValidacao g3;
    // The run's clock is set to 10 December 2004, after the November 2004 period; the G1 run below
    // is likewise set to 10 April 2002.
    g3.relogio.agora = {2004, 12, 10, 8, 0, 0};
    ASSERT_TRUE(g3.Valida(teste::ArquivoCom(registros, "20041101", "20041130"), Geracao::G3));
    const auto criticas = g3.Criticas();
    EXPECT_EQ(teste::AchadosDoTipo(criticas, "85"), std::vector<AchadoRegra>{tipo_invalido(6, "85")});
    EXPECT_EQ(teste::AchadosDoTipo(criticas, "86"), std::vector<AchadoRegra>{tipo_invalido(7, "86")});
    EXPECT_EQ(teste::AchadosDoTipo(criticas, "88"),
              (std::vector<AchadoRegra>{
                  {'A', 9, "88", 75, 126, "", "As posições de 75 a 126 devem ser preenchidas com brancos."},
                  {'R', 9, "88", 6, 54, "000123", kNaoEncontrado54}}));

    // G1 counts its type-88 records and judges none of them.
    teste::ExecucaoValidacao g1;
    g1.relogio.agora = {2002, 4, 10, 8, 0, 0};
    // The G1 file is assembled by hand: record 10 for March 2002, record 11, one type-88 record
    // with a wrong sub-type, a leading blank in its serial and an 'X' at 126, and record 90 with
    // the counts {"88", 1} and {"99", 4}.
    ASSERT_TRUE(g1.Valida(teste::ComCRLF({teste::Registro10("20020301", "20020331", '1'), teste::Registro11(),
                                          ConstrutorRegistro("88").Em(3, "XYZ").Em(55, " X").Em(126, "X"),
                                          teste::Registro90({{"88", 1}, {"99", 4}})}),
                          Geracao::G1));
    // Despite the three faults written into the type-88 record, no finding of type 88 comes out.
    EXPECT_EQ(teste::AchadosDoTipo(g1.Criticas(), "88"), std::vector<AchadoRegra>{});
}

} // namespace quivelar
