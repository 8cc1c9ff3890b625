/*
 * Tests the record-50 rule, first on single records and then on a whole file. The Regra50 fixture
 * builds a context from a type-10 header for a chosen period, generation and code, and allocates
 * the CFOP totals for that period's months. Julga feeds one line through the rule, and Achados
 * turns the raised Critica values into comparable Achado values. Each record is made by
 * overwriting 1-based columns of a valid invoice through ConstrutorRegistro::Em, so each test
 * changes only the fields it judges. The last test runs the full validation over a file and reads
 * the findings and totals from the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252.h"
#include "support/construtor_registro.h"
#include "support/contexto_teste.h"
#include "support/documentos_teste.h"
#include "support/execucao_validacao.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::ConstrutorRegistro;
using teste::kCNPJInformante;
using teste::kIEInformante;
using teste::kIESP;
// Another company of the home state.
constexpr std::string_view kCNPJ = teste::kCNPJParte;
constexpr std::string_view kIE = teste::kIEParte;

// A normal invoice of the period of `Regra50` that passes every check: 100,00 of CFOP 5102 to another
// company of the home state, base 100,00, ICMS 17,00.
ConstrutorRegistro Nota() {
    // The date 10 March 2005 falls inside the default Regra50 period (20050301 to 20050331), so
    // the valid invoice raises no date finding.
    return teste::Nota50Valida().Em(31, "20050310");
}

// The same invoice in the oldest layout: sub-series 46-47, number 48-53, CFOP 54-56, no issuer.
ConstrutorRegistro NotaG1() {
    // Dated March 2002 to fit the G1 fixture's period. The series becomes "1  " at 43-45, and the
    // three-digit CFOP "512" sits at 54-56 instead of the four-digit field at 52-55.
    return ConstrutorRegistro(Nota().Texto())
        .Em(31, "20020310")
        .Em(43, "1  ")
        .Em(46, "  ")
        .Em(48, "000123")
        .Em(54, "512");
}

// One finding reduced to its status letter ('R' or 'A' in these tests), its column range and its
// text in UTF-8, so expectations can be written as literals. The defaulted == lets whole vectors
// be compared with EXPECT_EQ.
struct Achado {
    char status;
    int inicio, fim;
    std::string texto; // UTF-8
    bool operator==(const Achado&) const = default;
};

// Lets gtest print a mismatched finding as, for example, "R 43-45 Série ...", rather than as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Achado& a) {
    return os << a.status << ' ' << a.inicio << '-' << a.fim << ' ' << a.texto;
}

// Record-50 rule runs on one context: each record goes in as the next line and is judged alone.
struct Regra50 : teste::ContextoTeste {
    // By default: generation G4, March 2005, header code '3'. The tests of older generations pass
    // a matching period and code, for example G2 with 2003 and '2', or G1 with 2002 and '1'.
    explicit Regra50(Geracao geracao = Geracao::G4, std::string_view inicio = "20050301",
                     std::string_view fim = "20050331", char codigo = '3')
        : ContextoTeste(teste::Registro10(inicio, fim, codigo), geracao) {
        // Allocates the totals from the first to the last month of the period, taken from the
        // first six characters of each date. For example, 20050101..20050331 gives 200501..200503,
        // the months that ValorMes is later asked about. This runs before any Julga, because each
        // judged record may add to these totals.
        dados.totais_cfop.Aloca(std::stoi(std::string(inicio.substr(0, 6))),
                                std::stoi(std::string(fim.substr(0, 6))));
    }
    // Each call appends one line to the same context, so totals and the CFOP list build up across
    // calls on one fixture. Returning *this allows calls such as Regra50(g).Julga(l).Achados().
    Regra50& Julga(const std::string& linha) {
        PoeLinha(linha);
        // ValidaRegistro50 receives only the context, so the current line is copied into
        // ctx.registro50 before the rule runs.
        ctx.registro50 = *ctx.linha_atual;
        ValidaRegistro50(ctx);
        return *this;
    }
    // The findings so far, all carrying the record's document number `documento`.
    std::vector<Achado> Achados(std::string_view documento = "000123") {
        std::vector<Achado> achados;
        for (const Critica& c : Criticas()) {
            // A non-fatal check, so one wrong number still leaves the full list for comparison.
            // Records with a damaged number pass the number they carry, for example "000000" from
            // TudoErrado.
            EXPECT_EQ(c.documento, documento) << c.texto;
            EXPECT_EQ(c.tipo, "50");
            // The status is cast to char, and the text is converted from CP1252 so that it matches
            // the UTF-8 literals of the tests.
            achados.push_back(
                {static_cast<char>(c.status), c.posicao_inicial, c.posicao_final, Cp1252ParaUtf8(c.texto)});
        }
        return achados;
    }
    // The findings whose text holds `trecho`.
    std::vector<Achado> AchadosCom(std::string_view trecho) {
        std::vector<Achado> achados;
        for (auto& a : Achados())
            if (a.texto.find(trecho) != std::string::npos) achados.push_back(std::move(a));
        return achados;
    }
};

// A fresh fixture with the default March 2005 period for each call, so no findings or totals carry
// over between cases.
std::vector<Achado> AchadosDe(const std::string& linha, Geracao geracao = Geracao::G4) {
    return Regra50(geracao).Julga(linha).Achados();
}

// A record wrong in every field after its series: blank in the CNPJ, no date, issuer X, number 0, model 99,
// letters in every amount, rate and CFOP, an unknown situation.
ConstrutorRegistro TudoErrado() {
    // Column 43, the series, is left as in Nota, so each test chooses the series itself. The
    // situation "Z" at 126 is overwritten to "N" where a normal record is needed.
    return ConstrutorRegistro(Nota().Texto())
        .Em(3, "1144477700016 ")
        .Em(31, "20051345")
        .Em(41, "99")
        .Em(46, "000000")
        .Em(52, "51O2")
        .Em(56, "X")
        .Em(57, "000000001000A000000001000A000000000170A000000000000A000000000000A")
        .Em(122, "17,0")
        .Em(126, "Z");
}

} // namespace

// The lower-case situation "n" is accepted just like "N".
TEST(ValidaRegistro50, AValidInvoiceGetsNothing) {
    EXPECT_EQ(AchadosDe(Nota()), std::vector<Achado>{});
    EXPECT_EQ(AchadosDe(ConstrutorRegistro(Nota().Texto()).Em(126, "n")), std::vector<Achado>{});
}

// Whatever else is broken in TudoErrado, a bad series yields a single finding on 43-45. The
// expected number is "000000", the one TudoErrado wrote at 46-51.
TEST(ValidaRegistro50, AnInvalidSeriesIsTheOnlyFindingWhateverElseIsWrong) {
    struct Caso {
        std::string serie, texto;
    };
    const Caso casos[] = {
        {"000", "Série da Nota Fiscal ('000') não pode ser 0 (veja subitem 11.1.9 do AnexoVI-RICMS/TV)."},
        {"UN ", "Série da Nota Fiscal ('UN ') não pode ser 'UN' (veja subitem 11.1.9 do AnexoVI-RICMS/TV)."},
        {"A1 ", "Série da Nota Fiscal ('A1 ') inválida (veja subitem 11.1.9 do AnexoVI-RICMS/TV)."},
    };
    for (const auto& c : casos) {
        Regra50 t;
        // The situation is set to "N" so that the record is normal while the series alone varies.
        t.Julga(TudoErrado().Em(43, c.serie).Em(126, "N"));
        EXPECT_EQ(t.Achados("000000"), (std::vector<Achado>{{'R', 43, 45, c.texto}})) << c.serie;
        // No CFOP was listed, so the judgement ended before the CFOP step, although the CFOP
        // "51O2" is also invalid.
        EXPECT_EQ(t.dados.lista_cfop.Quantidade(), 0);
    }
}

// Here the series is Nota's valid one, so the CNPJ with a trailing blank becomes the first and
// only finding, and every later error is left unreported.
TEST(ValidaRegistro50, ACnpjWithBlanksIsTheOnlyFindingAfterTheSeries) {
    Regra50 t;
    t.Julga(TudoErrado().Em(126, "N"));
    EXPECT_EQ(t.Achados("000000"),
              (std::vector<Achado>{
                  {'R', 3, 16, "CNPJ ('1144477700016 ') campo numérico com caracteres em branco."}}));
}

// A valid CNPJ lets every later step report. The expected vector fixes the order: date, issuer,
// number, model, two amount checks, then the amounts again with their own wording, then the
// too-high warnings on Outras and the rate.
TEST(ValidaRegistro50, FindingsComeInStepOrder) {
    // Every step after the CNPJ finds something in this normal record dated after the period.
    const std::string linha = ConstrutorRegistro(TudoErrado().Texto())
                                  .Em(3, kCNPJ)
                                  .Em(31, "20050401")
                                  .Em(46, "00012X")
                                  .Em(52, "5102")
                                  .Em(109, "1000000000000")
                                  .Em(122, "2701")
                                  .Em(126, "N");
    // The shared tail of the format messages that cite subitems 5.2.1 and 5.3.1.
    const std::string formato = " em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
    Regra50 t;
    t.Julga(linha);
    EXPECT_EQ(
        t.Achados("00012X"),
        (std::vector<Achado>{
            {'R', 31, 38,
             "Data de Emissão ou Recebimento ('20050401 ') maior que a Data Final ('20050331') informada no "
             "registro tipo 10."},
            {'R', 56, 56,
             "Emitente ('X') inválido: informe 'P' ou 'T'(veja subitem 11.1.10 do AnexoVI-RICMS/TV)."},
            {'R', 46, 51,
             "Número da Nota Fiscal ('00012X') em formato inválido (veja subitem 5.2.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 41, 42,
             "Modelo ('99') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV)."},
            {'R', 57, 69, "Valor Total ('000000001000A')" + formato},
            {'R', 70, 82, "Base de Cálculo do ICMS ('000000001000A')" + formato},
            // normal document: no CFOP judgement for a date outside the period
            {'R', 57, 69,
             "Valor Total ('000000001000A') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."},
            {'R', 70, 82, "Valor da Base de Cálculo do ICMS ('000000001000A')" + formato},
            {'R', 83, 95, "Valor do ICMS ('000000000170A')" + formato},
            {'R', 96, 108, "Valor Isento ou Não-Tributário ('000000000000A')" + formato},
            {'A', 109, 121,
             "Valor do campo Outras muito alto ('1000000000000'), verifique se a informação está correta."},
            {'A', 122, 125, "Alíquota ('2701') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."},
        }));
    // The CFOP "5102" is listed once, yet nothing is totalled, because the date 20050401 lies past
    // the allocated months.
    EXPECT_EQ(t.dados.lista_cfop.Quantidade(), 1);
    EXPECT_EQ(t.dados.totais_cfop.CodigosUsados(), 0);
}

// Before the period, only a normal record is rejected. The situations "x" and "E" let an older
// date pass, and 30 February is reported as an invalid date instead of an early one.
TEST(ValidaRegistro50, DatesOutsideThePeriod) {
    const std::string antes =
        "Data de Emissão ou Recebimento ('20050228 ') menor que a Data Inicial ('20050301') "
        "informada no registro tipo 10.";
    struct Caso {
        std::string data, situacao;
        std::vector<Achado> achados;
    };
    const Caso casos[] = {
        {"20050228", "N", {{'R', 31, 38, antes}}},
        {"20050228", "x", {}}, // extemporaneous documents may be older
        {"20050228", "E", {}},
        {"20050230",
         "N",
         {{'R', 31, 38,
           "Data de Emissão ou Recebimento ('20050230 ') inválida (veja subitem 5.3.1 do "
           "AnexoVI-RICMS/TV)."}}},
    };
    // In every case the date is in February, outside the allocated March, so no case adds to the
    // totals.
    for (const auto& c : casos) {
        Regra50 t;
        t.Julga(Nota().Em(31, c.data).Em(126, c.situacao));
        EXPECT_EQ(t.Achados(), c.achados) << c.data << c.situacao;
        EXPECT_EQ(t.dados.totais_cfop.CodigosUsados(), 0);
    }
}

// Each case changes only the party fields of the valid invoice: CNPJ 3-16, IE 17-30, UF 39-40,
// CFOP 52-55 and issuer 56.
TEST(ValidaRegistro50, PartiesOfANormalInvoice) {
    struct Caso {
        const char* nome;
        ConstrutorRegistro nota;
        std::vector<Achado> achados;
    };
    const Caso casos[] = {
        {"the informant's own CNPJ: a warning only",
         Nota().Em(3, kCNPJInformante),
         {{'A', 3, 16, "CNPJ ('11222333000181') igual ao informado no registro tipo 10."}}},
        {"wrong check digits",
         Nota().Em(3, "11444777000162"),
         {{'R', 3, 16,
           "Dígito do CNPJ informado ('11444777000162') não confere (Inscrição Estadual='9876543254    ', "
           "UF='TV')."}}},
        {"unknown UF: no registration check",
         Nota().Em(39, "XX").Em(17, "1"),
         {{'R', 39, 40, "Unidade da Federação ('XX') inválida."}}},
        {"the informant's own IE",
         Nota().Em(17, kIEInformante).Em(56, "T"),
         {{'A', 17, 30, "Inscrição Estadual ('1234567850    ') igual ao informado no registro tipo 10."}}},
        {"no IE",
         Nota().Em(17, std::string(14, ' ')),
         {{'R', 17, 30,
           "Inscrição Estadual não informada, a informação é obrigatória (CNPJ='11444777000161', "
           "UF='TV')."}}},
        {"IE with a leading blank",
         Nota().Em(17, " 9876543254   "),
         {{'R', 17, 30,
           "Inscrição Estadual inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):"}}},
        {"IE of another state",
         Nota().Em(17, kIESP),
         {{'R', 17, 30,
           "Inscrição Estadual ('110222336012  ') inválida para UF='TV' (CNPJ='11444777000161')."}}},
        {"ISENTO", Nota().Em(17, "isento        "), {}},
        {"abroad with a registration and a CNPJ",
         Nota().Em(39, "EX").Em(52, "7102"),
         {{'R', 17, 30,
           "Inscrição Estadual ('9876543254    ') inválida para UF=EX (veja subitem 11.1.6.1 do "
           "AnexoVI-RICMS/TV)."},
          {'R', 3, 16,
           "CNPJ ('11444777000161') inválida para UF=EX (veja subitem 11.1.5.2 do AnexoVI-RICMS/TV)."}}},
        {"abroad, exempt, zero CNPJ",
         Nota().Em(3, "00000000000000").Em(17, "ISENTO        ").Em(39, "EX").Em(52, "7102"),
         {}},
    };
    // AchadosDe gives each case its own fixture, so one case's findings cannot leak into the next.
    for (const auto& c : casos)
        EXPECT_EQ(AchadosDe(c.nota), c.achados) << c.nome;
}

// A zero CNPJ paired with an IE of another state stops the record at the CNPJ in the April 2005
// run. The same record judged under G3 in March 2004 goes on to the later checks.
TEST(ValidaRegistro50, AZeroCnpjOfAStateFromApril2004EndsTheRecord) {
    // Everything after the registration checks would find something.
    const auto nota = [] {
        // A lambda returns a new builder on each call, so the second use can change the date
        // without touching the record of the first use.
        return Nota().Em(3, "00000000000000").Em(17, kIESP).Em(57, "0000000000000").Em(122, "2701");
    };
    Regra50 t;
    t.Julga(nota());
    EXPECT_EQ(t.Achados(),
              (std::vector<Achado>{{'R', 3, 16, "CNPJ ('00000000000000') campo numérico zerado."}}));
    // Neither the CFOP list nor the totals grew, although the Valor Total of zero and the rate
    // 2701 would each have raised a finding.
    EXPECT_EQ(t.dados.lista_cfop.Quantidade(), 0);
    EXPECT_EQ(t.dados.totais_cfop.CodigosUsados(), 0);

    // Before April 2004 the record goes on (a code-3 file of March 2004 is judged by G3).
    Regra50 antes(Geracao::G3, "20040301", "20040331");
    antes.Julga(nota().Em(31, "20040310"));
    const auto achados = antes.Achados();
    // Three findings in all, the first about the other state's IE. The record also reaches the
    // totals: one document under the exit group (2) for code 5102.
    ASSERT_EQ(achados.size(), 3u);
    EXPECT_EQ(achados[0].texto,
              "Inscrição Estadual ('110222336012  ') inválida para UF='TV' (CNPJ='00000000000000').");
    EXPECT_EQ(antes.dados.totais_cfop.Valor(1, 2, 5102), 1);
}

// The lower-case situation "s" is judged as cancelled. The expected findings are format and
// leading-blank checks only, with no party checks.
TEST(ValidaRegistro50, ACancelledInvoice) {
    Regra50 t;
    t.Julga(Nota().Em(17, " 9876543254   ").Em(39, " T").Em(52, "51 2").Em(57, "00000000001A0").Em(126, "s"));
    const std::string formato = " em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
    EXPECT_EQ(
        t.Achados(),
        (std::vector<Achado>{
            {'R', 57, 69, "Valor Total ('00000000001A0')" + formato},
            {'R', 52, 55, "CFOP ('51 2')" + formato},
            {'R', 57, 69, "Valor Total ('00000000001A0')" + formato},
            {'R', 17, 30,
             "Inscrição Estadual inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):"},
            {'R', 39, 40, "UF inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):"},
        }));
    // A cancelled invoice adds no CFOP to the list.
    EXPECT_EQ(t.dados.lista_cfop.Quantidade(), 0);
}

TEST(ValidaRegistro50, SituationsByGeneration) {
    // The citation of subitem 11.1.14 appears twice in the expected text.
    const std::string invalida =
        "') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem 11.1.14 do AnexoVI-RICMS/TV).";
    struct Caso {
        Geracao geracao;
        std::string modelo, situacao;
        bool aceita;
    };
    // Under G4, model 55 accepts "2" and "4" and model 01 accepts "X" and "e", but model 01
    // rejects "2" and a blank. G3 also rejects "2" for model 01.
    const Caso casos[] = {
        {Geracao::G4, "55", "2", true},  {Geracao::G4, "55", "4", true}, {Geracao::G4, "01", "2", false},
        {Geracao::G4, "01", "X", true},  {Geracao::G4, "01", "e", true}, {Geracao::G4, "01", " ", false},
        {Geracao::G3, "01", "2", false}, {Geracao::G3, "01", "X", true},
    };
    for (const auto& c : casos) {
        // The period and the date follow the generation: March 2005 for G4 and March 2004 for G3.
        // This keeps date findings out of the cases.
        Regra50 t(c.geracao, c.geracao == Geracao::G4 ? "20050301" : "20040301",
                  c.geracao == Geracao::G4 ? "20050331" : "20040331");
        t.Julga(Nota()
                    .Em(31, c.geracao == Geracao::G4 ? "20050310" : "20040310")
                    .Em(41, c.modelo)
                    .Em(126, c.situacao));
        // Only the situation findings are compared, so any other finding the model raises is
        // ignored.
        const auto achados = t.AchadosCom("Situação");
        if (c.aceita)
            EXPECT_TRUE(achados.empty()) << c.modelo << c.situacao;
        else
            EXPECT_EQ(achados, (std::vector<Achado>{
                                   {'R', 126, 126, "Situação da Nota Fiscal ('" + c.situacao + invalida}}))
                << c.modelo << c.situacao;
    }
}

// G4 accepts models 21 and 55. G3 rejects 55 for this record, "00" is reported as a missing value,
// and "1 " is reported as a format error.
TEST(ValidaRegistro50, Models) {
    struct Caso {
        Geracao geracao;
        std::string modelo;
        std::string texto; // empty: accepted
    };
    const Caso casos[] = {
        {Geracao::G4, "21", ""},
        {Geracao::G4, "55", ""},
        {Geracao::G3, "55",
         "Modelo ('55') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV)."},
        {Geracao::G4, "00", "Modelo não pode ser zero ('00'), a informação é obrigatória."},
        {Geracao::G4, "1 ", "Modelo ('1 ') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."},
    };
    for (const auto& c : casos) {
        // The period and date choice works as in SituationsByGeneration.
        const bool g4 = c.geracao == Geracao::G4;
        Regra50 t(c.geracao, g4 ? "20050301" : "20040301", g4 ? "20050331" : "20040331");
        t.Julga(Nota().Em(31, g4 ? "20050310" : "20040310").Em(41, c.modelo));
        const auto achados = t.Achados();
        if (c.texto.empty())
            EXPECT_TRUE(achados.empty()) << c.modelo;
        else
            EXPECT_EQ(achados, (std::vector<Achado>{{'R', 41, 42, c.texto}})) << c.modelo;
    }
}

// In these cases, entry codes 1350, 1352, 1353, 2352 and 3350 pass only when the record is the
// informant's own, through its IE, its CNPJ or issuer "P"/"p". 1354, the exit codes and 7358 are
// rejected even then.
TEST(ValidaRegistro50, TransportCodesBelongToRecord70ExceptTheInformantsOwnEntries) {
    const std::string transporte = "') inválido (TRANSPORTE utilize o registro 70).";
    struct Caso {
        const char* nome;
        ConstrutorRegistro nota;
        bool rejeita;
    };
    // Issued by the other party ("T"), so that only the IE or the CNPJ makes the record the informant's own.
    const auto de = [](std::string_view cfop, std::string_view uf, std::string_view ie) {
        // Sets the CFOP, UF and IE, and marks the issuer as "T".
        return Nota().Em(52, cfop).Em(39, uf).Em(17, ie).Em(56, "T");
    };
    const Caso casos[] = {
        {"1352 with the informant's IE", de("1352", "TV", kIEInformante), false},
        {"1352 of another company", de("1352", "TV", kIE), true},
        {"1354 with the informant's IE", de("1354", "TV", kIEInformante), true},
        {"1350 with the informant's CNPJ", de("1350", "TV", kIE).Em(3, kCNPJInformante), false},
        {"1353 issued by the informant", de("1353", "TV", kIE).Em(56, "p"), false},
        {"5353 with the informant's IE", de("5353", "TV", kIEInformante), true},
        {"2352 with the informant's IE", de("2352", "SP", kIEInformante), false},
        {"2351 of another company", de("2351", "SP", kIESP), true},
        {"6352 with the informant's IE", de("6352", "SP", kIEInformante), true},
        {"3350 with the informant's IE", de("3350", "EX", kIEInformante), false},
        {"7358 issued by the informant", de("7358", "EX", "ISENTO        ").Em(56, "P"), true},
        {"5102", de("5102", "TV", kIE), false},
    };
    for (const auto& c : casos) {
        Regra50 t;
        t.Julga(c.nota);
        // substr(51, 4) is zero-based, so it reads columns 52-55, the CFOP field.
        const std::string cfop(c.nota.Texto().substr(51, 4));
        const auto achados = t.AchadosCom("TRANSPORTE");
        if (c.rejeita)
            EXPECT_EQ(achados, (std::vector<Achado>{{'R', 52, 55, "CFOP ('" + cfop + transporte}})) << c.nome;
        else
            EXPECT_TRUE(achados.empty()) << c.nome;
        // The document still counts under its code.
        EXPECT_EQ(t.dados.totais_cfop.Valor(1, cfop[0] < '5' ? 1 : 2, std::stoi(cfop)), 1) << c.nome;
    }
}

// A warning ('A') names the scope that the code's first digit conflicts with. For example, 6102
// with UF TV is "internas", 5102 with SP is "interestaduais", and 5102 with EX is "com o
// exterior".
TEST(ValidaRegistro50, StateWarningsOfTheCfopGroups) {
    struct Caso {
        std::string cfop, uf, ie, ambito; // empty ambito: no warning
    };
    const std::string isento = "ISENTO        ";
    const Caso casos[] = {
        {"5102", "TV", std::string(kIE), ""},
        {"6102", "TV", std::string(kIE), "internas"},
        {"5102", "EX", isento, "com o exterior"},
        {"5102", "SP", std::string(kIESP), "interestaduais"},
        {"1102", "SP", std::string(kIESP), "interestaduais"},
        {"2102", "SP", std::string(kIESP), ""},
        {"2102", "EX", isento, "com o exterior"},
        {"7102", "TV", std::string(kIE), "internas"},
        {"3102", "SP", std::string(kIESP), "interestaduais"},
        {"7102", "EX", isento, ""},
    };
    for (const auto& c : casos) {
        Regra50 t;
        t.Julga(
            Nota().Em(52, c.cfop).Em(39, c.uf).Em(17, c.ie).Em(3, c.uf == "EX" ? "00000000000000" : kCNPJ));
        const auto achados = t.Achados();
        if (c.ambito.empty())
            EXPECT_TRUE(achados.empty()) << c.cfop << c.uf;
        else
            EXPECT_EQ(achados, (std::vector<Achado>{{'A', 52, 55,
                                                     "CFOP ('" + c.cfop + "') inválido para operações " +
                                                         c.ambito + " (UF='" + c.uf + "')."}}))
                << c.cfop << c.uf;
    }
}

// An unknown, zero or malformed code is rejected. It still enters the CFOP list once but adds
// nothing to the totals.
TEST(ValidaRegistro50, InvalidCodesAreRejectedAndNotTotalled) {
    struct Caso {
        std::string cfop, texto;
    };
    const Caso casos[] = {
        {"5108", "CFOP ('5108') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70)."},
        {"0000", "CFOP não pode ser zero ('0000'), a informação é obrigatória."},
        {"51O2", "CFOP ('51O2') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."},
    };
    for (const auto& c : casos) {
        Regra50 t;
        t.Julga(Nota().Em(52, c.cfop));
        EXPECT_EQ(t.Achados(), (std::vector<Achado>{{'R', 52, 55, c.texto}})) << c.cfop;
        EXPECT_EQ(t.dados.lista_cfop.Quantidade(), 1);
        EXPECT_EQ(t.dados.totais_cfop.CodigosUsados(), 0);
    }
    // The older tables lack some codes: no finding and no totals.
    Regra50 g3(Geracao::G3, "20040301", "20040331");
    g3.Julga(Nota().Em(31, "20040310").Em(52, "5108"));
    EXPECT_EQ(g3.Achados(), std::vector<Achado>{});
    EXPECT_EQ(g3.dados.totais_cfop.CodigosUsados(), 0);
}

// The amounts carry two implied decimals. 0000999999999 (9.999.999,99) passes, and 0001000000000
// (10.000.000,00) warns. A rate of 0, 7% or 27% passes. A rate between 0 and 7%, or above 27%,
// warns. A blank in the rate is rejected.
TEST(ValidaRegistro50, AmountsAndRates) {
    const auto alto = [](std::string nome, std::string valor) {
        return nome + " muito alto ('" + valor + "'), verifique se a informação está correta.";
    };
    struct Caso {
        int coluna;
        std::string valor;
        std::vector<Achado> achados;
    };
    const Caso casos[] = {
        {57,
         "0000000000000",
         {{'A', 57, 69,
           "Valor Total igual a zero ('0000000000000'), verifique se a informação está correta."}}},
        {57, "0000999999999", {}},
        {57, "0001000000000", {{'A', 57, 69, alto("Valor Total", "0001000000000")}}},
        {70, "0001000000000", {{'A', 70, 82, alto("Valor da Base de Cálculo do ICMS", "0001000000000")}}},
        {83, "9999999999999", {{'A', 83, 95, alto("Valor do ICMS", "9999999999999")}}},
        {96, "0001000000000", {{'A', 96, 108, alto("Valor Isento ou Não-Tributário", "0001000000000")}}},
        {122, "0000", {}},
        {122, "0700", {}},
        {122, "2700", {}},
        {122,
         "0001",
         {{'A', 122, 125,
           "Alíquota ('0001') menor que 7% e maior que 0% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}}},
        {122,
         "0699",
         {{'A', 122, 125,
           "Alíquota ('0699') menor que 7% e maior que 0% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}}},
        {122,
         "2701",
         {{'A', 122, 125, "Alíquota ('2701') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}}},
        {122,
         " 700",
         {{'R', 122, 125,
           "Alíquota (' 700') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)."}}},
    };
    // Each case writes one value into one column of the valid invoice and judges it on a fresh
    // fixture.
    for (const auto& c : casos)
        EXPECT_EQ(AchadosDe(Nota().Em(c.coluna, c.valor)), c.achados) << c.coluna << ' ' << c.valor;
}

TEST(ValidaRegistro50, NormalInvoicesOfThePeriodAddToTheCfopTotals) {
    // A three-month period, so ValorMes can be checked by month.
    Regra50 t(Geracao::G4, "20050101", "20050331");
    t.Julga(Nota().Em(31, "20050110"));
    // A March invoice with a Valor Total of 2,50 and zero base and ICMS.
    t.Julga(
        Nota().Em(31, "20050315").Em(57, "0000000000250").Em(70, "0000000000000").Em(83, "0000000000000"));
    // A 1102 entry issued by the other party, counted in group 1.
    t.Julga(Nota().Em(52, "1102").Em(56, "T"));
    // Not added: cancelled, an ICMS value that is not all digits, another generation's code.
    t.Julga(Nota().Em(126, "S"));
    t.Julga(Nota().Em(83, "00000000017 0"));
    t.Julga(Nota().Em(52, "5405").Em(57, "A000000000000"));

    const TotaisCFOP& totais = t.dados.totais_cfop;
    // Two documents under 5102: the January and March invoices. The three records below are not
    // added.
    EXPECT_EQ(totais.Valor(1, 2, 5102), 2);
    // Index 2 sums the Valor Total: 100,00 + 2,50 = 102.5. Index 3 sums the base (100 + 0) and
    // index 4 the ICMS (17 + 0).
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5102), 102.5);
    EXPECT_DOUBLE_EQ(totais.Valor(3, 2, 5102), 100);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 2, 5102), 17);
    // By month: one in January, none in February, one in March, whose Valor Total is 2,50.
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200501), 1);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200502), 0);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200503), 1);
    EXPECT_DOUBLE_EQ(totais.ValorMes(2, 2, 5102, 200503), 2.5);
    EXPECT_EQ(totais.Valor(1, 1, 1102), 1);
    EXPECT_EQ(totais.Valor(1, 1, 5102), 0);
    // Two codes used: 5102 and 1102.
    EXPECT_EQ(totais.CodigosUsados(), 2);

    // The list holds each code once, in order of first appearance. It includes 5405, which was
    // never totalled.
    std::vector<std::string> lista;
    for (int i = 0; i < t.dados.lista_cfop.Quantidade(); ++i)
        lista.emplace_back(t.dados.lista_cfop.Codigo(i));
    EXPECT_EQ(lista, (std::vector<std::string>{"5102", "1102", "5405"}));
}

// Under G2, an amount that is not all digits raises one finding and a "VALIDAÇÃO CANCELADA"
// message, and no later step runs.
TEST(ValidaRegistro50, TheSecondGenerationStopsAtAnAmountNotAllDigitsWithAMessage) {
    struct Caso {
        int coluna;
        std::string achado, campo, exigido;
    };
    const Caso casos[] = {
        {57,
         "Valor Total ('00000000100A0') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
         "AnexoVI-RICMS/TV).",
         "Valor Total (posição 57 a 69): ", "Valor Total"},
        {70,
         "Base de Cálculo do ICMS ('00000000100A0') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
         "AnexoVI-RICMS/TV).",
         "Base de Cálculo do ICMS(posição 70 a 82): ", "Valor de Base de Cálculo do ICMS"},
        {83,
         "Valor do ICMS ('00000000100A0') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
         "AnexoVI-RICMS/TV).",
         "Valor do ICMS(posição 83 a 95): ", "Valor do ICMS"},
    };
    for (const auto& c : casos) {
        // G2 uses header code '2' and a March 2003 period.
        Regra50 t(Geracao::G2, "20030301", "20030331", '2');
        // The rate would be warned if the checks went on.
        t.Julga(Nota().Em(31, "20030310").Em(c.coluna, "00000000100A0").Em(122, "2701"));
        // One finding covering the 13 columns of the field, for example 57 to 69.
        EXPECT_EQ(t.Achados(), (std::vector<Achado>{{'R', c.coluna, c.coluna + 12, c.achado}})) << c.coluna;
        ASSERT_EQ(t.interacao.mensagens.size(), 1u);
        EXPECT_EQ(t.interacao.mensagens[0].titulo, "Atenção");
        // The field label for the base and for the ICMS has no space before "(posição".
        EXPECT_EQ(t.interacao.mensagens[0].linhas,
                  (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                            "   Registro tipo 50 campo " + c.campo,
                                            "   - a informação ('00000000100A0') é inválida.",
                                            "   - o campo deve conter um " + c.exigido + " válido."}));
    }
    // Its invalid-registration message has two blanks.
    Regra50 t(Geracao::G2, "20030301", "20030331", '2');
    t.Julga(Nota().Em(31, "20030310").Em(17, kIESP));
    EXPECT_EQ(t.Achados(),
              (std::vector<Achado>{{'R', 17, 30,
                                    "Inscrição Estadual ('110222336012  ')  inválida para UF='TV' "
                                    "(CNPJ='11444777000161')."}}));
    EXPECT_TRUE(t.interacao.mensagens.empty());
}

TEST(ValidaRegistro50, TheOldestLayout) {
    // G1 uses header code '1' and March 2002, the date of NotaG1.
    struct RegraG1 : Regra50 {
        RegraG1() : Regra50(Geracao::G1, "20020301", "20020331", '1') {}
    };
    // Each call builds its own RegraG1, so no findings carry over.
    const auto achados = [](const std::string& linha) { return RegraG1().Julga(linha).Achados(); };
    EXPECT_EQ(achados(NotaG1()), std::vector<Achado>{});

    // No early stop; the amounts come before the situation; no too-high warnings.
    RegraG1 t;
    t.Julga(ConstrutorRegistro(NotaG1().Texto())
                .Em(3, "1144477700016 ")
                .Em(43, " 1 ")
                .Em(46, " 1")
                .Em(41, "03")
                .Em(57, "1000000000000")
                .Em(96, "00000000000A0")
                .Em(109, "1000000000000")
                .Em(122, "2701")
                .Em(126, "E"));
    EXPECT_EQ(
        t.Achados(),
        (std::vector<Achado>{
            {'R', 43, 45, "Série inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."},
            {'R', 46, 47, "Subsérie (' 1') inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."},
            {'R', 3, 16,
             "CNPJ ('1144477700016 ') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 41, 42,
             "Modelo '03' só é permitido para nota emitida até 29/02/1996 (veja subitem 2.2.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 96, 108,
             "Valor Isento ou Não-Tributário ('00000000000A0') em formato inválido (veja subitens 5.2.1 e "
             "5.3.1 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 126, 126,
             "Situação da Nota Fiscal ('E') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem "
             "11.1.14 do "
             "AnexoVI-RICMS/TV)."},
            {'A', 122, 125, "Alíquota ('2701') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."},
        }));

    // A sub-series on a model 01 invoice dated after 29/02/1996 gives only a warning.
    EXPECT_EQ(achados(NotaG1().Em(46, "01")),
              (std::vector<Achado>{
                  {'A', 46, 47,
                   "Subsérie ('01') não deve ser informada para nota fiscal modelo '01' emitida após "
                   "29/02/1996 ('20020310')."}}));
    EXPECT_EQ(achados(NotaG1().Em(41, "0X")),
              (std::vector<Achado>{
                  {'R', 41, 42,
                   "Modelo ('0X') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)(veja "
                   "subitem 5.2.1 do AnexoVI-RICMS/TV)"}}));

    // Three-digit codes: the state warnings by group, no transport rule, totals under the code.
    RegraG1 cfop;
    // "612" begins with '6' but the UF is TV, so the "internas" warning applies to the three-digit
    // code too.
    cfop.Julga(NotaG1().Em(54, "612"));
    EXPECT_EQ(
        cfop.Achados(),
        (std::vector<Achado>{{'A', 54, 56, "CFOP ('612') inválido para operações internas (UF='TV')."}}));
    // The code is totalled in group 2 as 612, because '6' is not below '5'.
    EXPECT_EQ(cfop.dados.totais_cfop.Valor(1, 2, 612), 1);
    // The listed code is padded with one trailing blank to four characters.
    EXPECT_EQ(cfop.dados.lista_cfop.Codigo(0), "612 ");
    // 235 with UF SP and an SP registration gets no warning, and no transport finding either.
    EXPECT_TRUE(achados(NotaG1().Em(54, "235").Em(39, "SP").Em(17, kIESP)).empty());
}

// Whole files: each type-50 record is judged and then entered in the invoice index.
TEST(ValidaRegistro50, RepeatedAndContradictoryInvoicesNameTheFirstLine) {
    // Builds the record text with a given series, situation and rate, dated 10 November 2026.
    const auto nota = [](std::string_view serie, std::string_view situacao, std::string_view aliquota) {
        return Nota().Em(31, "20261110").Em(43, serie).Em(126, situacao).Em(122, aliquota).Texto();
    };
    // The third and fourth lines of the file differ from the first only by the series' case. The
    // fifth differs only by the rate, and the sixth by the situation and the rate.
    const std::vector<std::string> notas = {
        nota("U  ", "N", "1700"), // line 3
        nota("u  ", "N", "1700"), // line 4: the same key in other case, repeated
        nota("U  ", "N", "1200"), // line 5: another rate of the invoice
        nota("U  ", "S", "0700"), // line 6: contradicts line 3
    };
    // The default header's period, November 2026.
    std::vector<std::string> linhas = {teste::Registro10(), teste::Registro11()};
    linhas.insert(linhas.end(), notas.begin(), notas.end());
    // Declares four type-50 records and seven lines in all: 10, 11, four 50s and the 90 itself.
    linhas.push_back(teste::Registro90({{"50", 4}, {"99", 7}}));

    teste::ExecucaoValidacao e;
    // The lines are joined with CRLF endings, and the run must succeed.
    ASSERT_TRUE(e.Valida(teste::ComCRLF(linhas)));
    std::vector<Achado> achados;
    for (const Critica& c : e.Criticas()) {
        EXPECT_EQ(c.tipo, "50");
        achados.push_back(
            {static_cast<char>(c.status), c.posicao_inicial, c.posicao_final, Cp1252ParaUtf8(c.texto)});
    }
    EXPECT_EQ(achados, (std::vector<Achado>{
                           {'R', 1, 126,
                            "Registro Tipo 50 repetido: as informações nos campos 02 a 10, e 16, são iguais "
                            "as da linha '3' (veja "
                            "subitem 11.1.4 do AnexoVI-RICMS/TV)."},
                           {'R', 126, 126, "Situação da Nota Fiscal diferente do informado na linha '3'."},
                       }));
    EXPECT_EQ(e.Contagem(3), (std::vector<int>{4, 2, 0, 2}));
    // The run allocated the CFOP totals; every normal record is added when judged, before the repetition
    // check.
    EXPECT_EQ(e.dados.totais_cfop.Valor(1, 2, 5102), 3);
}

} // namespace quivelar
