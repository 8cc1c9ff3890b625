// Records 76 and 77: the checks they share, the date, counterparty, CFOP and situation of record 76, and the
// fields record 77 leaves unchecked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/documentos_teste.h"
#include "support/regra_teste.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using teste::AchadoRegra;
using teste::ConstrutorRegistro;
using teste::RegraTeste;

const std::string kFormato1 = "') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV).";
const std::string kFormato2 = "') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV).";
// Every case starts from this one valid record 76 and overwrites a few columns of it, so whatever
// finding appears comes from the columns the case set.
const std::string kNota = teste::Nota76Valida();

AchadoRegra R(std::string tipo, int inicio, int fim, std::string texto) {
    return {'R', 3, std::move(tipo), inicio, fim, "0000000123", std::move(texto)};
}
AchadoRegra A(std::string tipo, int inicio, int fim, std::string texto) {
    return {'A', 3, std::move(tipo), inicio, fim, "0000000123", std::move(texto)};
}

// For G3 the run is given the period 20041101 to 20041130, so a record dated 20041110 falls inside
// it; other generations use RegraTeste's default period.
std::vector<AchadoRegra> Julga(const std::string& linha, RegraTeste::Regra regra,
                               Geracao geracao = Geracao::G4) {
    if (geracao == Geracao::G3)
        return RegraTeste(geracao, "20041101", "20041130").Julga(linha, {regra}).Achados();
    return RegraTeste().Julga(linha, {regra}).Achados();
}

// Each call returns a new builder, so the Em calls of one case never leak into the next.
ConstrutorRegistro Nota() {
    return ConstrutorRegistro(kNota);
}
// Record 77 is derived from the same valid record 76, so both start from matching values.
ConstrutorRegistro Servico() {
    return teste::Servico77De(kNota);
}

} // namespace

