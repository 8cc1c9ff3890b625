// The header records through whole small files: the cancel messages of record 10 and the order in which they
// win, the five-year limit against the clock, the findings of records 10 and 11, and the information boxes of
// the file's purpose.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/achado.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"

namespace quivelar {

using teste::Achado;
using teste::ComCRLF;
using teste::ConstrutorRegistro;
using teste::Registro10;
using teste::Registro11;
using teste::Registro90;

namespace {

using Linhas = std::vector<std::string>;

// Turns the run's critiques into findings that can be compared.
std::vector<Achado> Achados(const teste::ExecucaoValidacao& v) {
    return teste::Achados(v.Criticas());
}

// The file of a header: the type-10 record given, a type-11 record and the totals.
std::string Arquivo(const std::string& registro10, const std::string& registro11 = Registro11()) {
    // The file has three lines in all; for this file the accepted run below reads Contagem(21) as
    // {3, 3, 0, 0}.
    return ComCRLF({registro10, registro11, Registro90(3)});
}

std::string Cabecalho(std::initializer_list<std::pair<int, std::string_view>> campos,
                      const std::string& base = Registro10()) {
    // Starts from a copy of `base` and overwrites each listed column in turn, so where two entries
    // overlap the later one wins.
    ConstrutorRegistro r(base);
    for (const auto& [coluna, valor] : campos)
        r.Em(coluna, valor);
    return r;
}

// Heads every cancel message of record 10 except the period one; the kTitulo lines name the field
// that each cancel is about.
const std::string kInvalido = "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO";
const std::string kTituloCnpj = "   Registro tipo 10 campo CNPJ (posição 3 a 16): ";
const std::string kTituloIE = "   Registro tipo 10 campo Inscrição Estadual (posição 17 a 30): ";
const std::string kTituloInicial = "   Registro tipo 10 campo Data Inicial (posição 108 a 115): ";
const std::string kTituloFinal = "   Registro tipo 10 campo Data Final (posição 116 a 123): ";

} // namespace

// A header, a type-11 record and totals with nothing wrong give no findings, no message box and a
// log of size 868.
TEST(ValidaRegistro10, AFileOfHeaderAndTotalsOnlyIsAcceptedAsItIs) {
    teste::ExecucaoValidacao v;
    ASSERT_TRUE(v.Valida(Arquivo(Registro10())));
    EXPECT_TRUE(Achados(v).empty());
    EXPECT_TRUE(v.interacao.mensagens.empty());
    EXPECT_EQ(v.TamanhoLog(), 868u);
    for (const int coluna : {1, 2, 20})
        EXPECT_EQ(v.Contagem(coluna), (std::vector<int>{1, 1, 0, 0})) << coluna;
    for (int coluna = 3; coluna <= 19; ++coluna)
        EXPECT_EQ(v.Contagem(coluna), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(v.Contagem(21), (std::vector<int>{3, 3, 0, 0}));
    // The file's sum is filled in even when nothing is reported.
    EXPECT_NE(v.dados.controle.soma_arquivo, 0.0);
}

// Each case breaks one or more parts of the header to show which cancel message wins. A wrong CNPJ
// check digit wins over a bad UF, ISENTO and a start on day 2; UF EX wins over ISENTO; a bad
// registration wins over a start on day 2. Every cancel makes Valida return false with a single
// 'Atenção' message and records no findings.
TEST(ValidaRegistro10, CancelMessagesAndTheOrderInWhichTheyWin) {
    struct Caso {
        const char* nome;
        std::string registro10;
        Linhas mensagem;
    };
    const std::string cpf = "00012345678909";
    const Caso casos[] = {
        {"a CPF",
         Cabecalho({{3, cpf}}),
         {kInvalido, "", "Registro tipo 10 campo CNPJ (posição 3 a 16): ",
          "- ('00012345678909') é um número de CPF.", "- o campo deve conter um número de CNPJ válido."}},
        {"a wrong check digit wins over UF, IE and dates",
         Cabecalho({{3, "11222333000182"}, {96, "XX"}, {17, "ISENTO"}, {108, "20261102"}}),
         {kInvalido, "", kTituloCnpj, "   - dígito do CNPJ informado ('11222333000182') não confere.",
          "   - o campo deve conter um número de CNPJ válido."}},
        {"a zero CNPJ",
         Cabecalho({{3, "00000000000000"}}),
         {kInvalido, "", kTituloCnpj, "   - a informação ('00000000000000') é inválida.",
          "   - o campo deve conter um número de CNPJ válido."}},
        {"a CNPJ with a letter",
         Cabecalho({{3, "1122233300018A"}}),
         {kInvalido, "", kTituloCnpj, "   - a informação ('1122233300018A') é inválida.",
          "   - o campo deve conter um número de CNPJ válido."}},
        {"UF EX wins over an ISENTO registration",
         Cabecalho({{96, "EX"}, {17, "ISENTO        "}}),
         {kInvalido, "", "   Registro tipo 10 campo UF (posição 96 a 97): ",
          "   - a informação ('EX') não representa uma UF válida."}},
        {"no state",
         Cabecalho({{96, "XX"}}),
         {kInvalido, "", "   Registro tipo 10 campo UF (posição 96 a 97): ",
          "   - a informação ('XX') não representa uma UF válida."}},
        {"ISENTO",
         Cabecalho({{17, "ISENTO        "}}),
         {kInvalido, "", kTituloIE, "   - inscrição ('ISENTO        ') inválida para UF = 'TV'."}},
        {"a registration of another state's form",
         Cabecalho({{17, "1234567851    "}, {108, "20261102"}}),
         {kInvalido, "", kTituloIE, "   - inscrição ('1234567851    ') inválida para UF = 'TV'."}},
        {"a blank registration",
         Cabecalho({{17, "              "}}),
         {kInvalido, "", kTituloIE, "   - inscrição ('              ') inválida para UF = 'TV'."}},
        {"a registration after a blank",
         Cabecalho({{17, " 1234567850   "}}),
         {kInvalido, "", kTituloIE, "   - a informação (' 1234567850   ') inicia com branco.",
          "   - veja subitem 5.2.2 do AnexoVI-RICMS/TV."}},
        {"Data Inicial after the Data Final",
         Registro10("20261101", "20261031"),
         {kInvalido, "", kTituloInicial,
          "   - Data Inicial ('20261101') maior que a Data Final ('20261031')."}},
        {"more than five years back",
         Registro10("20191201", "20191231"),
         {kInvalido, "", kTituloInicial, "   - Data Inicial ('20191201') retroage a mais de cinco anos."}},
        {"a period that starts on day 2",
         Registro10("20261102", "20261130"),
         {kInvalido, "", kTituloInicial, "   - dia da Data Inicial ('20261102') deve ser '01'."}},
        {"a Data Final after today",
         Registro10("20261201", "20261214"),
         {kInvalido, "", kTituloFinal, "   - Data Final ('20261214') superior a data atual."}},
        {"thirteen months",
         Registro10("20251001", "20261130"),
         {"   VALIDAÇÃO CANCELADA - PERÍODO INVÁLIDO", "", "   (data inicial=20251001 / data final=20261130)",
          "", "   Não é permitido arquivo com informações de mais de doze meses: ",
          "   - divida o arquivo por exercicio (ano)."}},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao v; // today is 2026-12-13
        EXPECT_FALSE(v.Valida(Arquivo(c.registro10))) << c.nome;
        EXPECT_EQ(v.UnicaMensagem(), c.mensagem) << c.nome;
        EXPECT_EQ(v.interacao.mensagens.at(0).titulo, "Atenção");
        EXPECT_TRUE(Achados(v).empty()) << c.nome;
    }
}

// Twelve months from 20251101 to 20261130 pass, as does a Data Final equal to today (2026-12-13).
// A January 2020 period passes because 2026 less six is 2020.
TEST(ValidaRegistro10, PeriodsThatPass) {
    for (const auto& [inicio, fim] : {std::pair{"20251101", "20261130"}, // exactly twelve months
                                      std::pair{"20261201", "20261213"}, // the Data Final today
                                      std::pair{"20200101", "20200131"}}) {
        teste::ExecucaoValidacao v;
        EXPECT_TRUE(v.Valida(Arquivo(Registro10(inicio, fim)))) << inicio;
        EXPECT_TRUE(v.interacao.mensagens.empty()) << inicio;
    }
}

// The limit is the present year less six, compared with the Data Inicial's year: it moves on New Year's Day.
TEST(ValidaRegistro10, FiveYearLimitAtTheTurnOfAYear) {
    struct Caso {
        DataHora agora;
        const char* inicio;
        const char* fim;
        bool aceito;
    };
    // At 2026-12-31 the limit year is 2020, so January 2020 passes and December 2019 fails. One
    // second later, at 2027-01-01, the limit is 2021, so even December 2020 fails and January 2021
    // passes.
    const Caso casos[] = {
        {{2026, 12, 31, 23, 59, 59}, "20200101", "20200131", true},
        {{2026, 12, 31, 23, 59, 59}, "20191201", "20191231", false},
        {{2027, 1, 1, 0, 0, 0}, "20201201", "20201231", false},
        {{2027, 1, 1, 0, 0, 0}, "20210101", "20210131", true},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao v;
        v.relogio.agora = c.agora;
        EXPECT_EQ(v.Valida(Arquivo(Registro10(c.inicio, c.fim))), c.aceito) << c.agora.ano << " " << c.inicio;
        EXPECT_EQ(v.interacao.mensagens.empty(), c.aceito) << c.agora.ano << " " << c.inicio;
    }
}

TEST(ValidaRegistro10, DescriptiveFieldFindingsAreRecordedBeforeADateCancel) {
    teste::ExecucaoValidacao v;
    // A blank Nome do Contribuinte together with a Data Inicial on day 2: the name finding stays
    // recorded although the date then cancels the run.
    EXPECT_FALSE(v.Valida(Arquivo(Cabecalho({{31, std::string(35, ' ')}, {108, "20261102"}}))));
    EXPECT_EQ(Achados(v),
              (std::vector<Achado>{{'R', 1, "10", 31, 65,
                                    "Nome do Contribuinte não foi informado, a informação é obrigatória."}}));
    // Index 3 of the message comes after kInvalido, an empty line and the field title, and holds
    // the date detail.
    EXPECT_EQ(v.UnicaMensagem().at(3), "   - dia da Data Inicial ('20261102') deve ser '01'.");
}

TEST(ValidaRegistro10, FindingsOfTheDescriptiveFieldsAndCodes) {
    teste::ExecucaoValidacao v;
    const std::string registro10 =
        Cabecalho({{31, " EMPRESA"}, {66, std::string(30, ' ')}, {98, "12345 7890"}, {125, "4"}, {126, "4"}});
    ASSERT_TRUE(v.Valida(Arquivo(registro10)));
    EXPECT_EQ(
        Achados(v),
        (std::vector<Achado>{
            {'R', 1, "10", 31, 65,
             "Nome do Contribuinte inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):"},
            {'R', 1, "10", 66, 95, "Município não foi informado, a informação é obrigatória."},
            {'R', 1, "10", 98, 107,
             "FAX ('12345 7890') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)(veja "
             "subitens "
             "5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)"},
            {'R', 1, "10", 125, 125,
             "Código da Identificação da Natureza das Operações Informadas ('4') inválido (veja subitem "
             "9.1.2 do "
             "AnexoVI-RICMS/TV)."},
            {'R', 1, "10", 126, 126,
             "Código da Finalidade do Arquivo Magnético ('4') inválido (veja subitem 9.1.3 do "
             "AnexoVI-RICMS/TV)."},
        }));
    // Against the clean file's {1, 1, 0, 0}, the type-10 record shows in the fourth slot instead
    // of the second once it carries findings.
    EXPECT_EQ(v.Contagem(1), (std::vector<int>{1, 0, 0, 1}));
}

TEST(ValidaRegistro10, OldestLayout) {
    teste::ExecucaoValidacao v;
    // The clock is set to 2003-01-10, so an August 2002 period is in range under G1. Text starting
    // with a blank cites subitem 5.2.2, and convention code 2 at column 124 is rejected.
    v.relogio.agora = {2003, 1, 10, 8, 0, 0};
    const std::string registro10 = Cabecalho({{31, " EMPRESA"}, {66, " CAPITAL"}, {124, "2"}, {126, "4"}},
                                             Registro10("20020801", "20020831", '1'));
    ASSERT_TRUE(v.Valida(Arquivo(registro10), Geracao::G1));
    EXPECT_EQ(
        Achados(v),
        (std::vector<Achado>{
            {'R', 1, "10", 31, 65,
             "Nome do Contribuinte inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."},
            {'R', 1, "10", 66, 95, "Município inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."},
            {'R', 1, "10", 124, 124,
             "Código da Identificação do Convênio ('2') inválido (veja subitem 9.1.1 do AnexoVI-RICMS/TV)."},
            // Purpose 4 is still known up to August 2002.
        }));

    // Same clock and layout with a September 2002 period: changing only the purpose to 4 yields
    // exactly one finding, at column 126.
    teste::ExecucaoValidacao depois;
    depois.relogio.agora = {2003, 1, 10, 8, 0, 0};
    ASSERT_TRUE(depois.Valida(Arquivo(Cabecalho({{126, "4"}}, Registro10("20020901", "20020930", '1'))),
                              Geracao::G1));
    ASSERT_EQ(Achados(depois).size(), 1u);
    EXPECT_EQ(Achados(depois)[0].inicio, 126);
}

// Purposes 2, 3 and 5 each show one 'Atenção' message with an OK button. Valida still returns
// true, with no findings and the column-21 count unchanged.
TEST(ValidaRegistro10, PurposeOfTheFileIsShownAndTheRunGoesOn) {
    struct Caso {
        char finalidade;
        Linhas mensagem;
    };
    const Caso casos[] = {
        {'2',
         {"Retificação total de arquivo: substituição total de informações prestadas pelo contribuinte "
          "referentes a "
          "este período.",
          "", "Clique em OK para continuar."}},
        {'3',
         {"Retificação aditiva de arquivo: acréscimo de informação não incluída em arquivos já apresentados.",
          "", "Clique em OK para continuar."}},
        {'5',
         {"Desfazimento: arquivo de informação referente a operações/prestações não efetivadas.",
          "Neste caso, o arquivo deverá conter, além dos registros tipo 10 e tipo 90, apenas os registros",
          "referentes às operações/prestações não efetivadas.", "", "Clique em OK para continuar."}},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao v;
        EXPECT_TRUE(v.Valida(Arquivo(Cabecalho({{126, std::string(1, c.finalidade)}}))));
        EXPECT_EQ(v.UnicaMensagem(), c.mensagem) << c.finalidade;
        EXPECT_EQ(v.interacao.mensagens.at(0).titulo, "Atenção");
        EXPECT_EQ(v.interacao.mensagens.at(0).botoes, Botoes::OK);
        EXPECT_TRUE(Achados(v).empty()) << c.finalidade;
        EXPECT_EQ(v.Contagem(21), (std::vector<int>{3, 3, 0, 0}));
    }
}

TEST(ValidaRegistro11, Findings) {
    struct Caso {
        int coluna;
        std::string valor;
        Achado esperado; // status R on line 2, type 11
    };
    const std::string formato = "em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
    const std::string inicio = "inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):";
    const Caso casos[] = {
        {3, " RUA", {'R', 2, "11", 3, 36, "Logradouro " + inicio}},
        {3,
         std::string(34, ' '),
         {'R', 2, "11", 3, 36, "Logradouro não foi informado, a informação é obrigatória."}},
        {37, "     ", {'R', 2, "11", 37, 41, "Número ('     ') " + formato}},
        {42, " FUNDOS", {'R', 2, "11", 42, 63, "Complemento " + inicio}},
        {64, " CENTRO", {'R', 2, "11", 64, 78, "Bairro " + inicio}},
        {79,
         "00000000",
         {'R', 2, "11", 79, 86, "CEP não pode ser zero ('00000000'), a informação é obrigatória."}},
        {79, "69900-00", {'R', 2, "11", 79, 86, "CEP ('69900-00') " + formato}},
        {87, " FULANO", {'R', 2, "11", 87, 114, "Nome do Contato " + inicio}},
        {87,
         std::string(28, ' '),
         {'R', 2, "11", 87, 114, "Nome do Contato não informado, a informação é obrigatória."}},
        {115, std::string(12, ' '), {'R', 2, "11", 115, 126, "Telefone ('            ') " + formato}},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao v;
        ASSERT_TRUE(v.Valida(Arquivo(Registro10(), ConstrutorRegistro(Registro11()).Em(c.coluna, c.valor))));
        EXPECT_EQ(Achados(v), std::vector<Achado>{c.esperado}) << c.coluna << " '" << c.valor << "'";
    }

    // Optional fields left blank and a telephone of zeros pass.
    teste::ExecucaoValidacao v;
    // A blank Complemento and Bairro and a telephone of twelve zeros raise nothing, unlike the
    // blank Número and Telefone above.
    const std::string registro11 = ConstrutorRegistro(Registro11())
                                       .Em(42, std::string(22, ' '))
                                       .Em(64, std::string(15, ' '))
                                       .Em(115, "000000000000");
    ASSERT_TRUE(v.Valida(Arquivo(Registro10(), registro11)));
    EXPECT_TRUE(Achados(v).empty());

    teste::ExecucaoValidacao g1;
    // Under G1 with an August 2002 period, a street that starts with a blank cites subitem 5.2.2
    // instead of 11.1.9.
    g1.relogio.agora = {2003, 1, 10, 8, 0, 0};
    ASSERT_TRUE(g1.Valida(
        Arquivo(Registro10("20020801", "20020831", '1'), ConstrutorRegistro(Registro11()).Em(3, " RUA")),
        Geracao::G1));
    EXPECT_EQ(Achados(g1), (std::vector<Achado>{
                               {'R', 2, "11", 3, 36,
                                "Logradouro inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."}}));
}

} // namespace quivelar
