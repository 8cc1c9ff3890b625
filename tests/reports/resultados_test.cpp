// What the results window shows: labels, totals of the file's total column, verdict and available commands.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "reports/dados_relatorio.h"
#include "reports/resultados.h"

namespace quivelar {

namespace {

// All counts are zeroed, so only what `Conta` sets is nonzero.
DadosValidacao Dados(char codigo, std::string_view inicio, std::string_view fim) {
    auto dados = teste::DadosResumo(codigo, inicio, fim);
    dados.contagem.Zera();
    return dados;
}

// Sets the read, accepted, warned and rejected counters of column `coluna`.
void Conta(DadosValidacao& dados, int coluna, int lidos, int aceitos, int advertidos, int rejeitados) {
    dados.contagem.Valor(Contador::LIDOS, coluna) = lidos;
    dados.contagem.Valor(Contador::ACEITOS, coluna) = aceitos;
    dados.contagem.Valor(Contador::ADVERTIDOS, coluna) = advertidos;
    dados.contagem.Valor(Contador::REJEITADOS, coluna) = rejeitados;
}

} // namespace

// Labels are Windows-1252 and are converted to UTF-8 only to compare; the name, town and IE labels
// keep their field's trailing blanks. An empty path leaves just the label.
TEST(MontaResultados, LabelsOfTheInformant) {
    auto dados = Dados('3', "20050301", "20050331");
    const auto c = MontaResultados(dados, "/midia.amd");
    EXPECT_EQ(Cp1252ParaUtf8(c.titulo), "QUIVELAR (versão 5.2)  -  resultado validação");
    EXPECT_EQ(c.arquivo, "- Arquivo: /midia.amd");
    EXPECT_EQ(Cp1252ParaUtf8(c.razao_social), "- Razão Social: EMPRESA DE TESTE LTDA              ");
    EXPECT_EQ(Cp1252ParaUtf8(c.municipio), "- Município: CAPITAL                       ");
    EXPECT_EQ(c.uf, "- UF: TV");
    EXPECT_EQ(Cp1252ParaUtf8(c.inscricao_estadual), "- Inscrição Estadual: 1234567850    ");
    EXPECT_EQ(c.cnpj, "- CNPJ: 11222333000181");
    EXPECT_EQ(Cp1252ParaUtf8(c.periodo), "- Arquivo referente ao período de 01/03/2005 a 31/03/2005");
    EXPECT_EQ(MontaResultados(dados, "").arquivo, "- Arquivo: ");
}

// The label follows the code and the period start: code '2' from 20040301 is shown as code 3 of
// 76/03, and an unknown code as invalid.
TEST(MontaResultados, ConventionLabel) {
    const std::tuple<char, const char*, const char*> casos[] = {
        {'1', "20020101", "- Código do Convênio do arquivo:  1 - Convênio 31/99"},
        {'2', "20030101", "- Código do Convênio do arquivo:  2 - Convênio 142/02"},
        {'2', "20040301", "- Código do Convênio do arquivo:  3 - Convênio 76/03"},
        {'3', "20041201", "- Código do Convênio do arquivo:  3 - Convênio 76/03"},
        {'7', "20050101", "- Código do Convênio do arquivo:  7 - código inválido"},
    };
    // The period starts and ends on the same day.
    for (const auto& [codigo, inicio, texto] : casos)
        EXPECT_EQ(Cp1252ParaUtf8(MontaResultados(Dados(codigo, inicio, inicio), "").convenio), texto)
            << inicio;
}

// The total column follows the layout: 16 for 31/99, 19 for 142/02 and for 76/03 before 2005, and
// 21 from 2005. Each case counts 45 read, 4 accepted, 40 warned and 1 rejected.
TEST(MontaResultados, TotalsAndVerdictFromTheTotalColumn) {
    struct Caso {
        char codigo;
        const char* inicio;
        int coluna;
    };
    // The counts are put in the total column only: another column would show zeros.
    for (const Caso& caso : {Caso{'1', "20020101", 16}, Caso{'2', "20030101", 19}, Caso{'2', "20040301", 19},
                             Caso{'3', "20041201", 19}, Caso{'3', "20050101", 21}}) {
        auto dados = Dados(caso.codigo, caso.inicio, caso.inicio);
        Conta(dados, caso.coluna, 45, 4, 40, 1);
        const auto c = MontaResultados(dados, "");
        EXPECT_EQ(
            c.totais_ok,
            "- Totais de registros OK . . . . .  . . . . . . . . . . . . . . . . . . . . . . .   : 000004")
            << caso.coluna;
        EXPECT_EQ(Cp1252ParaUtf8(c.totais_rejeicao),
                  "- Totais de registros com rejeição . . . . . . . . . . . . . . . . . . . . .   : 000001");
        EXPECT_EQ(Cp1252ParaUtf8(c.totais_advertencia),
                  "- Totais de registros com advertência . . . . . . . . . . . . . . . . . .   : 000040");
        EXPECT_EQ(
            c.totais_arquivo,
            "- Totais de registros do arquivo . . . . . . . . . . . . . . . . . . . . . . .   : 000045");
        // One rejected record rejects the file, and then no media is offered.
        EXPECT_EQ(c.veredito, Veredito::REJEITADO);
        EXPECT_EQ(c.texto_veredito, "ARQUIVO REJEITADO");
        EXPECT_FALSE(c.midia_disponivel);
    }
}

// With no rejections the file is accepted. The verdict text tells whether any record was warned,
// and media is offered either way.
TEST(MontaResultados, AcceptedFiles) {
    auto dados = Dados('3', "20050301", "20050331");
    Conta(dados, 21, 10, 8, 2, 0);
    auto c = MontaResultados(dados, "");
    EXPECT_EQ(Cp1252ParaUtf8(c.texto_veredito), "ARQUIVO ACEITO COM ADVERTÊNCIAS");
    EXPECT_TRUE(c.midia_disponivel);
    // 1234567 has seven digits, more than the six-digit zero padding.
    Conta(dados, 21, 1234567, 1234567, 0, 0);
    c = MontaResultados(dados, "");
    EXPECT_EQ(Cp1252ParaUtf8(c.texto_veredito), "ARQUIVO ACEITO SEM ADVERTÊNCIAS");
    EXPECT_TRUE(c.midia_disponivel);
    EXPECT_TRUE(c.totais_arquivo.ends_with(" : 1234567")); // more than six digits: all of them
}

// From 2003 the GIA summary is offered; before that, only when the file has four-digit CFOPs.
TEST(MontaResultados, GiaSummaryFrom2003OrWithFourDigitCfop) {
    auto antigo = Dados('1', "20020101", "20020131");
    EXPECT_FALSE(MontaResultados(antigo, "").gia_disponivel);
    antigo.cfop_quatro_digitos = true;
    EXPECT_TRUE(MontaResultados(antigo, "").gia_disponivel);
    EXPECT_TRUE(MontaResultados(Dados('2', "20030101", "20030131"), "").gia_disponivel);
}

} // namespace quivelar
