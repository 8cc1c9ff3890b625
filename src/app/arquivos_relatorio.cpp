/*
 * Implements the report-file commands on top of the dialogs of the session's Interacao. Each save
 * asks for a destination in the reports folder, where an empty path means cancelled, and then runs
 * the writing so that a failure is shown instead of escaping. Loading reads the whole file first
 * and only then overwrites the session's report state and data, so a refused file leaves the
 * viewer as it was.
 */
#include "app/arquivos_relatorio.h"

#include <exception>

#include "app/escolha_arquivo.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/arquivo_relatorio.h"
#include "reports/pagina.h"

namespace quivelar {

namespace {

constexpr std::string_view kTituloSalvar = "Salvar como";
// Pairs of description and pattern, all joined by '|'; the first pair offers all three extensions
// at once.
constexpr std::string_view kFiltroRelatorios =
    "resumo, relatório e recibo (*.res;*.cri;*.rec)|*.res;*.cri;*.rec|resumo de validação (*.res)|*.res|"_cp
    "relatório de criticas (*.cri)|*.cri|recibo de entrega (*.rec)|*.rec"_cp;
constexpr std::string_view kArquivoInvalido = "ARQUIVO INVÁLIDO"_cp;
constexpr std::string_view kVerifiqueRelatorio =
    "- Verifique se o arquivo selecionado é um relatório válido."_cp;

// The save dialog of a form in the reports location, proposing its first free default name.
std::filesystem::path EscolheDestino(Sessao& sessao, const FormaArquivo& forma) {
    PedidoArquivo pedido{std::string(kTituloSalvar), FiltroArquivo(forma), sessao.pastas.relatorios,
                         NomePadrao(sessao.pastas.relatorios, forma)};
    return sessao.interacao.EscolheArquivoGravacao(pedido);
}

// Runs a save; a failure is shown, since the person would otherwise take the report for saved.
void Grava(Sessao& sessao, const std::function<void()>& gravacao) {
    try {
        gravacao();
    } catch (const ErroSistema& erro) {
        // ErroSistema carries a system error code; any other exception is shown with code 0.
        MostraErroInesperado(sessao.interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
    } catch (const std::exception& erro) {
        MostraErroInesperado(sessao.interacao, 0, Utf8ParaCp1252(erro.what()));
    }
}

} // namespace

bool PodeSalvarRelatorio(TipoRelatorio tipo) {
    return FormaArquivoDe(tipo).has_value();
}

void SalvaRelatorio(Sessao& sessao) {
    const auto forma = FormaArquivoDe(sessao.relatorio.tipo);
    // Kinds without a report file form, such as the CFOP report and the GIA summary, end here
    // without any dialog.
    if (!forma) return;
    const auto destino = EscolheDestino(sessao, *forma);
    if (destino.empty()) return;
    Grava(sessao, [&] { GravaArquivoRelatorio(destino, sessao.relatorio, sessao.dados); });
}

void SalvaTexto(Sessao& sessao) {
    if (!EhCriticas(sessao.relatorio.tipo)) return;
    const auto destino = EscolheDestino(sessao, FormaTexto());
    if (destino.empty()) return;
    Grava(sessao, [&] { GravaTextoCriticas(destino, sessao.relatorio.fonte, sessao.dados); });
}

void SalvaPdf(Sessao& sessao, const GravaPdf& grava) {
    const auto destino = EscolheDestino(sessao, FormaPdf(sessao.relatorio.tipo));
    if (destino.empty()) return;
    // An empty string from grava means the PDF was written.
    if (const std::string erro = grava(destino); !erro.empty())
        MostraErroInesperado(sessao.interacao, 0, Utf8ParaCp1252(erro));
}

std::filesystem::path EscolheRelatorio(Sessao& sessao) {
    return EscolheArquivoNaPasta(sessao.interacao, kFiltroRelatorios, sessao.pastas.relatorios);
}

bool CarregaRelatorio(Interacao& interacao, const std::filesystem::path& caminho, DadosValidacao& dados,
                      EstadoRelatorio& estado) {
    std::optional<RelatorioLido> lido;
    try {
        // An unreadable file throws ErroSistema, which is shown with its code; a file that was
        // read but is no report file yields an empty result.
        lido = LeArquivoRelatorio(caminho);
    } catch (const ErroSistema& erro) {
        Avisa(interacao,
              {std::string(kArquivoInvalido), "",
               "- Erro (" + std::to_string(erro.Codigo()) + "): " + Utf8ParaCp1252(erro.what()) + ".",
               std::string(kVerifiqueRelatorio)});
        return false;
    }
    if (!lido) {
        Avisa(interacao, {std::string(kArquivoInvalido), "", std::string(kVerifiqueRelatorio)});
        return false;
    }

    // The file was read whole: only now does it replace the report and the data on screen.
    EstadoRelatorio novo;
    // The national validator's extract is displayed with the media extract's layout, so its kind
    // is folded into EXTRATO before the pages are counted.
    novo.tipo = lido->Tipo() == TipoRelatorio::EXTRATO_NACIONAL ? TipoRelatorio::EXTRATO : lido->Tipo();
    if (EhCriticas(novo.tipo)) novo.fonte = caminho;
    ContaPaginas(novo);

    dados.arquivo_trabalho = caminho;
    dados.controle = lido->cabecalho.controle;
    dados.registro10 = lido->cabecalho.registro10;
    dados.registro11 = lido->cabecalho.registro11;
    dados.contagem = lido->cabecalho.contagem;
    // Totals and inventories are taken only for non-critique kinds, and an old-format file is
    // converted after they are in place.
    if (!EhCriticas(novo.tipo)) {
        dados.totais_registro_mes = std::move(lido->totais);
        dados.inventarios = std::move(lido->inventarios);
        if (lido->Antigo()) ConverteRelatorioAntigo(dados);
    }
    // Assigned last, after every field of dados, so the viewer never pairs the new kind with the
    // old data.
    estado = std::move(novo);
    return true;
}

void AbreRelatorio(Sessao& sessao, const std::filesystem::path& caminho, const MostraRelatorio& mostra) {
    if (CarregaRelatorio(sessao.interacao, caminho, sessao.dados, sessao.relatorio)) mostra(sessao);
}

} // namespace quivelar
