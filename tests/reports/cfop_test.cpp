#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "validation/framework/dados_validacao.h"
#include "validation/framework/totais_cfop.h"

namespace quivelar {

namespace {

std::vector<std::string> Codigos(const ListaCFOP& lista) {
    std::vector<std::string> codigos;
    for (int i = 0; i < lista.Quantidade(); ++i)
        codigos.emplace_back(lista.Codigo(i));
    return codigos;
}

} // namespace

TEST(ListaCFOP, KeepsEachTextOnceInTheOrderFirstMetAndSortsOnRequest) {
    ListaCFOP lista;
    for (const char* codigo : {"5102", "1102", "5102", "51a2", "51A2", "512", "5405"})
        EXPECT_TRUE(lista.Acrescenta(codigo));
    EXPECT_EQ(Codigos(lista), (std::vector<std::string>{"5102", "1102", "51a2", "512 ", "5405"}));
    lista.Ordena();
    EXPECT_EQ(Codigos(lista), (std::vector<std::string>{"1102", "5102", "512 ", "51a2", "5405"}));
}

TEST(ListaCFOP, AFullListTakesNoNewText) {
    ListaCFOP lista;
    for (int i = 0; i < kMaximoListaCFOP; ++i) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%04d", i);
        ASSERT_TRUE(lista.Acrescenta(codigo));
    }
    EXPECT_TRUE(lista.Acrescenta("0001")); // already there
    EXPECT_FALSE(lista.Acrescenta("ABCD"));
    EXPECT_EQ(lista.Quantidade(), kMaximoListaCFOP);
}

TEST(TotaisCFOP, AddsToTheWholeFileAndToTheMonthOfTheDocument) {
    TotaisCFOP totais;
    EXPECT_FALSE(totais.SomaDocumento(2, 5102, 200501, 1, 1, 1)); // not allocated
    totais.Aloca(200411, 200502);
    EXPECT_TRUE(totais.SomaDocumento(2, 5102, 200501, 100.25, 80, 13.6));
    EXPECT_TRUE(totais.SomaDocumento(2, 5102, 200412, 10, 0, 0));
    EXPECT_TRUE(totais.SomaDocumento(1, 1102, 200411, 7, 7, 1.19));

    EXPECT_EQ(totais.Valor(1, 2, 5102), 2);
    EXPECT_DOUBLE_EQ(totais.Valor(2, 2, 5102), 110.25);
    EXPECT_DOUBLE_EQ(totais.Valor(4, 2, 5102), 13.6);
    EXPECT_EQ(totais.Valor(1, 1, 5102), 0);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200501), 1);
    EXPECT_EQ(totais.ValorMes(2, 2, 5102, 200412), 10);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200411), 0);
    EXPECT_DOUBLE_EQ(totais.ValorMes(4, 1, 1102, 200411), 1.19);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200413), 0); // a number that is no month
    EXPECT_EQ(totais.Valor(1, 1, 6102), 0);            // a code never added to
    EXPECT_EQ(totais.CodigosUsados(), 2);

    // A month outside the period counts for the whole file only; a code outside 1 to 8999 for nothing.
    EXPECT_TRUE(totais.Soma(1, 2, 5102, 200503, 1));
    EXPECT_EQ(totais.Valor(1, 2, 5102), 3);
    EXPECT_EQ(totais.ValorMes(1, 2, 5102, 200503), 0);
    EXPECT_FALSE(totais.Soma(1, 2, 9000, 200501, 1));
    EXPECT_FALSE(totais.Soma(1, 2, 0, 200501, 1));
}

TEST(TotaisCFOP, TheNextRunStartsEmpty) {
    DadosValidacao dados;
    dados.totais_cfop.Aloca(200501, 200501);
    dados.totais_cfop.SomaDocumento(2, 5102, 200501, 1, 1, 1);
    dados.lista_cfop.Acrescenta("5102");
    LimpaDadosValidacao(dados);
    EXPECT_EQ(dados.lista_cfop.Quantidade(), 0);
    EXPECT_EQ(dados.totais_cfop.Valor(1, 2, 5102), 0);
    EXPECT_EQ(dados.totais_cfop.CodigosUsados(), 0);
}

} // namespace quivelar
