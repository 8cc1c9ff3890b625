#include "base/progresso.h"

#include "base/cp1252.h"

namespace quivelar {

void Progresso::Processando(int porcentagem, Processo processo, std::string_view adicional) {
    if (porcentagem == 0) {
        interacao_.ProgressoOcioso();
        interacao_.ProcessaEventos();
        return;
    }
    if (porcentagem > 100) porcentagem = 100;

    const long long agora = relogio_.Segundo();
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
        quadro_.legenda = std::string("Checando a integridade da mídia . . ."_cp) + std::string(adicional);
        break;
    default:
        break;
    }
    quadro_.porcentagem = porcentagem;
    quadro_.segmentos_feitos = porcentagem / 3;
    if (quadro_.segmentos_feitos > kSegmentosProgresso) quadro_.segmentos_feitos = kSegmentosProgresso;
    interacao_.MostraProgresso(quadro_);
    interacao_.ProcessaEventos();
}

} // namespace quivelar
