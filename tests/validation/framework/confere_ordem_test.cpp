// The order check: record buffers and counting, order and repetition findings with the lines they name, and
// the value sums of the validation summary.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/construtor_registro.h"
#include "support/contexto_teste.h"
#include "validation/framework/numero.h"
#include "validation/framework/ordem.h"

namespace quivelar {

using teste::ConstrutorRegistro;
using teste::ContextoTeste;
using teste::Registro10;

namespace {

// One finding, flattened for comparison: status letter, line, document number, first and last
// column, and text. The defaulted equality lets whole vectors be compared, and operator<< prints
// both sides when they differ.
struct Achado {
    char status;
    int linha;
    std::string documento;
    int inicio, fim;
    std::string texto; // UTF-8
    friend bool operator==(const Achado&, const Achado&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Achado& a) {
        return o << a.status << " " << a.linha << " [" << a.documento << "] " << a.inicio << "-" << a.fim
                 << " " << a.texto;
    }
};

// The findings of the order check (those of the type-54 invoice match, which runs inside it, are left out).
std::vector<Achado> Achados(ContextoTeste& t) {
    std::vector<Achado> achados;
    for (const auto& c : t.Criticas()) {
        // Finding texts are converted from CP1252 to UTF-8, so expectations can be written as
        // UTF-8 literals with accents.
        const std::string texto = Cp1252ParaUtf8(c.texto);
        if (texto.find("Registro Tipo 50") != std::string::npos) continue;
        achados.push_back(
            {static_cast<char>(c.status), c.linha, c.documento, c.posicao_inicial, c.posicao_final, texto});
    }
    return achados;
}

std::string ForaDeOrdem(const std::string& tipo) {
    // The standard out-of-order warning for a record type label, such as "50" or "60 Resumo".
    return "Registro tipo " + tipo + " fora de ordem (veja subitem 8.1 do AnexoVI-RICMS/TV).";
}

std::string R50(const char* data, const char* numero = "000001", const char* cfop = "5102",
                char situacao = 'N') {
    // A type-50 invoice with its date at column 31, number at 46, CFOP at 52 and situation at 126.
    return ConstrutorRegistro("50")
        .Em(31, data)
        .Em(46, numero)
        .Em(52, cfop)
        .Em(126, std::string(1, situacao));
}

// A type-54 item of invoice 000123 of CNPJ 11222333000181, series 1.
std::string R54(const char* item, const char* cfop = "5102") {
    // CNPJ at column 3, model "01" at 17, series at 19, number at 22, CFOP at 28 and item number
    // at 35.
    return ConstrutorRegistro("54")
        .Em(3, "11222333000181")
        .Em(17, "01")
        .Em(19, "1  ")
        .Em(22, "000123")
        .Em(28, cfop)
        .Em(35, item);
}

std::string R75(const char* produto) {
    // A type-75 product record: the period start and end at column 3 and the product code at 19.
    return ConstrutorRegistro("75").Em(3, "2005030120050331").Em(19, produto);
}

} // namespace

// The trailing numbers are the lines where records land, as the findings report them. Each warning
// has status 'A' and names the columns of the key it broke. Keys are 31-38 for invoice dates, 4-14
// for 60 Resumo, 3-24 for 74 and 19-32 for 88. Only invoice types carry a document number.
TEST(ConfereOrdem, OrderWarningsNameTheirLineColumnsAndDocument) {
    ContextoTeste t(Registro10());
    t.Le(R50("20050310", "000001"));                                        // 3
    t.Le(R50("20050305", "000002"));                                        // 4: earlier date
    t.Le(ConstrutorRegistro("51").Em(31, "20050301").Em(44, "000003"));     // 5
    // A 50 after a 51 is out of order even though its date is later, so the record type takes part
    // in the comparison.
    t.Le(R50("20050320", "000004"));                                        // 6: 50 after 51
    t.Le(ConstrutorRegistro("53").Em(31, "20050301").Em(46, "000005"));     // 7
    t.Le(ConstrutorRegistro("60").Em(3, "R").Em(4, "122005").Em(10, "P1")); // 8
    t.Le(ConstrutorRegistro("60").Em(3, "R").Em(4, "012006").Em(10, "P1")); // 9: MMAAAA sorts by month first
    t.Le(ConstrutorRegistro("74").Em(3, "20051231").Em(11, "B"));           // 10
    t.Le(ConstrutorRegistro("74").Em(3, "20051231").Em(11, "a")); // 11: letters compare without case
    t.Le(ConstrutorRegistro("88").Em(6, "22"));                   // 12
    t.Le(ConstrutorRegistro("88").Em(6, "11"));                   // 13
    t.Le(ConstrutorRegistro("90"));                               // 14
    // Once a type 90 has been read, a later 61 is flagged.
    t.Le(ConstrutorRegistro("61").Em(31, "20050301"));            // 15: after the totals
    EXPECT_EQ(Achados(t), (std::vector<Achado>{
                              {'A', 4, "000002", 31, 38, ForaDeOrdem("50")},
                              {'A', 6, "000004", 31, 38, ForaDeOrdem("50")},
                              {'A', 9, "", 4, 14, ForaDeOrdem("60 Resumo")},
                              {'A', 11, "", 3, 24, ForaDeOrdem("74")},
                              {'A', 13, "", 19, 32, ForaDeOrdem("88")},
                              {'A', 15, "", 31, 38, ForaDeOrdem("61")},
                          }));
}

// Records that have no order key of their own in this generation (56, 60 Mestre, 60 Analítico, 76)
// leave the remembered key in place, so the later 50s are compared with the first one.
TEST(ConfereOrdem, RecordsWithoutAKeyLeaveThePreviousOne) {
    ContextoTeste t(Registro10());
    t.Le(R50("20050310"));
    t.Le(ConstrutorRegistro("56"));
    t.Le(ConstrutorRegistro("60").Em(3, "M").Em(4, "20050101"));
    t.Le(ConstrutorRegistro("60").Em(3, "A").Em(4, "20050101"));
    t.Le(ConstrutorRegistro("76"));
    t.Le(R50("20050311")); // compared with the first 50: in order
    t.Le(R50("20050309")); // line 9
    EXPECT_EQ(Achados(t), (std::vector<Achado>{{'A', 9, "000001", 31, 38, ForaDeOrdem("50")}}));
}

// A repeated item gives an 'R' finding over columns 3-35. A repeated product code gives an 'A'
// finding over columns 19-31 that quotes the code padded to its field width.
TEST(ConfereOrdem, RepeatedItemsAndProducts) {
    ContextoTeste t(Registro10());
    t.Le(R54("001"));               // 3
    t.Le(ConstrutorRegistro("56")); // 4: no key of its own
    t.Le(R54("001"));               // 5: repeated; names line 4, the line before
    t.Le(R54("001", "6102"));       // 6: another CFOP
    t.Le(R54("991", "6102"));       // 7
    // The two 991 items differ from the earlier ones only in item number and share CFOP 6102, yet
    // no repetition is reported.
    t.Le(R54("991", "6102"));       // 8: items from 991 on may repeat
    t.Le(R54("002"));               // 9
    t.Le(R54("001"));               // 10: out of order, but type 54 has no order check
    t.Le(R75("PROD-A"));            // 11
    t.Le(R75("prod-a"));            // 12: the same code in other letters
    t.Le(R75("PROD-0"));            // 13: before the previous, no order check either
    EXPECT_EQ(
        Achados(t),
        (std::vector<Achado>{
            {'R', 5, "000123", 3, 35,
             "Registro Tipo 54 repetido: as informações nos campos 02 a 08, são iguais as da linha '4'."},
            {'A', 12, "", 19, 31,
             "(produto 'prod-a        ') código do produto igual ao do registro anterior (linha '11'): "
             "verifique."},
        }));
}

// Keys that differ in one character anywhere in their width: equal when it differs only in case.
TEST(ChaveOrdem, EqualityIgnoresCaseAtEveryPosition) {
    // Every position is tried: upper-casing a letter keeps both == and <=> at equality, while
    // another letter or a blank breaks it.
    const std::string base(ChaveOrdem::kTamanho, 'a');
    ChaveOrdem a;
    a = base;
    for (std::size_t posicao = 0; posicao < ChaveOrdem::kTamanho; ++posicao) {
        for (const auto& [troca, igual] :
             {std::pair{'A', true}, std::pair{'b', false}, std::pair{' ', false}}) {
            std::string texto = base;
            texto[posicao] = troca;
            ChaveOrdem b;
            b = texto;
            EXPECT_EQ(a == b, igual) << posicao << ' ' << troca;
            EXPECT_EQ((a <=> b) == 0, igual) << posicao << ' ' << troca;
        }
    }
}

// The last 60M, 60A and 60R records and the last 88 are kept in the context. The "5x" line, the
// empty line and the two 90s exercise the counting columns.
TEST(ConfereOrdem, BuffersAndCountTableColumns) {
    ContextoTeste t(Registro10());
    const std::string m = ConstrutorRegistro("60").Em(3, "m").Em(4, "20050301");
    const std::string a = ConstrutorRegistro("60").Em(3, "A").Em(4, "20050301");
    const std::string r = ConstrutorRegistro("60").Em(3, "R").Em(4, "032005");
    const std::string x = ConstrutorRegistro("60").Em(3, "X");
    const std::string r88 = ConstrutorRegistro("88").Em(3, "ECF").Em(100, "CAUDA");
    for (const auto& linha : {m, a, r, x, r88, std::string(ConstrutorRegistro("5x")), std::string(""),
                              std::string(ConstrutorRegistro("90")), std::string(ConstrutorRegistro("90"))})
        t.Le(linha);
    // A lower-case "m" sub-type still fills the 60M buffer, so the sub-type is matched without
    // case.
    EXPECT_EQ(t.ctx.registro60m.Texto(), m);
    EXPECT_EQ(t.ctx.registro60a.Texto(), a);
    EXPECT_EQ(t.ctx.registro60r.Texto(), r);
    // The 88 buffer keeps only its first 85 columns, so the text written at column 100 is dropped.
    EXPECT_EQ(t.ctx.registro88.Texto(),
              ConstrutorRegistro("88").Em(3, "ECF").Texto()); // its first 85 columns
    // Reads the count of records read for one column of the summary table.
    const auto lidos = [&](int coluna) { return t.dados.contagem.Valor(Contador::LIDOS, coluna); };
    EXPECT_EQ(lidos(9), 4);  // every type-60 line, a sub-type of none included
    EXPECT_EQ(lidos(19), 1); // 88
    EXPECT_EQ(lidos(20), 2); // 90
    EXPECT_EQ(lidos(21), 2); // the unknown type and the empty line
}

// In G3, types 85 and 86 are unknown: they are not buffered, and they are counted in column 19. In
// G3, 88 counts in column 17 and 90 in column 18.
TEST(ConfereOrdem, OlderGenerationsCountWhatTheyDoNotKnowInTheirLastColumn) {
    ContextoTeste g3(Registro10("20040301", "20040331"), Geracao::G3);
    for (const char* tipo : {"85", "86", "88", "90"})
        g3.Le(ConstrutorRegistro(tipo).Em(100, "X"));
    EXPECT_EQ(g3.ctx.registro85.Texto(), std::string(126, ' '));
    EXPECT_EQ(g3.dados.contagem.Valor(Contador::LIDOS, 19), 2);
    EXPECT_EQ(g3.dados.contagem.Valor(Contador::LIDOS, 17), 1);
    EXPECT_EQ(g3.dados.contagem.Valor(Contador::LIDOS, 18), 1);

    ContextoTeste g1(Registro10("20020301", "20020331", '1'), Geracao::G1);
    // The inventory is dated like the 74 written below, so any accumulation would show in its
    // record count.
    g1.dados.inventarios.push_back({"20011231", 0, 0});
    for (const char* tipo : {"56", "74", "76", "77", "88"})
        g1.Le(ConstrutorRegistro(tipo).Em(3, "20011231").Em(38, "0000000000100"));
    g1.Le(ConstrutorRegistro("60").Em(3, "R").Em(4, "032002"));
    // In G1, 56, 74, 76 and 77 are unknown and counted together in column 16. The 88 and 60R are
    // counted but not buffered, and the 74 adds nothing to the inventory. None of them gives a
    // finding.
    EXPECT_EQ(g1.dados.contagem.Valor(Contador::LIDOS, 16), 4);
    EXPECT_EQ(g1.dados.contagem.Valor(Contador::LIDOS, 14), 1); // 88, counted only
    EXPECT_EQ(g1.dados.contagem.Valor(Contador::LIDOS, 8), 1);
    EXPECT_EQ(g1.ctx.registro88.Texto(), std::string(126, ' '));
    EXPECT_EQ(g1.ctx.registro60r.Texto(), std::string(126, ' '));
    EXPECT_EQ(g1.dados.inventarios[0].registros, 0);
    EXPECT_TRUE(Achados(g1).empty());
}

// G1 keys: invoices of types 50, 51 and 53 are ordered by date. Items are ordered by number, CFOP
// and item. 60 records are ordered by date and series, with analytic records following their
// master. Products are ordered by code.
TEST(ConfereOrdem, OldestLayoutKeys) {
    ContextoTeste t(Registro10("20020301", "20020331", '1'), Geracao::G1);
    const auto r60 = [](char sub, const char* data, const char* serie) {
        return ConstrutorRegistro("60").Em(3, std::string(1, sub)).Em(4, data).Em(12, serie).Texto();
    };
    // Items of the oldest layout: sub-series 22-23, number 24-29, CFOP 30-32, item 33-35.
    const auto r54 = [](const char* numero, const char* cfop, const char* item) {
        return ConstrutorRegistro("54")
            .Em(3, "11222333000181")
            .Em(19, "1  ")
            .Em(24, numero)
            .Em(30, cfop)
            .Em(33, item)
            .Texto();
    };
    // Invoices of the oldest layout: the number at 48-53 after a sub-series (46-47) in records 50 and 53, at
    // 45-50 in record 51.
    const auto nota = [](const char* tipo, const char* data, int coluna_numero, const char* numero) {
        return ConstrutorRegistro(tipo)
            .Em(31, data)
            .Em(coluna_numero - 2, "01")
            .Em(coluna_numero, numero)
            .Em(126, "N")
            .Texto();
    };
    // The number columns 48 and 45 place each number after its two-character sub-series, as the
    // nota lambda writes it two columns earlier.
    t.Le(nota("50", "20020310", 48, "000001")); // 3
    t.Le(nota("50", "20020305", 48, "000002")); // 4: earlier date
    t.Le(nota("51", "20020302", 45, "000003")); // 5
    t.Le(nota("51", "20020301", 45, "000004")); // 6: earlier date
    t.Le(nota("53", "20020302", 48, "000005")); // 7
    t.Le(nota("53", "20020301", 48, "000006")); // 8: earlier date
    t.Le(r54("000010", "512", "002"));          // 9
    t.Le(r54("000010", "512", "002"));          // 10: repeated
    t.Le(r54("000010", "512", "001"));          // 11: out of order
    t.Le(r60('M', "20020301", "001"));          // 12
    t.Le(r60('A', "20020301", "001"));          // 13: the master's analytic records follow it
    t.Le(r60('M', "20020301", "001"));          // 14: a master after its analytic records
    t.Le(r60('A', "20020228", "001"));          // 15
    t.Le(R75("B"));                             // 16
    t.Le(R75("B"));                             // 17: equal keys are in order
    t.Le(R75("A"));                             // 18
    EXPECT_EQ(
        Achados(t),
        (std::vector<Achado>{
            {'A', 4, "000002", 31, 38, ForaDeOrdem("50")},
            {'A', 6, "000004", 31, 38, ForaDeOrdem("51")},
            {'A', 8, "000006", 31, 38, ForaDeOrdem("53")},
            {'R', 10, "000010", 3, 35,
             "Registro Tipo 54 repetido: as informações nos campos 02 a 08, são iguais as da linha '9'."},
            {'A', 11, "", 3, 35, ForaDeOrdem("54")},
            {'A', 14, "", 4, 14, ForaDeOrdem("60 Mestre")},
            {'A', 15, "", 4, 14, ForaDeOrdem("60 Analítico")},
            {'A', 18, "", 19, 32, ForaDeOrdem("75")},
        }));
}

// Blanks may surround the digits. Signs, inner blanks, decimal separators, letters, an empty field
// and the 19-digit value all give no value.
TEST(LeInteiro, OnlyDigitsWithBlanksAround) {
    EXPECT_EQ(LeInteiro("0000000012345"), 12345);
    EXPECT_EQ(LeInteiro("   12  "), 12);
    EXPECT_EQ(LeInteiro("0"), 0);
    for (const char* texto : {"", "    ", "1 2", "-12", "+12", "12.5", "1,5", "12a", "1234567890123456789"})
        EXPECT_FALSE(LeInteiro(texto).has_value()) << "'" << texto << "'";
}

namespace {

// The sums of one record group and direction in one month: count, valor contábil, base, ICMS.
std::vector<double> Soma(const ContextoTeste& t, int grupo, int direcao, int mes) {
    // The four kinds in order are count, valor contábil, base and ICMS. The month is written as
    // AAAAMM.
    std::vector<double> v;
    for (int tipo = 1; tipo <= 4; ++tipo)
        v.push_back(t.dados.totais_registro_mes.Valor(tipo, grupo, direcao, mes));
    return v;
}

std::string Documento50(const char* data, const char* cfop, char situacao, const char* contabil) {
    // A type-50 invoice with base 100.00 at column 70 and ICMS 17.00 at column 83; only the date,
    // CFOP, situation and contábil vary.
    return ConstrutorRegistro(R50(data, "000001", cfop, situacao))
        .Em(57, contabil)
        .Em(70, "0000000010000")
        .Em(83, "0000000001700");
}

} // namespace

// The CFOP's leading digit sets the direction: 5 and 0 are exits (2) and 1 is an entry (1). Groups
// follow the record type: 1 for 50, 2 for 51, 3 for 53, 7 for 61, 8 for 70 and 9 for 76.
TEST(AcumulaValores, DocumentsBySituationDirectionAndMonth) {
    // A period that crosses a year: 200511 to 200602.
    ContextoTeste t(Registro10("20051101", "20060228"));
    t.Le(Documento50("20051105", "5102", 'N', "0000000012345"));
    t.Le(Documento50("20051106", "1102", 'N', "0000000020000"));
    // Situation 'n' counts like 'N', so January holds 300.00 + 500.00 = 800.00 from two documents.
    // The 'S' invoice, the blank-broken amount and the blank CFOP are left out.
    t.Le(Documento50("20060110", "5102", 'n', "0000000030000"));
    t.Le(Documento50("20060111", "5102", 'S', "0000000040000")); // cancelled
    t.Le(Documento50("20060112", "5102", 'N', "00000000 0000")); // not a number
    t.Le(Documento50("20060114", "5102", 'N', "   000050000 ")); // blanks around the digits: a number
    t.Le(Documento50("20060113", "51 2", 'N', "0000000050000")); // CFOP not a number
    t.Le(Documento50("20060301", "5102", 'N', "0000000060000")); // after the period
    t.Le(Documento50("20060215", "0400", 'N', "0000000070000")); // 400: an exit
    t.Le(ConstrutorRegistro("76")
             .Em(47, "5302")
             .Em(52, "20051201")
             .Em(62, "0000000001000")
             .Em(75, "0000000000500")
             .Em(88, "000000000085")
             .Em(126, "E"));
    t.Le(ConstrutorRegistro("76")
             .Em(47, "1302")
             .Em(52, "20051201")
             .Em(62, "0000000002000")
             .Em(75, "0000000000000")
             .Em(88, "000000000000")
             .Em(126, "X"));
    // The 51 has its contábil at column 54 and no base or ICMS, so its group holds 9.99 only.
    t.Le(ConstrutorRegistro("51").Em(31, "20060201").Em(50, "2102").Em(54, "0000000000999").Em(126, "N"));
    // The 53 puts its base (10.00) at 57 and its ICMS (1.00) at 70, so its contábil stays 0.
    t.Le(ConstrutorRegistro("53")
             .Em(31, "20060201")
             .Em(52, "6403")
             .Em(57, "0000000001000")
             .Em(70, "0000000000100")
             .Em(96, "N"));
    t.Le(ConstrutorRegistro("61")
             .Em(31, "20060201")
             .Em(58, "0000000003000")
             .Em(71, "0000000002000")
             .Em(84, "000000000340"));
    // The 70 uses 14-column base and ICMS fields at 69 and 83, giving 5.00 and 0.60.
    t.Le(ConstrutorRegistro("70")
             .Em(31, "20060201")
             .Em(52, "1353")
             .Em(56, "0000000001000")
             .Em(69, "00000000000500")
             .Em(83, "00000000000060")
             .Em(126, "N"));

    EXPECT_EQ(Soma(t, 1, 2, 200511), (std::vector<double>{1, 123.45, 100, 17}));
    EXPECT_EQ(Soma(t, 1, 1, 200511), (std::vector<double>{1, 200, 100, 17}));
    EXPECT_EQ(Soma(t, 1, 2, 200601), (std::vector<double>{2, 800, 200, 34}));
    EXPECT_EQ(Soma(t, 1, 2, 200602), (std::vector<double>{1, 700, 100, 17}));
    EXPECT_EQ(Soma(t, 9, 2, 200512), (std::vector<double>{1, 10, 5, 0.85}));
    EXPECT_EQ(Soma(t, 9, 1, 200512), (std::vector<double>{1, 20, 0, 0}));
    EXPECT_EQ(Soma(t, 2, 1, 200602), (std::vector<double>{1, 9.99, 0, 0}));
    EXPECT_EQ(Soma(t, 3, 2, 200602), (std::vector<double>{1, 0, 10, 1}));
    EXPECT_EQ(Soma(t, 7, 2, 200602), (std::vector<double>{1, 30, 20, 3.4}));
    EXPECT_EQ(Soma(t, 8, 1, 200602), (std::vector<double>{1, 10, 5, 0.6}));
    // The month after the period's last and the numbers between two years that are no months hold nothing.
    EXPECT_EQ(t.dados.totais_registro_mes.Valor(1, 1, 2, 200603), 0.0);
    EXPECT_EQ(t.dados.totais_registro_mes.Valor(1, 1, 2, 200513), 0.0);
}

// Items carry no date and are summed in the period's first month, 200512. Each item's contábil is
// product + IPI - discount = 100 + 10 - 5 = 105.
TEST(AcumulaValores, ItemsOfNormalInvoicesInTheFirstMonth) {
    ContextoTeste t(Registro10("20051201", "20060131"));
    const auto item = [](const char* numero, const char* cfop) {
        return ConstrutorRegistro(R54(numero, cfop))
            .Em(63, "000000010000")  // product 100.00
            .Em(75, "000000000500")  // discount 5.00
            .Em(87, "000000009999")  // base 99.99
            .Em(111, "000000001000") // IPI 10.00
            .Em(123, "1700")         // 17%
            .Texto();
    };
    // The invoice situation comes from the context, so setting 'S' before item 004 keeps it out of
    // every sum.
    t.ctx.situacao_nota50 = 'N'; // as the invoice match leaves it for a normal invoice
    t.Le(item("001", "5102"));
    t.Le(item("991", "5102"));
    t.Le(item("002", "1102"));
    // A non-digit IPI removes item 003 from the sums. Item 005, with blanks around its product
    // value, still counts, so entries hold two items.
    t.Le(ConstrutorRegistro(item("003", "1102")).Em(111, "00000000010A"));
    t.Le(ConstrutorRegistro(item("005", "1102")).Em(63, "    10000   ")); // blanks around the digits
    t.ctx.situacao_nota50 = 'S';
    t.Le(item("004", "5102"));
    // 100 + 10 - 5 and the ICMS of 99.99 at 17% cut to the cent (16.9983); the freight item adds its 5.00.
    EXPECT_EQ(Soma(t, 4, 2, 200512), (std::vector<double>{2, 105 + 5, 2 * 99.99, 16.99}));
    EXPECT_EQ(Soma(t, 4, 1, 200512), (std::vector<double>{2, 2 * 105, 2 * 99.99, 2 * 16.99}));
    EXPECT_EQ(Soma(t, 4, 2, 200601), (std::vector<double>{0, 0, 0, 0}));
}

// Cash register records of sub-types A and R fill groups 5 and 6. The situation field sets the
// rate, or marks a line as exempt or cancelled.
TEST(AcumulaValores, CashRegisterTotalsBySituation) {
    ContextoTeste t(Registro10("20050301", "20050331"));
    const auto r60a = [](const char* situacao, const char* valor) {
        return ConstrutorRegistro("60")
            .Em(3, "A")
            .Em(4, "20050315")
            .Em(12, "ECF-1")
            .Em(32, situacao)
            .Em(36, valor)
            .Texto();
    };
    // "1700" adds 100.00 with 17.00 of ICMS and "F" adds 20.00 with no base, so group 5 holds 2
    // records and 120.00. The CANC line and the line with a broken value add nothing.
    t.Le(r60a("1700", "000000010000"));
    t.Le(r60a("F   ", "000000002000"));
    t.Le(r60a("CANC", "000000003000"));
    t.Le(r60a("1700", "0000000 0000"));
    const auto r60r = [](const char* situacao) {
        return ConstrutorRegistro("60")
            .Em(3, "R")
            .Em(4, "032005")
            .Em(10, "P1")
            .Em(37, "0000000000010000")
            .Em(53, "0000000000008000")
            .Em(69, situacao)
            .Texto();
    };
    // Each 60R carries 100.00 at column 37 and 80.00 at column 53. The "1200" line and the
    // blank-padded " i  " line together give 200.00, 80.00 and 12.00.
    t.Le(r60r("1200"));
    t.Le(r60r(" i  "));
    EXPECT_EQ(Soma(t, 5, 2, 200503), (std::vector<double>{2, 120, 100, 17}));
    EXPECT_EQ(Soma(t, 6, 2, 200503), (std::vector<double>{2, 200, 80, 12}));
}

// A 74 adds to the inventory listed with its own date. 123.45 + 100.00 = 223.45 over two records,
// while the bad value and the unlisted 20050331 date are ignored.
TEST(AcumulaInventario, ByDateListedInThePreRead) {
    ContextoTeste t(Registro10());
    t.dados.inventarios = {{"20041231", 0, 0}, {"20050228", 0, 0}};
    const auto r74 = [](const char* data, const char* valor) {
        return ConstrutorRegistro("74").Em(3, data).Em(11, "P1").Em(38, valor).Texto();
    };
    t.Le(r74("20050228", "0000000012345"));
    t.Le(r74("20050228", "0000000010000"));
    t.Le(r74("20050228", "000000001000X"));
    t.Le(r74("20050331", "0000000010000"));
    EXPECT_EQ(t.dados.inventarios[0].registros, 0);
    EXPECT_EQ(t.dados.inventarios[1].registros, 2);
    EXPECT_DOUBLE_EQ(t.dados.inventarios[1].valor, 223.45);
}

// G1 invoices carry a three-digit CFOP at column 54: "512" is an exit and "399" an entry, each
// with 10.00, 10.00 and 1.70. The G1 60A reads its rate at column 15 and its value at column 19,
// giving 100.00 with 17.00 of ICMS in group 5.
TEST(AcumulaValores, OldestLayoutColumnsAndDirection) {
    ContextoTeste t(Registro10("20020301", "20020331", '1'), Geracao::G1);
    const auto r50 = [](const char* cfop) {
        return ConstrutorRegistro("50")
            .Em(31, "20020305")
            .Em(54, cfop)
            .Em(57, "0000000001000")
            .Em(70, "0000000001000")
            .Em(83, "0000000000170")
            .Em(126, "N")
            .Texto();
    };
    t.Le(r50("512"));
    t.Le(r50("399"));
    t.Le(ConstrutorRegistro("60").Em(3, "A").Em(4, "20020305").Em(15, "1700").Em(19, "000000010000"));
    EXPECT_EQ(Soma(t, 1, 2, 200203), (std::vector<double>{1, 10, 10, 1.7}));
    EXPECT_EQ(Soma(t, 1, 1, 200203), (std::vector<double>{1, 10, 10, 1.7}));
    EXPECT_EQ(Soma(t, 5, 2, 200203), (std::vector<double>{1, 100, 100, 17}));
}

} // namespace quivelar
