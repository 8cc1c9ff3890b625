/*
 * Drives Progresso with a scripted interaction and a fixed clock, then checks the frames it draws:
 * three percent per segment with the percentage capped at 100, at most one redraw per clock second
 * except at 100, and the caption that each process kind gives.
 */
#include "base/progresso.h"

#include <gtest/gtest.h>

#include "support/interacao_roteirizada.h"

namespace quivelar {

TEST(Progresso, SegmentsStandForThreePercentEach) {
    struct Caso {
        int porcentagem, segmentos;
    };
    // 98 / 3 rounds down to 32, and 2 gives 0; 250 is capped to 100, which gives 33 segments.
    for (const Caso c : {Caso{99, 33}, {98, 32}, {2, 0}, {3, 1}, {100, 33}, {250, 33}}) {
        teste::InteracaoRoteirizada interacao;
        teste::RelogioFixo relogio;
        Progresso progresso(interacao, relogio);
        progresso.Processando(c.porcentagem, Processo::VALIDACAO);
        ASSERT_EQ(interacao.quadros.size(), 1u);
        EXPECT_EQ(interacao.quadros[0].segmentos_feitos, c.segmentos) << c.porcentagem;
        EXPECT_EQ(interacao.quadros[0].porcentagem, std::min(c.porcentagem, 100));
    }
}

TEST(Progresso, RedrawsOncePerClockSecondAndAlwaysAtTheEnd) {
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Progresso progresso(interacao, relogio);
    progresso.Processando(50, Processo::VALIDACAO);
    // This call falls in the same second as the frame before, so no new frame is drawn.
    progresso.Processando(51, Processo::VALIDACAO);
    EXPECT_EQ(interacao.quadros.size(), 1u);
    // 100 is drawn even within the same second.
    progresso.Processando(100, Processo::VALIDACAO);
    EXPECT_EQ(interacao.quadros.size(), 2u);
    relogio.agora.segundo += 1;
    progresso.Processando(52, Processo::VALIDACAO);
    EXPECT_EQ(interacao.quadros.size(), 3u);
    // OCIOSO reaches the interaction as an idle call.
    progresso.Processando(0, Processo::OCIOSO);
    EXPECT_EQ(interacao.ociosos, 1);
}

TEST(Progresso, CaptionFollowsTheProcess) {
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Progresso progresso(interacao, relogio);
    progresso.DefineArquivoTexto("/dados/arquivo.txt");
    progresso.Processando(10, Processo::VALIDACAO, " x");
    EXPECT_EQ(progresso.Legenda(), "Validando /dados/arquivo.txt . . . x");
    relogio.agora.segundo += 1;
    // SEM_LEGENDA keeps the caption of the process before it.
    progresso.Processando(20, Processo::SEM_LEGENDA);
    EXPECT_EQ(progresso.Legenda(), "Validando /dados/arquivo.txt . . . x");
    relogio.agora.segundo += 1;
    progresso.Processando(30, Processo::INTEGRIDADE);
    // The caption is held as Windows-1252 bytes, so it is turned into UTF-8 before it is compared
    // with this literal.
    EXPECT_EQ(Cp1252ParaUtf8(progresso.Legenda()), "Checando a integridade da mídia . . .");
}

} // namespace quivelar
