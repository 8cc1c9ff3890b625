// Records 74 and 75: their field checks by generation, the inventory's products, and the products that no
// record uses.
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
using teste::Inventario74Valido;
using teste::Produto75Valido;
using teste::RegraTeste;

// Shared tail for the format findings of records 74 and 75. It is appended after the offending
// value.
const std::string kFormato = "') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
// Opening of the finding for a type-75 product that no other record uses. The tests close it with
// the padded code and "').".
const std::string kSemUso =
    "Não foi encontrado Registro Tipo 54, 60R, 74 ou 77 com informação igual ao campo 4 "
    "(código do produto ou serviço= '";

// Builds an expected rejection. Here the line comes before the document, and the document defaults
// to empty.
AchadoRegra R(std::string tipo, int inicio, int fim, std::string texto, int linha = 3,
              std::string documento = "") {
    return {'R', linha, std::move(tipo), inicio, fim, std::move(documento), std::move(texto)};
}
// Builds an expected warning. Warnings in this file always carry an empty document.
AchadoRegra A(std::string tipo, int inicio, int fim, std::string texto, int linha = 3) {
    return {'A', linha, std::move(tipo), inicio, fim, "", std::move(texto)};
}

// Runs one rule over one line in a fresh RegraTeste, unless a configured one is passed, and
// returns the findings in reporting order.
std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra,
                               RegraTeste&& t = RegraTeste()) {
    return t.Julga(linha, {regra}).Achados();
}

// The findings of record type `tipo` of a whole file of the default period.
std::vector<AchadoRegra> AchadosDoArquivo(const std::vector<std::string>& registros, std::string_view tipo,
                                          Geracao geracao = Geracao::G4) {
    // A full validation of a file of the default period. Unlike Julga, this runs every record's
    // rules and the cross-record checks, such as product use.
    teste::ExecucaoValidacao e;
    EXPECT_TRUE(e.Valida(teste::ArquivoCom(registros), geracao));
    return teste::AchadosDoTipo(e.Criticas(), tipo);
}

// The product prefix carries the code padded to its full field width, 'P1' plus twelve blanks.
const std::string kP74 = "(produto 'P1            ') ";
const std::string kP75 = "(produto 'P1            ') ";

} // namespace

// One valid record of each type from 70 to 77, plus their companions. Each dependent record is
// derived from the record it refers to, so every cross-record match succeeds. No finding and no
// message box are expected.
TEST(Registros70A77, AValidFileOfEveryTypeGetsNothing) {
    const std::string nota = teste::Nota50Valida();
    const std::string conhecimento = teste::Conhecimento70Valido();
    const std::string nota76 = teste::Nota76Valida();
    teste::ExecucaoValidacao e;
    ASSERT_TRUE(e.Valida(teste::ArquivoCom(
        {nota, teste::Item54De(nota), conhecimento, teste::Carga71De(conhecimento), Inventario74Valido(),
         Produto75Valido(), Produto75Valido("S1"), nota76, teste::Servico77De(nota76)})));
    EXPECT_EQ(teste::AchadosRegra(e.Criticas()), std::vector<AchadoRegra>{});
    EXPECT_TRUE(e.interacao.mensagens.empty());
}

TEST(Registros70A77, RecordsCutShortOrOfAnyBytesGetFindings) {
    // The bytes are a NUL, 0xFF, a tab and then 150 bytes of 0x80. The explicit length of 3 keeps
    // the NUL inside the string.
    const std::string bytes = std::string("\0\xff\t", 3) + std::string(150, '\x80');
    std::vector<std::string> registros;
    for (const std::string tipo : {"70", "71", "74", "75", "76", "77"}) {
        registros.push_back(tipo);
        registros.push_back(tipo + bytes);
    }
    teste::ExecucaoValidacao e;
    ASSERT_TRUE(e.Valida(teste::ArquivoCom(registros)));
    const auto achados = teste::AchadosRegra(e.Criticas());
    // Every one of those lines must have at least one rejection. No message box may appear, so
    // validation was not cancelled by them.
    for (int linha = 3; linha < 3 + static_cast<int>(registros.size()); ++linha)
        EXPECT_TRUE(
            std::any_of(achados.begin(), achados.end(),
                        [linha](const AchadoRegra& a) { return a.linha == linha && a.status == 'R'; }))
            << "line " << linha;
    EXPECT_TRUE(e.interacao.mensagens.empty());
}

