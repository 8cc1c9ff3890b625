/*
 * Turns a percentage and a process into a frame for the progress display. Processando keeps the
 * caption between calls and redraws at most once per clock second. ProgressoMidia builds a fresh
 * frame on every call.
 */
#include "base/progresso.h"

#include "base/cp1252.h"

namespace quivelar {

namespace {

// The percentage, capped at 100, and its segments of 3 % each.
void DefinePorcentagem(QuadroProgresso& quadro, int porcentagem) {
    // For example, 50 gives 16 segments and 100 gives 33.
    quadro.porcentagem = porcentagem > 100 ? 100 : porcentagem;
    quadro.segmentos_feitos = quadro.porcentagem / 3;
    if (quadro.segmentos_feitos > kSegmentosProgresso) quadro.segmentos_feitos = kSegmentosProgresso;
}

} // namespace

void Progresso::Processando(int porcentagem, Processo processo, std::string_view adicional) {
    // Zero draws the idle look without touching the throttle or the caption.
    if (porcentagem == 0) {
        interacao_.ProgressoOcioso();
        interacao_.ProcessaEventos();
        return;
    }
    if (porcentagem > 100) porcentagem = 100;

    const long long agora = relogio_.Segundo();
    // ultimo_redesenho_ starts at -1, so the first call draws. Later calls within the same second
    // are dropped, except 100, so the final state is always shown.
    if (agora == ultimo_redesenho_ && porcentagem != 100) return;
    ultimo_redesenho_ = agora;

    switch (processo) {
    case Processo::VALIDACAO:
        quadro_.legenda = std::string("Validando ") + arquivo_texto_ + " . . ." + std::string(adicional);
        break;
    case Processo::TRANSMISSAO:
        quadro_.legenda = std::string("Transmitindo arquivo via internet . . .") + std::string(adicional);
        break;
    case Processo::INTEGRIDADE:
        // The literal contains an accented letter, so _cp turns it into Windows-1252 like the rest
        // of the core's text.
        quadro_.legenda = std::string("Checando a integridade da mídia . . ."_cp) + std::string(adicional);
        break;
    // OCIOSO and SEM_LEGENDA keep whatever caption was drawn last.
    default:
        break;
    }
    DefinePorcentagem(quadro_, porcentagem);
    interacao_.MostraProgresso(quadro_);
    interacao_.ProcessaEventos();
}

void ProgressoMidia(ExibicaoProgresso& exibicao, int porcentagem) {
    if (porcentagem == 0) {
        exibicao.ProgressoOcioso();
    } else {
        QuadroProgresso quadro{"Criando midia . . .", 0, 0};
        DefinePorcentagem(quadro, porcentagem);
        exibicao.MostraProgresso(quadro);
    }
    exibicao.ProcessaEventos();
}

} // namespace quivelar
