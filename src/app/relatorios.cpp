/*
 * Turns a report choice into the session's current report and hands the session to the viewer.
 * Building the work file and counting pages come before showing.
 */
#include "app/relatorios.h"

#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/cfop.h"
#include "reports/criticas.h"
#include "reports/gia.h"
#include "reports/pagina.h"

namespace quivelar {

void PreparaRelatorioAtual(Sessao& sessao, TipoRelatorio tipo) {
    EstadoRelatorio& estado = sessao.relatorio;
    estado.tipo = tipo;
    // Clearing the source first keeps a kind without a work file, such as RESUMO, from keeping the
    // previous report's file.
    estado.fonte.clear();
    if (EhCriticas(tipo)) estado.fonte = PreparaCriticas(tipo, sessao.pastas.temp, sessao.dados);
    if (tipo == TipoRelatorio::CFOP) estado.fonte = PreparaCFOP(sessao.pastas.temp, sessao.dados);
    if (tipo == TipoRelatorio::GIA) estado.fonte = PreparaGIA(sessao.pastas.temp, sessao.dados);
    // Pages are counted for every kind, including those whose source stays empty.
    ContaPaginas(estado);
}

void MostraResumo(Sessao& sessao, const MostraRelatorio& mostra) {
    PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
    mostra(sessao);
}

void PreparaRelatorio(Sessao& sessao, int escolha, const MostraRelatorio& mostra) {
    // With escolha 6 the kind is 7, CFOP. Any kind that is not findings, CFOP or GIA returns
    // without a message.
    const auto tipo = static_cast<TipoRelatorio>(escolha + 1);
    if (!EhCriticas(tipo) && tipo != TipoRelatorio::CFOP && tipo != TipoRelatorio::GIA) return;
    try {
        PreparaRelatorioAtual(sessao, tipo);
    } catch (const ErroSistema& erro) {
        MostraErroInesperado(sessao.interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
        return;
    }
    mostra(sessao);
}

} // namespace quivelar
