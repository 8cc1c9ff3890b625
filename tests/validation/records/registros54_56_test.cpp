// Records 54, 55 and 56: their field checks by generation, the items' match with their invoice and product,
// and what the match decides for the value sums.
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
using teste::Guia55Valida;
using teste::Item54De;
using teste::Nota50Valida;
using teste::Produto75Valido;
using teste::RegraTeste;

// Two format suffixes are used. Most amount findings cite two subitems; kFormato1, which cites
// one, ends the bank and value findings of type 55.
const std::string kFormato = " em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
const std::string kFormato1 = " em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV).";

// Maps each generation to a RegraTeste: G1, G2 and G3 each get their own period strings and code
// character, and G4 falls through to the default constructor.
RegraTeste RegraDe(Geracao geracao) {
    switch (geracao) {
    case Geracao::G1:
        return RegraTeste(geracao, "20020301", "20020331", '1');
    case Geracao::G2:
        return RegraTeste(geracao, "20031101", "20031130", '2');
    case Geracao::G3:
        return RegraTeste(geracao, "20041101", "20041130", '3');
    case Geracao::G4:
        break;
    }
    return RegraTeste();
}

// The findings of one record judged on line 3 of a run of `geracao`.
std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra,
                               Geracao geracao = Geracao::G4) {
    return RegraDe(geracao).Julga(linha, {regra}).Achados();
}

AchadoRegra R(std::string tipo, int inicio, int fim, std::string texto, std::string documento = "000123",
              int linha = 3) {
    return {'R', linha, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}
// Built once; every item below derives from it, so the item's key fields match this invoice unless
// a case rewrites them.
const std::string kNota = Nota50Valida();

// Builds an item of kNota with the given item number and product. 'P1' is a product that
// Produto75Valido provides, since files holding both get no product finding.
ConstrutorRegistro Item(std::string_view item = "001", std::string_view produto = "P1") {
    return Item54De(kNota, item, produto);
}

// The type-54 findings of a whole file of the default period, and its data.
struct Arquivo {
    // Validates at construction. e is a member, so it is built before this body runs even though
    // it is declared after the methods.
    explicit Arquivo(const std::vector<std::string>& registros) {
        EXPECT_TRUE(e.Valida(teste::ArquivoCom(registros)));
    }
    // Keeps the findings of one record type, type 54 unless another is named.
    std::vector<AchadoRegra> Achados(std::string_view tipo = "54") const {
        return teste::AchadosDoTipo(e.Criticas(), tipo);
    }
    teste::ExecucaoValidacao e;
};

} // namespace

// Uses one record of each type from 50 to 56, plus a product. Item 991, with no product and a
// blank tax situation, is valid. The check covers findings of every type, not just type 54.
TEST(Registros50A56, AValidFileOfEveryTypeGetsNothing) {
    const std::string item = Item();
    Arquivo a({kNota, teste::Ipi51De(kNota), teste::ST53De(kNota), item, Item("991", "").Em(32, "   "),
               Guia55Valida(), teste::Veiculo56De(item), Produto75Valido()});
    EXPECT_EQ(teste::AchadosRegra(a.e.Criticas()), std::vector<AchadoRegra>{});
}

TEST(ValidaRegistro54, AnInvalidSeriesIsTheOnlyFinding) {
    // The line has item '000', a blank product, zeros at 19-21, 'X' at 32 and 'A' at 52. Other
    // tests show item '000' and a blank product each draw a finding on their own, yet only the
    // series is reported here.
    const std::string tudo_errado =
        ConstrutorRegistro(Item("000", " ")).Em(19, "000").Em(32, "X").Em(52, "A");
    EXPECT_EQ(
        Julga(tudo_errado, ValidaRegistro54),
        (std::vector<AchadoRegra>{
            R("54", 19, 21,
              "Série da Nota Fiscal ('000') não pode ser 0 (veja subitem 11.1.9 do AnexoVI-RICMS/TV).")}));
}

