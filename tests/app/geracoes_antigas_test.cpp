// Files of the older layout generations through the validation command and the report files: judged at a
// reference date of their period, counted in their generation's columns, their summary and critique report
// saved and reopened drawing the same pages.
#include <gtest/gtest.h>

#include <functional>

#include "gerador.h"

#include "app/arquivos_relatorio.h"
#include "app/relatorios.h"
#include "app/validacao_arquivo.h"
#include "reports/pagina.h"
#include "reports/veredito.h"
#include "support/canvas_gravador.h"
#include "support/construtor_registro.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

struct Programa {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio; // 2026
    Sessao sessao{interacao, relogio, pasta.Caminho()};
    std::vector<EstadoRelatorio> mostrados;

    std::string Pagina(int pagina) {
        EstadoRelatorio estado = sessao.relatorio;
        estado.pagina_atual = pagina;
        teste::CanvasGravador canvas;
        DesenhaPagina(canvas, estado, sessao.dados, 0);
        return canvas.Registro();
    }
    std::filesystem::path Salva(const std::string& nome) {
        const auto destino = sessao.pastas.relatorios / nome;
        interacao.arquivos.push_back(destino);
        SalvaRelatorio(sessao);
        return destino;
    }
    void Abre(const std::filesystem::path& arquivo) {
        AbreRelatorio(sessao, arquivo, [this](Sessao& s) { mostrados.push_back(s.relatorio); });
    }

    // Saves the summary and the critique report of the last validation as `base`.res and `base`.cri, reopens
    // each in another program and compares every page; `confere_resumo` judges the summary's first page.
    void ConfereReabertura(const std::string& base,
                           const std::function<void(const std::string&)>& confere_resumo) {
        for (const auto& [tipo, extensao] :
             {std::pair{TipoRelatorio::RESUMO, ".res"}, std::pair{TipoRelatorio::CRITICAS, ".cri"}}) {
            const std::string nome = base + extensao;
            PreparaRelatorioAtual(sessao, tipo);
            const auto salvo = Salva(nome);
            sessao.dados.arquivo_trabalho = salvo; // the page names the file shown
            if (tipo == TipoRelatorio::RESUMO) confere_resumo(Pagina(1));

            Programa b;
            b.Abre(salvo);
            ASSERT_EQ(b.mostrados.size(), 1U) << nome;
            EXPECT_EQ(b.mostrados[0].tipo, tipo);
            for (int p = 1; p <= sessao.relatorio.total_paginas; ++p)
                EXPECT_EQ(b.Pagina(p), Pagina(p)) << nome << " " << p;
            EXPECT_TRUE(b.interacao.mensagens.empty()) << nome;
        }
    }
};

} // namespace

TEST(GeracoesAntigas, ACode3FileOf2004IsCountedInColumn19AndItsReportsReopen) {
    Programa a;
    // A type-85 record is of no known type before 2005: counted in the total column, not in the grand total
    // of the type-90 record.
    const auto arquivo = a.pasta.Grava(
        "antigo.txt", teste::ComCRLF({teste::Registro10("20041201", "20041231", '3'), teste::Registro11(),
                                      teste::ConstrutorRegistro("85"), teste::Registro90(3)}));
    ASSERT_FALSE(ValidaArquivoTexto(a.sessao, arquivo)); // the clock's 2026: more than five years back
    ASSERT_EQ(a.interacao.mensagens.size(), 1U);

    // The rules take the reference date for today: the day before the period's end is too early.
    RelogioReferencia vespera({2004, 12, 30});
    a.sessao.data_referencia = &vespera;
    ASSERT_FALSE(ValidaArquivoTexto(a.sessao, arquivo));
    ASSERT_EQ(a.interacao.mensagens.size(), 2U);
    EXPECT_EQ(a.interacao.mensagens[1].linhas.back(), "   - Data Final ('20041231') superior a data atual.");

    RelogioReferencia fim_do_periodo({2004, 12, 31});
    a.sessao.data_referencia = &fim_do_periodo;
    ASSERT_TRUE(ValidaArquivoTexto(a.sessao, arquivo));
    EXPECT_EQ(a.interacao.mensagens.size(), 2U);
    EXPECT_EQ(a.sessao.dados.controle.data_hora_validacao, "13/12/2026 10:30:00"); // the clock's
    EXPECT_EQ(a.sessao.dados.geracao, Geracao::G3);
    EXPECT_EQ(ColunaTotalDosDados(a.sessao.dados), 19);
    EXPECT_EQ(a.sessao.dados.contagem.Valor(Contador::LIDOS, 19), 4);
    EXPECT_EQ(a.sessao.dados.contagem.Valor(Contador::REJEITADOS, 19), 1);
    EXPECT_EQ(a.sessao.dados.contagem.Valor(Contador::LIDOS, 21), 0);
    EXPECT_EQ(VereditoDe(a.sessao.dados), Veredito::REJEITADO);

    a.ConfereReabertura("antigo", [](const std::string& resumo) {
        // The count table of the code-2 layout: 19 columns, no records 85 and 86.
        EXPECT_NE(resumo.find("\"tot.\""), std::string::npos);
        EXPECT_EQ(resumo.find("\"85\""), std::string::npos);
    });
}

TEST(GeracoesAntigas, AGeneratedCode1FileIsCountedInColumn16AndItsReportsReopen) {
    Programa a;
    const std::string texto =
        gerador::GeraTexto({.linhas = 500, .semente = 3, .inicio = 200209, .meses = 4, .geracao = 1});
    RelogioReferencia fim_do_periodo({2002, 12, 31});
    a.sessao.data_referencia = &fim_do_periodo;
    ASSERT_TRUE(ValidaArquivoTexto(a.sessao, a.pasta.Grava("antigo.txt", texto)));
    EXPECT_TRUE(a.interacao.mensagens.empty());
    EXPECT_EQ(a.sessao.dados.geracao, Geracao::G1);
    EXPECT_EQ(ColunaTotalDosDados(a.sessao.dados), 16);
    EXPECT_EQ(a.sessao.dados.contagem.Valor(Contador::LIDOS, 16), 500);
    EXPECT_EQ(a.sessao.dados.contagem.Valor(Contador::LIDOS, 19), 0);
    EXPECT_EQ(VereditoDe(a.sessao.dados), Veredito::ACEITO_SEM_ADVERTENCIAS);

    a.ConfereReabertura("antigo1", [](const std::string& resumo) {
        // The layout's convention and the verdict of its total column, 16.
        EXPECT_NE(resumo.find("\"1-Convênio 31/99\""), std::string::npos);
        EXPECT_NE(resumo.find("Resultado da Validação: ARQUIVO ACEITO SEM ADVERTÊNCIAS"), std::string::npos);
    });
}

} // namespace quivelar
