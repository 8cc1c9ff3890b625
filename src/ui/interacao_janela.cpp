/*
 * Passes a progress frame to the window's panel with its caption converted from Windows-1252. It
 * also lets Qt handle pending events, so the window repaints during long work.
 */
#include "ui/interacao_janela.h"

#include <QCoreApplication>

#include "ui/texto_qt.h"

namespace quivelar {

void InteracaoJanela::MostraProgresso(const QuadroProgresso& quadro) {
    painel_.Mostra(QStringDeCp1252(quadro.legenda), quadro.porcentagem, quadro.segmentos_feitos);
}

void InteracaoJanela::ProcessaEventos() {
    QCoreApplication::processEvents();
}

} // namespace quivelar