// Each case lists an amount field's first and last columns and its label; one malformed value
// gives exactly one rejection naming that field. Writing 75 characters from column 52 covers 52 to
// 126, every amount field at once, hence the seven findings expected after the loop.
TEST(ValidaRegistro54, AmountsNotAllDigits) {
    struct Caso {
        int coluna, fim;
        std::string valor, rotulo;
    };
    const Caso casos[] = {
        {52, 62, "0000000100A", "Quantidade"},
        {63, 74, "00000001000 ", "Valor do Produto"},
        {75, 86, "-00000000001", "Valor do Desconto / Despesa Acessória"},
        {87, 98, "0000000100,0", "Valor Base de Cálculo do ICMS"},
        {99, 110, "            ", "Base de Cálculo do ICMS para Substituição Tributária"},
        {111, 122, "00000000001O", "Valor do IPI"},
        {123, 126, "17,0", "Alíquota do ICMS"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Julga(Item().Em(c.coluna, c.valor), ValidaRegistro54),
                  (std::vector<AchadoRegra>{
                      R("54", c.coluna, c.fim, c.rotulo + " ('" + c.valor + "')" + kFormato)}))
            << c.rotulo;
    // Every amount at once: each its own finding, in order.
    EXPECT_EQ(Julga(Item().Em(52, std::string(75, 'x')), ValidaRegistro54).size(), 7u);
}

// Checks the tax situation code at 32-34 by generation. texto holds the message tail after the
// quoted code, and an empty texto means the code is accepted; status is the finding's status, 'R'
// unless given.
TEST(ValidaRegistro54, TaxSituationByGeneration) {
    const std::string invalida = "') inválida (veja subitem 14.1.4 do AnexoVI-RICMS/TV).";
    const std::string formato = "') em formato inválido (veja subitem 14.1.4 do AnexoVI-RICMS/TV).";
    const std::string operacao =
        "') inválida para a operação (veja subitem 14.1.4, da Tabela I, do AnexoVI-RICMS/TV).";
    struct Caso {
        Geracao geracao;
        std::string cst, item, texto; // empty texto: accepted
        char status = 'R';
    };
    // In G4, 000, 010, 090 and 290 pass; 012, 291 and 300 are alerts; a non-digit is a format
    // rejection. A blank code passes only with item 991; with 001 or 99A it is rejected as invalid
    // for the operation.
    const Caso casos[] = {
        {Geracao::G4, "000", "001", ""},
        {Geracao::G4, "010", "001", ""},
        {Geracao::G4, "090", "001", ""},
        {Geracao::G4, "290", "001", ""},
        {Geracao::G4, "012", "001", invalida, 'A'},
        {Geracao::G4, "291", "001", invalida, 'A'},
        {Geracao::G4, "300", "001", invalida, 'A'},
        {Geracao::G4, "0A0", "001", formato},
        {Geracao::G4, " 00", "001", formato},
        {Geracao::G4, "   ", "991", ""},
        {Geracao::G4, "   ", "001", operacao},
        {Geracao::G4, "   ", "99A", operacao},
        // G3 and G2 judge the first two characters, and allow no blank code.
        {Geracao::G3, "291", "001", ""},
        {Geracao::G3, "300", "001", invalida, 'A'},
        {Geracao::G3, "   ", "991", formato},
        {Geracao::G2, "012", "001", invalida, 'A'},
    };
    for (const auto& c : casos) {
        // The item's product stays blank so that the item number decides alone (991 needs none).
        const std::string linha = Item(c.item, c.item == "001" ? "P1" : "").Em(32, c.cst);
        // Only findings that start at column 32 are kept, so item or product findings on the same
        // line stay out of the comparison.
        std::vector<AchadoRegra> achados;
        for (auto& a : Julga(linha, ValidaRegistro54, c.geracao))
            if (a.inicio == 32) achados.push_back(std::move(a));
        if (c.texto.empty())
            EXPECT_EQ(achados, std::vector<AchadoRegra>{}) << c.cst << ' ' << c.item;
        else
            EXPECT_EQ(achados,
                      (std::vector<AchadoRegra>{{c.status, 3, "54", 32, 34, "",
                                                 "Código Situação Tributária ('" + c.cst + c.texto}}))
                << c.cst << ' ' << c.item;
    }
}

// Checks the item number at 35-37 and the product at 38-51 in the current layouts. 995 in G4 and
// 996 in G3 are rejected as invalid content, while G2 accepts 995. A blank product is rejected for
// item 001, but 991 passes with no product and a blank tax situation.
TEST(ValidaRegistro54, ItemNumberAndProductCode) {
    const std::string sem_produto =
        "Código do Produto ou Serviço não foi informado, o preenchimento é obrigatório.";
    struct Caso {
        Geracao geracao;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {Geracao::G4, Item("995"), {R("54", 35, 37, "Número do Item ('995') com conteúdo inválido.")}},
        {Geracao::G4, Item("991", "").Em(32, "   "), {}},
        {Geracao::G4, Item("001", ""), {R("54", 38, 51, sem_produto)}},
        {Geracao::G4,
         Item("000"),
         {R("54", 35, 37,
            "Número do Item ('000') não pode ser zero (veja subitem 14.1.5 do AnexoVI-RICMS/TV).")}},
        {Geracao::G4, Item("0 1"), {R("54", 35, 37, "Número do Item ('0 1')" + kFormato)}},
        {Geracao::G4,
         Item("001", " P1"),
         {R("54", 38, 51,
            "Código do Produto ou Serviço (' P1           ') inicia com caracter inválido (veja subitem "
            "11.1.9 do AnexoVI-RICMS/TV):")}},
        {Geracao::G3, Item("996"), {R("54", 35, 37, "Número do Item ('996') com conteúdo inválido.")}},
        {Geracao::G2, Item("995"), {}},
    };
    // substr(34, 17) shows columns 35 to 51, the item number and the product, in any failure
    // message.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro54, c.geracao), c.achados) << c.linha.Texto().substr(34, 17);
}

// G1 accepts '992' with a blank product but rejects '993' and '000' with one message, not the
// current layouts' zero check. A product with a leading blank is reported as starting with a
// blank, citing a different subitem.
TEST(ValidaRegistro54, TheOldestLayout) {
    // No series and no tax situation; sub-series 22-23, number 24-29, item 33-35, product 36-49, quantity
    // 50-62.
    const auto item = [](std::string_view numero, std::string_view produto) {
        // Rewrites the item in G1 columns. Zeros at 19-21 draw no series finding, and '004567' at
        // 24-29 is the document the findings carry.
        return ConstrutorRegistro(Item())
            .Em(19, "000")
            .Em(22, "  004567512")
            .Em(33, numero)
            .Em(36, produto)
            .Em(50, "0000000001000");
    };
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {item("001", "P1            "), {}},
        {item("992", "              "), {}},
        {item("993", "              "),
         {R("54", 33, 35, "Número do Item ('993') inválido (veja subitem 14.1.5 do AnexoVI-RICMS/TV).",
            "004567")}},
        {item("000", "P1            "),
         {R("54", 33, 35, "Número do Item ('000') inválido (veja subitem 14.1.5 do AnexoVI-RICMS/TV).",
            "004567")}},
        {item("001", "              "),
         {R("54", 36, 49, "Código do Produto ou Serviço não foi informado, o preenchimento é obrigatório.",
            "004567")}},
        {item("001", " P1           "),
         {R("54", 36, 49,
            "Código do Produto ou Serviço (' P1           ') inicia com branco (veja subitem 5.2.2 do "
            "AnexoVI-RICMS/TV).",
            "004567")}},
        {item("001", "P1            ").Em(50, "000000000100A"),
         {R("54", 50, 62, "Quantidade ('000000000100A')" + kFormato, "004567")}},
    };
    // Here substr(32, 17) shows columns 33 to 49, the G1 item number and product.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro54, Geracao::G1), c.achados) << c.linha.Texto().substr(32, 17);
}

