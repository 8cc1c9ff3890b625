#include "alvos.h"
#include "arquivos_magneticos.h"
#include "programa_isolado.h"

#include "app/relatorios.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "reports/resultados.h"
#include "validation/framework/critica.h"

namespace quivelar::fuzz {

void ExecutaValidacao(std::string_view entrada) {
    ProgramaIsolado programa;
    Sessao& sessao = programa.sessao;
    // Inputs of a few lines or more are pre-read in two halves, as large files are.
    sessao.pre_leitura_dividida_desde = 512;
    programa.DataDeReferenciaDoPeriodo(entrada);
    const auto arquivo = programa.pasta.Grava("arquivo.txt", entrada);
    if (!ArquivoEscolhidoLegivel(sessao.interacao, arquivo) || !ValidaArquivoTexto(sessao, arquivo)) return;

    // What the command prints and the results window shows.
    const auto log = sessao.pastas.temp / kNomeLogCriticas;
    ConfereLogCriticas(log, sessao.dados.log_criticas);
    (void)LeCriticas(log);
    (void)MontaResultados(sessao.dados, sessao.nome_midia);

    // The command writes one selection of the findings; which one, the input's length decides.
    constexpr TipoRelatorio kCriticas[] = {TipoRelatorio::CRITICAS, TipoRelatorio::CRITICAS_REJEICOES,
                                           TipoRelatorio::CRITICAS_ADVERTENCIAS};
    for (const TipoRelatorio tipo :
         {TipoRelatorio::RESUMO, kCriticas[entrada.size() % 3], TipoRelatorio::CFOP}) {
        PreparaRelatorioAtual(sessao, tipo);
        DesenhaTodasAsPaginas(sessao.relatorio, sessao.dados);
    }
}

void SemeiaValidacao(const std::filesystem::path& destino, const std::filesystem::path& exemplos) {
    for (const ArquivoMagnetico& arquivo : ArquivosMagneticos(exemplos))
        GravaArquivoAtomico(destino / arquivo.nome, arquivo.conteudo);
}

} // namespace quivelar::fuzz
