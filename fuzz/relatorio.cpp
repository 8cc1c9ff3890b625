/*
 * Fuzzes the opening of report files: the input is loaded as the viewer loads a chosen file and,
 * once accepted, every page is drawn; the seeds are the report files the program itself writes
 * after validating each magnetic seed.
 */
#include "alvos.h"
#include "arquivos_magneticos.h"
#include "programa_isolado.h"

#include "app/arquivos_relatorio.h"
#include "app/relatorios.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "reports/arquivo_relatorio.h"

namespace quivelar::fuzz {

void ExecutaRelatorio(std::string_view entrada) {
    ProgramaIsolado programa;
    Sessao& sessao = programa.sessao;
    const auto arquivo = programa.pasta.Grava("relatorio.res", entrada);
    if (!ArquivoEscolhidoLegivel(sessao.interacao, arquivo) ||
        !CarregaRelatorio(sessao.interacao, arquivo, sessao.dados, sessao.relatorio)) {
        // CarregaRelatorio assigns the report state only after a whole read, so a refused file
        // must leave the fresh session's kind untouched.
        Exige(sessao.relatorio.tipo == TipoRelatorio::NENHUM, "a file refused as report replaced the report");
        return;
    }
    DesenhaTodasAsPaginas(sessao.relatorio, sessao.dados);
    // Critique reports are also listed as text, read from the loaded file that CarregaRelatorio
    // set as their source.
    if (EhCriticas(sessao.relatorio.tipo)) (void)TextoCriticas(sessao.relatorio.fonte, sessao.dados);
}

// Every kind of report file, written by the program from the validation of each magnetic seed; and the
// summary once more as a file of the first format, which has no inventory part.
void SemeiaRelatorio(const std::filesystem::path& destino, const std::filesystem::path& exemplos) {
    for (const ArquivoMagnetico& magnetico : ArquivosMagneticos(exemplos)) {
        ProgramaIsolado programa;
        Sessao& sessao = programa.sessao;
        // Set before validating, so an old-layout seed is judged at its period's end instead of
        // being cancelled as too old.
        programa.DataDeReferenciaDoPeriodo(magnetico.conteudo);
        if (!ValidaArquivoTexto(sessao, programa.pasta.Grava("arquivo.txt", magnetico.conteudo))) continue;
        const std::string base = std::filesystem::path(magnetico.nome).stem().string();
        for (const TipoRelatorio tipo :
             {TipoRelatorio::RESUMO, TipoRelatorio::CRITICAS, TipoRelatorio::CRITICAS_REJEICOES,
              TipoRelatorio::CRITICAS_ADVERTENCIAS, TipoRelatorio::EXTRATO,
              TipoRelatorio::EXTRATO_NACIONAL}) {
            PreparaRelatorioAtual(sessao, tipo);
            const auto arquivo = destino / (base + "-" + std::to_string(static_cast<int>(tipo)) + "." +
                                            std::string(FormaArquivoDe(tipo)->extensao));
            GravaArquivoRelatorio(arquivo, sessao.relatorio, sessao.dados);
        }
        std::string antigo = LeArquivo(destino / (base + "-1.res"));
        // Overwrites the leading version mark with one of equal length, so everything after it
        // stays at its offset.
        antigo.replace(0, kVersaoFormatoMinima.size(), kVersaoFormatoMinima);
        GravaArquivoAtomico(destino / (base + "-antigo.res"), antigo);
    }
}

} // namespace quivelar::fuzz