TEST(ConfereRegistro54, TheItemsInvoice) {
    const auto diverge = [](std::string campo, std::string valor, std::string valor_nota) {
        return campo + " ('" + valor + "') diverge da informada no Registro Tipo 50 linha=3 ('" + valor_nota +
               "').";
    };
    struct Caso {
        const char* nome;
        std::string nota;
        ConstrutorRegistro item;
        std::vector<AchadoRegra> achados;
    };
    // The item's model sits at 17-18 and its rate at 123-126. Charge item 999, with no product, no
    // tax situation and a zero rate, passes against the same invoice even though its rate differs.
    const Caso casos[] = {
        {"the same model and rate", kNota, Item(), {}},
        {"another rate",
         kNota,
         Item().Em(123, "1200"),
         {R("54", 123, 126, diverge("Alíquota", "1200", "1700"), "000123", 4)}},
        {"another model",
         ConstrutorRegistro(kNota).Em(41, "55"),
         Item(),
         {R("54", 17, 18, diverge("Modelo", "01", "55"), "000123", 4)}},
        {"a charge needs the model only", kNota, Item("999", "").Em(32, "   ").Em(123, "0000"), {}},
        {"no invoice",
         kNota,
         Item().Em(22, "000124"),
         {R("54", 3, 34,
            "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 07.",
            "000124", 4)}},
    };
    // Each file holds the invoice, one item and the product the items name, and only type-54
    // findings are compared.
    for (const auto& c : casos)
        EXPECT_EQ(Arquivo({c.nota, c.item, Produto75Valido()}).Achados(), c.achados) << c.nome;

    // An invoice given with two rates: the item finds the record of its own rate.
    const std::string outra_aliquota = ConstrutorRegistro(kNota)
                                           .Em(122, "1200")
                                           .Em(70, "0000000000000")
                                           .Em(83, "0000000000000")
                                           .Em(109, "0000000010000");
    // The second invoice record keeps the key but has rate 1200 at column 122 and rewritten
    // amounts. The item with rate 1200 matches it, so the first record's rate 1700 raises no
    // finding.
    EXPECT_EQ(Arquivo({kNota, outra_aliquota, Item().Em(123, "1200"), Produto75Valido()}).Achados(),
              std::vector<AchadoRegra>{});

    // The items of one invoice share its lookup, but an invoice read after its first item is found by the
    // items after it.
    EXPECT_EQ(Arquivo({Item(), kNota, Item("002"), Produto75Valido()}).Achados(),
              (std::vector<AchadoRegra>{R("54", 3, 34,
                                          "Não foi encontrado Registro Tipo 50 com informações iguais as "
                                          "informadas nos campos 02 a 07.")}));
}