// Table-driven checks of one record 74. The posse helper writes the code of possession at 51, the
// CNPJ at 52, the registration at 66 and the UF at 80.
TEST(ValidaRegistro74, FieldChecks) {
    const auto posse = [](char codigo, std::string_view cnpj, std::string_view ie, std::string_view uf) {
        return Inventario74Valido().Em(51, std::string(1, codigo)).Em(52, cnpj).Em(66, ie).Em(80, uf);
    };
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // A date outside the period passes for the inventory. Code 1 requires a zero CNPJ and a blank
    // registration. Code 2 with a zero CNPJ still requires the registration. Code 4 is refused.
    // Non-blank filler at 82-126 only warns.
    const Caso casos[] = {
        {"valid", Inventario74Valido(), {}},
        {"a date outside the period", Inventario74Valido().Em(3, "20200115"), {}},
        {"not a date",
         Inventario74Valido().Em(3, "20261032"),
         {R("74", 3, 10, "Data do Inventário ('20261032') inválida, o formato deve ser AAAAMMDD.")}},
        {"code with a blank in front",
         Inventario74Valido(" P1"),
         {R("74", 11, 24,
            "Código do Produto (' P1           ') inicia com caracter inválido (veja subitem 11.1.9 do "
            "AnexoVI-RICMS/TV):")}},
        {"quantity and value",
         Inventario74Valido().Em(25, "000000000100A").Em(38, "00000001000,0"),
         {R("74", 25, 37, kP74 + "Quantidade ('000000000100A" + kFormato),
          R("74", 38, 50, kP74 + "Valor do Produto ('00000001000,0" + kFormato)}},
        {"own stock with an owner",
         posse('1', teste::kCNPJParte, teste::kIEParte, "TV"),
         {R("74", 52, 65,
            kP74 + "CNPJ do Possuidor/Proprietário ('11444777000161') inválido, informe zeros (veja subitem "
                   "19-A.1.5 do AnexoVI-RICMS/TV)."),
          R("74", 66, 79,
            teste::TextoGravado(
                kP74 +
                "Inscrição Estadual do Possuidor/Proprietário ('9876543254    ') inválido, informe brancos "
                "(veja subitem 19-A.1.6 do AnexoVI-RICMS/TV)."))}},
        {"held by another company", posse('2', teste::kCNPJParte, teste::kIEParte, "TV"), {}},
        {"an owner of zero CNPJ: the registration only",
         posse('2', "00000000000000", "              ", "TV"),
         {R("74", 66, 79,
            kP74 + "Inscrição Estadual do Possuidor/Proprietário não informada, a informação é obrigatória "
                   "(CNPJ='00000000000000', UF='TV').")}},
        {"check digit",
         posse('3', "11444777000162", teste::kIEParte, "TV"),
         {R("74", 52, 65,
            kP74 + "Dígito do CNPJ do Possuidor/Proprietário ('11444777000162') não confere "
                   "(Inscrição='9876543254    ', UF='TV').")}},
        {"no state",
         posse('2', teste::kCNPJParte, teste::kIEParte, "XX"),
         {R("74", 80, 81, kP74 + "UF do Possuidor/Proprietário ('XX') inválida.")}},
        {"abroad",
         posse('2', teste::kCNPJParte, teste::kIEParte, "EX"),
         {R("74", 66, 79,
            teste::TextoGravado(
                kP74 +
                "Inscrição Estadual do do Possuidor/Proprietário ('9876543254    ') inválida para UF=EX "
                "(veja "
                "subitem 11.1.6.1 do AnexoVI-RICMS/TV).")),
          R("74", 52, 65,
            kP74 + "CNPJ do Possuidor/Proprietário ('11444777000161') inválida para UF=EX (veja subitem "
                   "11.1.5.2 "
                   "do AnexoVI-RICMS/TV).")}},
        {"registration of another state",
         posse('2', teste::kCNPJParte, teste::kIESP, "TV"),
         {R("74", 66, 79,
            kP74 + "Inscrição Estadual do Possuidor/Proprietário ('110222336012  ') inválida para "
                   "(CNPJ='11444777000161', UF='TV').")}},
        {"code of possession",
         posse('4', "00000000000000", "", "TV"),
         {R("74", 51, 51,
            kP74 + "Código de Posse ('4') inválido, informe 1, 2 ou 3 (veja subitem 19-A.1.4 do "
                   "AnexoVI-RICMS/TV).")}},
        {"blanks",
         Inventario74Valido().Em(126, "0"),
         {A("74", 82, 126, kP74 + "as posições de 82 a 126 devem ser preenchidas com brancos.")}},
    };
    // Each case is judged alone, and the name is streamed on failure.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro74), c.achados) << c.nome;
}

