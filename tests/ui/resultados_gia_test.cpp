// "Resumo GIA" of the results window on the offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "reports/dados_relatorio.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"
#include "ui/controles.h"
#include "ui/resultados.h"

namespace quivelar {

namespace {

// Botao finds the GIA command, Command5, by its object name; the fixture's temporary folder,
// scripted interaction and fixed clock back the session each test fills in.
struct ResultadosGia : ::testing::Test {
    BotaoComando* Botao(JanelaResultados& janela) {
        auto* botao = janela.findChild<BotaoComando*>(QStringLiteral("Command5"));
        EXPECT_NE(botao, nullptr);
        return botao;
    }

    teste::PastaTemporaria programa;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, programa.Caminho()};
    std::vector<EstadoRelatorio> mostrados;
};

} // namespace

// Three months, January to March 2005, allocated as 200501 to 200503: gia.tmp holds one 425-byte
// record per month, 3 × 425 = 1275 bytes, shown as three pages.
TEST_F(ResultadosGia, TheButtonBuildsTheWorkFileAndShowsOnePagePerMonth) {
    sessao.dados = teste::DadosResumo('3', "20050101", "20050331");
    sessao.dados.totais_cfop.Aloca(200501, 200503);
    JanelaResultados janela(sessao, nullptr, [this](Sessao& s) { mostrados.push_back(s.relatorio); });
    ASSERT_TRUE(Botao(janela)->isEnabled());
    Botao(janela)->click();

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::GIA);
    EXPECT_EQ(mostrados[0].fonte, sessao.pastas.temp / "gia.tmp");
    EXPECT_EQ(std::filesystem::file_size(mostrados[0].fonte), 3 * 425u);
    EXPECT_EQ(mostrados[0].total_paginas, 3);
    EXPECT_EQ(mostrados[0].pagina_atual, 1);
}

// A December 2002 period is before 2003, so the command stays disabled until the data is marked as
// using four-digit codes.
TEST_F(ResultadosGia, OnlyForFourDigitCodesOrAPeriodFrom2003) {
    sessao.dados = teste::DadosResumo('1', "20021201", "20021231", '1', 16);
    {
        // The inner scope destroys the first window before the second is built on the same
        // session.
        JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
        EXPECT_FALSE(Botao(janela)->isEnabled());
    }
    sessao.dados.cfop_quatro_digitos = true;
    JanelaResultados janela(sessao, nullptr, [](Sessao&) {});
    EXPECT_TRUE(Botao(janela)->isEnabled());
}

} // namespace quivelar