// Uses a normal invoice and a cancelled one numbered 000124, each with one item. Both items find
// their invoices, so nothing is reported; the sums then show whether the cancelled invoice's item
// was added.
TEST(ConfereRegistro54, TheSituationOfTheInvoiceDecidesTheValueSums) {
    const std::string cancelada = ConstrutorRegistro(Nota50Valida("000124")).Em(126, "S");
    Arquivo a({kNota, cancelada, Item(), Item54De(cancelada), Produto75Valido()});
    EXPECT_EQ(a.Achados(), std::vector<AchadoRegra>{});
    // The calls differ only in Valor's first argument, each reading a different sum. The count of
    // 1, with two items read, shows the cancelled invoice's item adds nothing, and the 100 and the
    // 17 are a single item's.
    const TotaisRegistroMes& totais = a.e.dados.totais_registro_mes;
    EXPECT_EQ(totais.Valor(1, 4, 2, 202611), 1); // items of exits, in the month of the period
    EXPECT_DOUBLE_EQ(totais.Valor(2, 4, 2, 202611), 100);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 4, 2, 202611), 17);
}

TEST(ConfereProduto54, TheProductMustBeARecord75AndIsMarkedUsed) {
    Arquivo sem({kNota, Item("001", "P9"), Item("991", "P9").Em(32, "   "), Produto75Valido()});
    EXPECT_EQ(sem.Achados(), (std::vector<AchadoRegra>{
                                 R("54", 38, 51,
                                   "Não foi encontrado Registro Tipo 75 com informações iguais às do campo 9 "
                                   "(código do produto ou serviço= 'P9            ').",
                                   "000123", 4)}));

    // Loads one product record written with 'p1' straight into the indices, then runs the product
    // match by itself, without a whole-file run.
    RegraTeste t;
    t.ctx.registro75.Preenche(Produto75Valido("p1").Texto());
    Carrega75(t.ctx.geracao, t.ctx.indices, t.ctx.registro75, t.ctx.total_linhas);
    // An empty rule list only reads the item into the context, leaving linha_atual pointing at it.
    // The item is copied to registro54 before the match.
    t.Julga(Item(), {});
    t.ctx.registro54 = *t.ctx.linha_atual;
    ConfereProduto54(t.ctx);
    // The product 'p1' matched the item's 'P1', so case is ignored in the lookup, and index 1 is
    // marked used.
    EXPECT_TRUE(t.ctx.indices.armazem75.Usado(1));
    EXPECT_EQ(t.Achados(), std::vector<AchadoRegra>{});
}