// The same checks are run on records 76 and 77; only the column of each field and the width of the
// base differ between the two rows of the table.
TEST(ValidaRegistros76E77, SharedChecksAtTheirOwnColumns) {
    // The 1-based starting column of each shared field; for example, série starts at 33 in record
    // 76 and at 19 in record 77.
    struct Coluna {
        int serie, subserie, receita, numero, modelo, base, aliquota;
    };
    struct Registro {
        std::string tipo;
        ConstrutorRegistro (*valido)();
        RegraTeste::Regra regra;
        Coluna c;
        // The width of the base field: 13 in record 76 and 12 in record 77. The all-'X' value
        // fills the field exactly, and the finding spans c.base to c.base + width - 1, which is 75
        // to 87 for record 76.
        int largura_base;
    };
    const Registro registros[] = {
        {"76", Nota, ValidaRegistro76, {33, 35, 51, 37, 31, 75, 124}, 13},
        {"77", Servico, ValidaRegistro77, {19, 21, 37, 23, 17, 89, 101}, 12},
    };
    const std::string menor = "') menor que 7% e maior que 0% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).";
    const std::string maior = "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV).";
    for (const Registro& x : registros) {
        const Coluna& c = x.c;
        // Rebuilds a valid record of this type, writes one value at one column and judges it with
        // that type's rule alone.
        const auto um = [&](int coluna, std::string_view valor) {
            return Julga(x.valido().Em(coluna, valor), x.regra);
        };
        const auto r = [&](int inicio, int fim, std::string texto) {
            return R(x.tipo, inicio, fim, std::move(texto));
        };
        const auto a = [&](int inicio, int fim, std::string texto) {
            return A(x.tipo, inicio, fim, std::move(texto));
        };
        using V = std::vector<AchadoRegra>;
        // The untouched record must give nothing, so that each later finding can be traced to the
        // single column changed.
        EXPECT_EQ(Julga(x.valido(), x.regra), V{}) << x.tipo;
        EXPECT_EQ(um(c.serie, " U"),
                  V{r(c.serie, c.serie + 1,
                      "Série inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):' U'")})
            << x.tipo;
        EXPECT_EQ(
            um(c.subserie, " 1"),
            V{r(c.subserie, c.subserie + 1,
                "SubSérie inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):' 1'")})
            << x.tipo;
        // A receita of '3' and a blank receita are both refused. The span is a single column
        // (start equals end), and the text shows a blank after the value inside the quotes.
        for (const std::string_view receita : {"3", " "})
            EXPECT_EQ(um(c.receita, receita),
                      V{r(c.receita, c.receita,
                          "Tipo de Receita ('" + std::string(receita) +
                              " ') inválida (veja subitem 20A.1.7 do AnexoVI-RICMS/TV).")})
                << x.tipo << receita;
        // Built by hand rather than with r, because the document field of this finding is the zero
        // number that was written, not "0000000123".
        EXPECT_EQ(
            um(c.numero, "0000000000"),
            (V{{'R', 3, x.tipo, c.numero, c.numero + 9, "0000000000",
                "Número da Nota Fiscal não pode ser zero ('0000000000'), a informação é obrigatória."}}))
            << x.tipo;
        EXPECT_EQ(um(c.modelo, "2A"), V{r(c.modelo, c.modelo + 1, "Modelo ('2A" + kFormato1)}) << x.tipo;
        // "55" has a valid format but is refused for this record type, unlike "2A", which fails on
        // format.
        EXPECT_EQ(um(c.modelo, "55"), V{r(c.modelo, c.modelo + 1,
                                          "Modelo ('55') inválido para este tipo de registro (veja subitem "
                                          "7.1.3 do AnexoVI-RICMS/TV).")})
            << x.tipo;
        const std::string base(static_cast<std::size_t>(x.largura_base), 'X');
        EXPECT_EQ(um(c.base, base), V{r(c.base, c.base + x.largura_base - 1,
                                        "Valor da Base de Cálculo do ICMS ('" + base + kFormato2)})
            << x.tipo;
        // 00, 07, 12, 25 and 27 pass, so 7 and 27 are themselves accepted. 05 (between 0 and 7)
        // and 28 (above 27) only get an 'A' finding, while the non-numeric "1A" gets an 'R'
        // finding.
        for (const std::string_view aliquota : {"00", "07", "12", "25", "27"})
            EXPECT_EQ(um(c.aliquota, aliquota), V{}) << x.tipo << aliquota;
        EXPECT_EQ(um(c.aliquota, "05"), V{a(c.aliquota, c.aliquota + 1, "Alíquota ('05" + menor)}) << x.tipo;
        EXPECT_EQ(um(c.aliquota, "28"), V{a(c.aliquota, c.aliquota + 1, "Alíquota ('28" + maior)}) << x.tipo;
        EXPECT_EQ(um(c.aliquota, "1A"), V{r(c.aliquota, c.aliquota + 1, "Alíquota ('1A" + kFormato2)})
            << x.tipo;
    }
}

