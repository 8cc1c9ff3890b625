// "Resumo CFOP" of the results window on the offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "reports/dados_relatorio.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"
#include "ui/controles.h"
#include "ui/resultados.h"

namespace quivelar {

// A one-month period, March 2005, with the single code 5102 in the list and one document added to
// its totals; the command writes cfop.tmp in the temp folder and hands the report to the callback.
TEST(ResultadosCfop, TheButtonBuildsTheWorkFileAndShowsTheCfopReport) {
    teste::PastaTemporaria programa;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, programa.Caminho()};
    sessao.dados = teste::DadosResumo('3', "20050301", "20050331");
    sessao.dados.totais_cfop.Aloca(200503, 200503);
    sessao.dados.lista_cfop.Acrescenta("5102");
    sessao.dados.totais_cfop.SomaDocumento(2, 5102, 200503, 10, 10, 1.7);

    std::vector<EstadoRelatorio> mostrados;
    // The callback records each report state handed to it.
    JanelaResultados janela(sessao, nullptr, [&mostrados](Sessao& s) { mostrados.push_back(s.relatorio); });
    auto* botao = janela.findChild<BotaoComando*>(QStringLiteral("Command4"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());
    botao->click();

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::CFOP);
    EXPECT_EQ(mostrados[0].fonte, sessao.pastas.temp / "cfop.tmp");
    EXPECT_EQ(std::filesystem::file_size(mostrados[0].fonte), 180u); // the code and the total line
    // A single code fits on one page, and the report opens on page 1.
    EXPECT_EQ(mostrados[0].total_paginas, 1);
    EXPECT_EQ(mostrados[0].pagina_atual, 1);
}

} // namespace quivelar