// In G1, the product match reads the item at 33-35 and the product at 36-49. An unknown product is
// rejected with the document taken from 24-29, while item 991 draws no finding.
TEST(ConfereProduto54, TheOldestLayoutsProductAndItemColumns) {
    // Item 33-35, product 36-49, number 24-29.
    const auto produto = [](std::string_view item) {
        RegraTeste t = RegraDe(Geracao::G1);
        t.Julga(ConstrutorRegistro(Item()).Em(22, "  004567512").Em(33, item).Em(36, "P9            "), {});
        t.ctx.registro54 = *t.ctx.linha_atual;
        ConfereProduto54(t.ctx);
        return t.Achados();
    };
    EXPECT_EQ(produto("001"),
              (std::vector<AchadoRegra>{R("54", 36, 49,
                                          "Não foi encontrado Registro Tipo 75 com informações "
                                          "iguais às do campo 9 (código do produto ou serviço= "
                                          "'P9            ').",
                                          "004567")}));
    EXPECT_EQ(produto("991"), std::vector<AchadoRegra>{});
}

// Runs the type-55 checks alone in G4. r builds rejections with an empty document, as the expected
// guide findings carry none.
TEST(ValidaRegistro55, FieldChecks) {
    const std::string subitem = " (veja subitem 15.1.3 do AnexoVI-RICMS/TV).";
    const auto guia = [] { return Guia55Valida(); };
    const auto r = [](int inicio, int fim, std::string texto) {
        return R("55", inicio, fim, std::move(texto), "");
    };
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The CNPJ at 3-16 and the substitute's state at 39-40 must equal those of the type-10 record.
    // The favoured state at 41-42 rejects 'EX' and 'XX' but accepts the home state in lowercase.
    // The registration at 17-30 may be 'inexistente' but not blank, 'ISENTO' or invalid for the
    // state named 'SP'.
    const Caso casos[] = {
        {"valid", guia(), {}},
        {"another CNPJ",
         guia().Em(3, "11444777000161"),
         {r(3, 16,
            "CNPJ ('11444777000161') deve ser igual ao informado no registro tipo 10 ('11222333000181').")}},
        {"another state of the substitute",
         guia().Em(39, "SP"),
         {r(39, 40,
            "UF do Contribuinte Substituto ('SP') deve ser igual ao informado no registro tipo 10 ('TV').")}},
        {"favoured abroad", guia().Em(41, "EX").Em(17, "X"), {r(41, 42, "UF Favorecida ('EX') inválida.")}},
        {"favoured no state", guia().Em(41, "XX"), {r(41, 42, "UF Favorecida ('XX') inválida.")}},
        {"favoured the home state", guia().Em(41, "tv"), {}},
        {"no registration there", guia().Em(17, "inexistente   "), {}},
        {"registration not given",
         guia().Em(17, std::string(14, ' ')),
         {r(17, 30, "Inscrição Estadual não informada, a informação é obrigatória" + subitem)}},
        {"registration with a leading blank",
         guia().Em(17, " 110222336012 "),
         {r(17, 30,
            "Inscrição Estadual inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {"registration of another state",
         guia().Em(17, "9876543254    "),
         {r(17, 30, "Inscrição Estadual ('9876543254    ') inválida para UF='SP'" + subitem)}},
        {"exempt",
         guia().Em(17, "ISENTO        "),
         {r(17, 30, "Inscrição Estadual não pode ser igual a 'ISENTO'" + subitem)}},
        {"date of the guide",
         guia().Em(31, "20261131"),
         {r(31, 38, "Data da GNRE ('20261131 ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {"a date outside the period", guia().Em(31, "20250101"), {}},
        {"bank",
         guia().Em(43, "00A"),
         {r(43, 45, "Código do Banco do recolhimento da GNRE ('00A')" + kFormato1)}},
        {"zero bank",
         guia().Em(43, "000"),
         {r(43, 45,
            "Código do Banco do recolhimento da GNRE não pode ser zero ('000') , a informação é "
            "obrigatória.")}},
        {"zero agency",
         guia().Em(46, "0000"),
         {r(46, 49,
            "Código da Agência do recolhimento da GNRE não pode ser zero ('0000') , a informação é "
            "obrigatória.")}},
        {"value",
         guia().Em(70, "000000000100 "),
         {r(70, 82, "Valor recolhido na GNRE ('000000000100 ')" + kFormato1)}},
        {"due date",
         guia().Em(83, "2026111X").Em(91, "012000"),
         {r(83, 90, "Data do vencimento ('2026111X ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {"no month",
         guia().Em(91, "132005"),
         {r(91, 96, "Mês e Ano de Referência ('132005 ') inválido (veja item 15 do AnexoVI-RICMS/TV).")}},
        {"after the due date",
         guia().Em(91, "032005").Em(83, "20050215"),
         {r(91, 96,
            "Mês e Ano de Referência ('032005 ') maior que a data do vencimento do ICMS substituído.")}},
        {"before the due date", guia().Em(91, "022005").Em(83, "20050215"), {}},
        {"no agreement",
         guia().Em(97, std::string(30, ' ')),
         {r(97, 126,
            "Número do Convênio ou Protocolo não informado, a informação é obrigatória (veja item 15 do "
            "AnexoVI-RICMS/TV).")}},
        {"agreement with a leading blank",
         guia().Em(97, " CONVENIO"),
         {r(97, 126,
            "Número do Convênio ou Protocolo inicia com caracter inválido (veja subitem 11.1.9 do "
            "AnexoVI-RICMS/TV):")}},
    };
    // The guide date need not lie in the period. The reference month at 91-96 must exist and must
    // not be later than the month of the due date at 83-90, so the earlier month passes and the
    // later one is rejected. The 'due date' case also rewrites the reference, and only the
    // due-date finding is expected.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro55), c.achados) << c.nome;
}

// G1 puts a 22-character bank authentication number at 97-118 and requires blanks at 119-126.
// There, the favoured state may not equal the type-10 state, which G4 accepts.
TEST(ValidaRegistro55, TheOldestLayout) {
    // A bank authentication number in 97-118 and blanks in 119-126 instead of the agreement.
    const auto guia = [] {
        return Guia55Valida().Em(97, "1234567890123456789012"
                                     "        ");
    };
    const auto r = [](int inicio, int fim, std::string texto) {
        return R("55", inicio, fim, std::move(texto), "");
    };
    EXPECT_EQ(Julga(guia(), ValidaRegistro55, Geracao::G1), std::vector<AchadoRegra>{});
    EXPECT_EQ(Julga(guia().Em(41, "TV"), ValidaRegistro55, Geracao::G1),
              (std::vector<AchadoRegra>{
                  r(41, 42, "UF Favorecida ('TV') não pode ser igual ao informado no registro tipo 10.")}));
    EXPECT_EQ(
        Julga(guia().Em(17, " 110222336012 "), ValidaRegistro55, Geracao::G1),
        (std::vector<AchadoRegra>{
            r(17, 30, "Inscrição Estadual inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).")}));
    // A zero authentication number is a rejection and the 'X' at 126 is a blanks alert; both are
    // reported, in column order.
    EXPECT_EQ(Julga(guia().Em(97, std::string(22, '0')).Em(126, "X"), ValidaRegistro55, Geracao::G1),
              (std::vector<AchadoRegra>{r(97, 118,
                                          "Número da Autenticação Bancária na GNRE não pode ser zero "
                                          "('0000000000000000000000') , a informação é obrigatória."),
                                        {'A', 3, "55", 119, 126, "",
                                         "As posições de 119 a 126 devem ser preenchidas com brancos."}}));
}

// Type 56 gives the same item-number and product findings as type 54, on the same columns, and
// adds the IPI rate at 67-70. Item 995 passes here, where type 54 rejects it in G4.
TEST(ValidaRegistro56, FieldChecks) {
    const auto veiculo = [](std::string_view item, std::string_view produto) {
        return teste::Veiculo56De(Item(item, produto));
    };
    struct Caso {
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    const Caso casos[] = {
        {veiculo("001", "P1"), {}},
        {veiculo("995", "P1"), {}}, // no 994-996 test
        {veiculo("001", "P1").Em(67, "05A0"), {R("56", 67, 70, "Alíquota do IPI ('05A0')" + kFormato)}},
        {veiculo("000", "P1"),
         {R("56", 35, 37,
            "Número do Item ('000') não pode ser zero (veja subitem 14.1.5 do AnexoVI-RICMS/TV).")}},
        {veiculo("001", ""),
         {R("56", 38, 51, "Código do Produto ou Serviço não foi informado, o preenchimento é obrigatório.")}},
        {veiculo("001", " P1"),
         {R("56", 38, 51,
            "Código do Produto ou Serviço (' P1           ') inicia com caracter inválido (veja subitem "
            "11.1.9 do AnexoVI-RICMS/TV):")}},
    };
    // substr(34, 36) shows columns 35 to 70, from the item number through the IPI rate.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro56), c.achados) << c.linha.Texto().substr(34, 36);
}

TEST(Registros51A56, RecordsCutShortOrWithBlanksInTheirKeysGetFindings) {
    const std::vector<std::string> registros = {kNota,
                                                "51",
                                                "53",
                                                "54",
                                                "55",
                                                "56",
                                                ConstrutorRegistro(Item()).Em(3, std::string(25, ' ')),
                                                "54XYZ",
                                                Produto75Valido()};
    Arquivo a(registros);
    const auto achados = teste::AchadosRegra(a.e.Criticas());
    for (int linha = 4; linha <= 10; ++linha) {
        const bool rejeitada = std::any_of(achados.begin(), achados.end(), [linha](const AchadoRegra& x) {
            return x.linha == linha && x.status == 'R';
        });
        EXPECT_TRUE(rejeitada) << "line " << linha;
    }
    // The run must also post no messages to its interaction, so these lines surface only as
    // findings.
    EXPECT_TRUE(a.e.interacao.mensagens.empty());
}

} // namespace quivelar