TEST(ValidaRegistro76, DateCounterpartyCFOPAndSituation) {
    // sp gives the counterparty a CNPJ at 3, an IE at 17 and UF "SP" at 60; exterior gives a zero
    // CNPJ, "ISENTO" and UF "EX". The valid record carries CFOP 5301 and UF "TV", as the expected
    // texts show.
    const auto sp = [] { return Nota().Em(3, teste::kCNPJSP).Em(17, teste::kIESP).Em(60, "SP"); };
    const auto exterior = [] { return Nota().Em(3, "00000000000000").Em(17, "ISENTO        ").Em(60, "EX"); };
    struct Caso {
        const char* nome;
        ConstrutorRegistro linha;
        std::vector<AchadoRegra> achados;
    };
    // The date is compared with the period start, 20261101; a date of 20261031 is one day early.
    // In the next case the exempt amount at column 100 takes "ABC" without any finding. An invalid
    // UF ("XX") silences the CFOP warning even for 6301, and only the UF is reported.
    const Caso casos[] = {
        {"before the period",
         Nota().Em(52, "20261031"),
         {R("76", 52, 59,
            "Data de Emissão ou Recebimento ('20261031 ') menor que a Data Inicial ('20261101') informada no "
            "registro tipo 10.")}},
        {"ICMS and other amounts",
         Nota().Em(88, "00000000250X").Em(112, "-00000000000"),
         {R("76", 88, 99, "Valor do ICMS ('00000000250X" + kFormato2),
          R("76", 112, 123, "Valor do campo Outras ('-00000000000" + kFormato2)}},
        {"exempt amount unchecked", Nota().Em(100, "ABC"), {}},
        {"an internal CFOP to another state",
         sp(),
         {A("76", 47, 50, "CFOP ('5301') inválido para operações interestaduais (UF='SP').")}},
        {"an internal CFOP abroad",
         exterior(),
         {A("76", 47, 50, "CFOP ('5301') inválido para operações com o exterior (UF='EX').")}},
        {"an interstate CFOP at home",
         Nota().Em(47, "6301"),
         {A("76", 47, 50, "CFOP ('6301') inválido para operações internas (UF='TV').")}},
        {"an interstate CFOP to another state", sp().Em(47, "6301"), {}},
        {"a CFOP that does not exist",
         Nota().Em(47, "5999"),
         {R("76", 47, 50,
            "CFOP ('5999') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}},
        {"no state: no CFOP warning",
         Nota().Em(60, "XX").Em(47, "6301"),
         {R("76", 60, 61, "Unidade da Federação ('XX') inválida.")}},
        {"registration of another state",
         Nota().Em(17, teste::kIESP),
         {R("76", 17, 30,
            "Inscrição Estadual ('110222336012  ')  inválida para UF='TV' (CNPJ='11444777000161').")}},
        {"Valor Total zero",
         Nota().Em(62, "0000000000000"),
         {A("76", 62, 74,
            "Valor Total igual a zero ('0000000000000'), verifique se a informação está correta.")}},
        {"cancelled with a wrong check digit", Nota().Em(3, "11444777000162").Em(126, "S"), {}},
        {"cancelled with amounts not numbers",
         Nota().Em(3, "1144477700016X").Em(47, "53O1").Em(62, "000000001000X").Em(126, "S"),
         {R("76", 3, 16, "CNPJ ('1144477700016X" + kFormato2), R("76", 47, 50, "CFOP ('53O1" + kFormato2),
          R("76", 62, 74, "Valor Total ('000000001000X" + kFormato2)}},
        {"another situation: no counterparty checks",
         Nota().Em(3, "11444777000162").Em(60, "XX").Em(126, "X"),
         {R("76", 126, 126,
            "Situação da Nota Fiscal ('X') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem "
            "11.1.14 do AnexoVI-RICMS/TV).")}},
    };
    // Each case is judged with the default G4 run; the case name is printed when it fails.
    for (const auto& c : casos)
        EXPECT_EQ(Julga(c.linha, ValidaRegistro76), c.achados) << c.nome;

    // G3: a code its table lacks is refused from 2003.
    EXPECT_EQ(Julga(Nota().Em(52, "20041110").Em(47, "5504"), ValidaRegistro76, Geracao::G3),
              (std::vector<AchadoRegra>{
                  R("76", 47, 50,
                    "CFOP ('5504') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}));
}

// Record 77 holds garbage at columns 3, 33, 38, 52 and 117 and still gets no finding, because only
// the fields of the shared test are checked.
TEST(ValidaRegistro77, OnlyTheSharedFieldsAreJudged) {
    EXPECT_EQ(Julga(Servico().Em(3, "XX").Em(33, "ABCD").Em(38, "ZZZ").Em(52, "quantidade").Em(117, "??"),
                    ValidaRegistro77),
              std::vector<AchadoRegra>{});
}

} // namespace quivelar
