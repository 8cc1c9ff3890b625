// The report commands of the results window: the current report is prepared, then shown by the front end;
// a validation leaves the file it read for the reports to name.
#include <gtest/gtest.h>

#include "app/relatorios.h"
#include "app/validacao_arquivo.h"
#include "reports/criticas.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "support/interacao_roteirizada.h"
#include "support/log_criticas.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// A session over its own temporary folder, with scripted messages and a fixed clock. `sessao` is
// built from the three members declared before it, which are initialized first, so they must stay
// above it.
struct Ambiente {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho()};
    std::vector<EstadoRelatorio> mostrados;
    // Captures `this`: each report the front end would show is appended, as a copy of the
    // session's report state, to this object's `mostrados`.
    MostraRelatorio mostra = [this](Sessao& s) { mostrados.push_back(s.relatorio); };

    // Writes a critique log of a header followed by one serialized critique per status, in the
    // order given, with only its status set.
    void GravaLog(std::initializer_list<Status> achados) {
        std::string conteudo = CabecalhoRelatorio{}.Serializa();
        for (const Status s : achados) {
            Critica c;
            c.status = s;
            conteudo += c.Serializa();
        }
        teste::GravaLogCriticas(sessao.pastas.temp, conteudo, sessao.dados);
    }
};

} // namespace

TEST(Relatorios, SummaryIsOnePageShownOnce) {
    Ambiente a;
    MostraResumo(a.sessao, a.mostra);
    ASSERT_EQ(a.mostrados.size(), 1u);
    EXPECT_EQ(a.mostrados[0].tipo, TipoRelatorio::RESUMO);
    EXPECT_EQ(a.mostrados[0].pagina_atual, 1);
    EXPECT_EQ(a.mostrados[0].total_paginas, 1);
    EXPECT_EQ(a.sessao.Ambiente().tipo_relatorio, 1); // the next critique log's header records it
}

// Choices 1, 2 and 3 give all findings, rejections only and warnings only. All findings read
// "criticas.tmp" and rejections "criticas2.tmp"; three findings fit in one 133-column page, with
// no message.
TEST(Relatorios, CritiqueChoicesGiveKindsTwoToFour) {
    Ambiente a;
    a.GravaLog({Status::REJEICAO, Status::ADVERTENCIA, Status::ADVERTENCIA});
    PreparaRelatorio(a.sessao, 1, a.mostra);
    PreparaRelatorio(a.sessao, 2, a.mostra);
    PreparaRelatorio(a.sessao, 3, a.mostra);
    ASSERT_EQ(a.mostrados.size(), 3u);
    EXPECT_EQ(a.mostrados[0].tipo, TipoRelatorio::CRITICAS);
    EXPECT_EQ(a.mostrados[0].fonte, a.sessao.pastas.temp / "criticas.tmp");
    EXPECT_EQ(a.mostrados[1].tipo, TipoRelatorio::CRITICAS_REJEICOES);
    EXPECT_EQ(a.mostrados[1].fonte, a.sessao.pastas.temp / "criticas2.tmp");
    EXPECT_EQ(a.mostrados[2].tipo, TipoRelatorio::CRITICAS_ADVERTENCIAS);
    for (const auto& e : a.mostrados) {
        EXPECT_EQ(e.total_paginas, 1);
        EXPECT_EQ(e.largura_pagina, 133);
    }
    EXPECT_TRUE(a.interacao.mensagens.empty());
}

// Without a log, nothing is shown and the reading error comes as a single message.
TEST(Relatorios, UnreadableLogShowsTheErrorAndNoReport) {
    Ambiente a; // no critique log in Temp
    PreparaRelatorio(a.sessao, 2, a.mostra);
    EXPECT_TRUE(a.mostrados.empty());
    ASSERT_EQ(a.interacao.mensagens.size(), 1u);
    EXPECT_EQ(a.interacao.mensagens[0].linhas[0], "   ERRO INESPERADO ");
}

// Another validation's log is moved over this session's after the reports have been read once.
// Each later choice then fails with a message saying the file was swapped, instead of showing the
// other file's findings.
TEST(Relatorios, ALogReplacedAfterTheValidationIsAnErrorNotAnotherFilesFindings) {
    Ambiente a;
    const auto arquivo =
        a.pasta.Grava("arquivo.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), "5x"}));
    ASSERT_TRUE(ValidaArquivoTexto(a.sessao, arquivo));
    PreparaRelatorio(a.sessao, 1, a.mostra);
    ASSERT_EQ(a.mostrados.size(), 1u);
    ASSERT_TRUE(a.interacao.mensagens.empty());

    teste::ExecucaoValidacao outra;
    ASSERT_TRUE(outra.Valida(teste::ComCRLF({teste::Registro10(), teste::Registro11(), "7y", "8z"})));
    std::filesystem::rename(outra.pasta_temp / kNomeLogCriticas, a.sessao.pastas.temp / kNomeLogCriticas);
    for (const int escolha : {1, 2})
        PreparaRelatorio(a.sessao, escolha, a.mostra);
    // Still only the report shown before the swap.
    EXPECT_EQ(a.mostrados.size(), 1u);
    ASSERT_EQ(a.interacao.mensagens.size(), 2u);
    for (const auto& m : a.interacao.mensagens) {
        EXPECT_EQ(m.linhas[0], "   ERRO INESPERADO ");
        EXPECT_NE(m.linhas[2].find("o arquivo foi trocado por outro"), std::string::npos) << m.linhas[2];
    }
}

// The validated file's path stays in `arquivo_trabalho` for the reports to name.
TEST(Relatorios, ValidationKeepsTheFileItRead) {
    teste::ExecucaoValidacao v;
    ASSERT_TRUE(v.Valida(teste::ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)})));
    EXPECT_EQ(v.dados.arquivo_trabalho, v.pasta.Caminho() / "arquivo.txt");
}

} // namespace quivelar