// An inventory code with no record 75 is rejected at 11-24. Matching a code also marks the record
// 75 as used.
TEST(Confere74Com75, TheProductMustBeARecord75AndIsMarkedUsed) {
    EXPECT_EQ(AchadosDoArquivo({Inventario74Valido("P9"), Produto75Valido()}, "74"),
              (std::vector<AchadoRegra>{
                  R("74", 11, 24,
                    "Não foi encontrado Registro Tipo 75 com informações iguais às do campo 3 "
                    "(código do produto = 'P9            ').")}));
    // Two records of one product, both used by the inventory (codes compared without regard to case): neither
    // is reported unused.
    for (const AchadoRegra& a :
         AchadosDoArquivo({Inventario74Valido("p1"), Produto75Valido(), Produto75Valido()}, "75"))
        EXPECT_EQ(a.texto.find("Não foi encontrado"), std::string::npos) << a;
}

// Table-driven checks of one record 75. Validity dates must be in order and must overlap the
// period 20261101-20261130, but they may extend beyond it.
TEST(ValidaRegistro75, FieldChecks) {
    const auto produto = [] { return Produto75Valido(); };
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The ICMS rate is read in hundredths: "0099" is below 1%, "0100" is exactly 1% and passes,
    // "2701" is above 27%, and "0000" passes. A blank NCM passes while no record 51 has been read.
    const Caso casos[] = {
        {"valid", produto(), {}},
        {"a validity past the period", produto().Em(3, "20200101").Em(11, "20301231"), {}},
        {"validity reversed",
         produto().Em(3, "20261115").Em(11, "20261110"),
         {R("75", 3, 10,
            kP75 + "Data Inicial de Validade ('20261115 ') não pode ser maior que a Data Final de Validade "
                   "('20261110').")}},
        {"validity ended before the period",
         produto().Em(3, "20261001").Em(11, "20261020"),
         {R("75", 11, 18,
            kP75 + "Data Final de Validade ('20261020 ') não pode ser menor que a Data Inicial ('20261101') "
                   "informada no registro tipo 10.")}},
        {"validity from after the period",
         produto().Em(3, "20261201").Em(11, "20261231"),
         {R("75", 3, 10,
            kP75 + "Data Inicial de Validade ('20261201 ') não pode ser maior que a Data Final ('20261130') "
                   "informada no registro tipo 10.")}},
        {"no dates",
         produto().Em(3, "2026110A").Em(11, "        "),
         {R("75", 3, 10,
            kP75 +
                "Data Inicial de Validade ('2026110A ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."),
          R("75", 11, 18,
            kP75 +
                "Data Final de Validade ('         ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV).")}},
        {"code with a blank in front",
         Produto75Valido(" P1"),
         {R("75", 19, 31,
            "(produto ' P1           ') Código do Produto ou Serviço inicia com caracter inválido (veja "
            "subitem "
            "11.1.9 do AnexoVI-RICMS/TV):")}},
        {"NCM with a blank in front",
         produto().Em(33, " 8471301"),
         {R("75", 33, 40,
            kP75 + "Código NCM inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
        {"no NCM and no record 51", produto().Em(33, "        "), {}},
        {"no description",
         produto().Em(41, std::string(53, ' ')),
         {R("75", 41, 93,
            kP75 + "Descrição do Produto ou Serviço  não foi informado, a informação é obrigatória.")}},
        {"no unit",
         produto().Em(94, "      "),
         {A("75", 94, 99,
            kP75 + "Unidade de Medida de Comercialização não foi informado, a informação é obrigatória.")}},
        {"unit with a blank in front",
         produto().Em(94, " UN"),
         {R("75", 94, 99,
            "Unidade de Medida de Comercialização inicia com branco (' UN   '): veja subitem 5.2.2 do "
            "AnexoVI-RICMS/TV.")}},
        {"IPI", produto().Em(100, "0050A"), {R("75", 100, 104, kP75 + "Alíquota do IPI ('0050A" + kFormato)}},
        {"ICMS below 1%",
         produto().Em(105, "0099"),
         {R("75", 105, 108,
            kP75 + "Alíquota do ICMS ('0099') menor que 1% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).")}},
        {"ICMS of 1%", produto().Em(105, "0100"), {}},
        {"no ICMS", produto().Em(105, "0000"), {}},
        {"ICMS above 27%",
         produto().Em(105, "2701"),
         {R("75", 105, 108,
            kP75 +
                "Alíquota do ICMS ('2701') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).")}},
        {"reduction and ST base",
         produto().Em(109, "0000 ").Em(126, "X"),
         {R("75", 109, 113, kP75 + "Redução da Base de Cálculo ('0000 " + kFormato),
          R("75", 114, 126, kP75 + "Base de Cálculo do ICMS em ST ('000000000000X" + kFormato)}},
    };
    // Each case is judged alone, and the name is streamed on failure.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro75), c.achados) << c.nome;

    // A blank NCM is warned once the file has had a record 51.
    RegraTeste t;
    // Raising the read count of column "51" makes the rule see a record 51 in the file. This is
    // the condition under which a blank NCM warns.
    ++t.dados.contagem.Valor(Contador::LIDOS, t.ctx.Coluna("51"));
    EXPECT_EQ(
        Julga(produto().Em(33, "        "), ValidaRegistro75, std::move(t)),
        (std::vector<AchadoRegra>{A(
            "75", 33, 40,
            teste::TextoGravado(kP75 + "Código NCM não foi informado, a informação é obrigatória para "
                                       "contribuintes do IPI (veja subitem 20.1.4 do AnexoVI-RICMS/TV)."))}));
}

// Checks the record 75 under older layouts.
TEST(ValidaRegistro75, OlderLayouts) {
    // G2 and G1: tax situation 100-102, IPI 103-106, ICMS 107-110, reduction 111-114, ST base 115-126.
    const auto produto = [](std::string_view situacao) {
        // Sets validity dates equal to the G2 period. Writes the tax situation at 100 and numeric
        // amounts from 103, so only the situation can draw a finding.
        return Produto75Valido()
            .Em(3, "20031101")
            .Em(11, "20031130")
            .Em(100, situacao)
            .Em(103, "0500170000000000000000000");
    };
    const auto g2 = [&](std::string_view situacao) {
        return Julga(produto(situacao), ValidaRegistro75,
                     RegraTeste(Geracao::G2, "20031101", "20031130", '2'));
    };
    const std::string invalida =
        "') inválida (veja tabela A do Convênio SINIEF s/n de 15/12/1970 e alterações).";
    // "090" passes. "300" and "012" are well formed but not in the table, so they only warn. "0A0"
    // is not numeric and is rejected with its own text.
    EXPECT_EQ(g2("090"), std::vector<AchadoRegra>{});
    EXPECT_EQ(g2("300"),
              (std::vector<AchadoRegra>{A("75", 100, 102, kP75 + "Situação Tributária ('300" + invalida)}));
    EXPECT_EQ(g2("012"),
              (std::vector<AchadoRegra>{A("75", 100, 102, kP75 + "Situação Tributária ('012" + invalida)}));
    EXPECT_EQ(g2("0A0"),
              (std::vector<AchadoRegra>{R("75", 100, 102,
                                          kP75 + "Situação Tributária ('0A0') em formato inválido (veja "
                                                 "subitem 20.1.5 do AnexoVI-RICMS/TV)")}));

    // G1: no product prefix, its own texts for what is missing, leading blanks "inicia com branco".
    const std::string g1 = ConstrutorRegistro(produto("000"))
                               .Em(3, "20020301")
                               .Em(11, "20020331")
                               .Em(33, " 8471301")
                               .Em(41, std::string(53, ' '))
                               .Em(94, "      ");
    EXPECT_EQ(
        Julga(g1, ValidaRegistro75, RegraTeste(Geracao::G1, "20020301", "20020331", '1')),
        (std::vector<AchadoRegra>{
            R("75", 33, 40, "Código NCM inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV)."),
            R("75", 41, 93,
              "Descrição do Produto ou Serviço código 'P1            ' não foi informado, a informação é "
              "obrigatória."),
            A("75", 94, 99,
              "Unidade de Medida de Comercialização não foi informado para o produto código 'P1            "
              "', "
              "a informação é obrigatória.")}));
}

// A record 75 whose product nothing uses is rejected at 19-32.
TEST(Confere75NaoUsado, AProductNoRecordUses) {
    const std::string nota = teste::Nota50Valida();
    const std::string nota76 = teste::Nota76Valida();
    // A record 86 with the product code P1 written at position 72.
    const std::string exportacao86 = ConstrutorRegistro("86").Em(72, "P1");
    EXPECT_EQ(AchadosDoArquivo({Produto75Valido()}, "75"),
              (std::vector<AchadoRegra>{R("75", 19, 32, kSemUso + "P1            ').")}));
    // Used by records of types 54 and 74 before it, or named by a type-77 record after it.
    EXPECT_EQ(AchadosDoArquivo({nota, teste::Item54De(nota), Produto75Valido()}, "75"),
              std::vector<AchadoRegra>{});
    EXPECT_EQ(AchadosDoArquivo({Produto75Valido("S1"), nota76, teste::Servico77De(nota76, "s1")}, "75"),
              std::vector<AchadoRegra>{});
    // A type-86 record comes after the products: its use does not count.
    EXPECT_EQ(AchadosDoArquivo({Produto75Valido(), exportacao86}, "75"),
              (std::vector<AchadoRegra>{R("75", 19, 32, kSemUso + "P1            ').")}));
}

// Drives the unused-product check by hand for one generation.
TEST(Confere75NaoUsado, OlderGenerations) {
    // The product of a type-75 record that no record before it used, judged in a run of `geracao`.
    const auto sem_uso = [](Geracao geracao, std::string_view inicio, std::string_view fim, char codigo) {
        // First fill the record 75 and load it into the indices with Carrega75. Then feed the line
        // to Julga with no rule. Then let Confere75Usado compute the uses that Confere75NaoUsado
        // reports against. Confere75Usado must see the loaded product.
        RegraTeste t(geracao, inicio, fim, codigo);
        // The validity dates are set to the run's own period, so the product is current.
        const std::string produto = ConstrutorRegistro(Produto75Valido()).Em(3, inicio).Em(11, fim);
        t.ctx.registro75.Preenche(produto);
        Carrega75(t.ctx.geracao, t.ctx.indices, t.ctx.registro75, t.ctx.total_linhas);
        t.Julga(produto, {});
        Confere75NaoUsado(t.ctx, Confere75Usado(t.ctx));
        return t.Achados();
    };
    // Under G3 the finding spans 19-31 and uses the common text.
    EXPECT_EQ(sem_uso(Geracao::G3, "20041101", "20041130", '3'),
              (std::vector<AchadoRegra>{R("75", 19, 31, kSemUso + "P1            ').")}));
    // Under G1 the text names only record type 54 and the finding's document is "0".
    EXPECT_EQ(
        sem_uso(Geracao::G1, "20020301", "20020331", '1'),
        (std::vector<AchadoRegra>{R("75", 19, 31,
                                    "Não foi encontrado Registro Tipo 54 com informação igual ao campo 4 "
                                    "(código do produto ou serviço= 'P1            ').",
                                    3, "0")}));
}

} // namespace quivelar
