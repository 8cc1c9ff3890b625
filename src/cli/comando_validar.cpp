/*
 * Validates one file for the validar command. It checks the PDF options, opens a session (with the
 * reference date when one is given), turns "-" into a copy of standard input, and validates the
 * text. It then reads the findings log, writes the PDF reports when asked, prints the verdict as
 * text or JSON and maps it to the exit status. Every failure before the verdict goes through
 * Cancela, which returns CANCELADO and, in JSON mode, still prints a document with the messages
 * shown. Each PreparaRelatorioAtual call sets the shared sessao.relatorio, which the following
 * push_back puts into that report's request.
 */
#include "cli/comando_validar.h"

#include <optional>

#include "app/relatorios.h"
#include "app/sessao.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/fim_de_linha.h"
#include "cli/interacao_terminal.h"
#include "cli/json.h"
#include "cli/saidas.h"
#include "cli/sessao_comando.h"
#include "cli/texto_saida.h"
#include "reports/resultados.h"
#include "reports/veredito.h"
#include "validation/framework/critica.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/pdf.h"
#endif

namespace quivelar {

namespace {

// The copy of the standard input that "validar -" validates.
constexpr const char* kCopiaEntradaPadrao = "entrada-padrao.txt";

// The plain output is the verdict line and the totals line, then one tab-separated line per
// finding: status character, line, type, start and end positions, document and text. The totals
// are read from the column ColunaTotalDosDados picks, the same column the JSON document uses.
void ImprimeTexto(std::ostream& saida, const DadosValidacao& dados, Veredito veredito,
                  const std::vector<Critica>& criticas) {
    const int c = ColunaTotalDosDados(dados);
    const auto& t = dados.contagem;
    saida << Cp1252ParaUtf8(TextoVeredito(veredito)) << '\n'
          << TextoTotais(t.Valor(Contador::LIDOS, c), t.Valor(Contador::ACEITOS, c),
                         t.Valor(Contador::ADVERTIDOS, c), t.Valor(Contador::REJEITADOS, c))
          << '\n';
    // int{} makes the positions print as numbers rather than characters, whatever small integer
    // type they have.
    for (const auto& critica : criticas)
        saida << static_cast<char>(critica.status) << '\t' << critica.linha << '\t'
              << CampoTexto(Cp1252ParaUtf8(critica.tipo)) << '\t' << int{critica.posicao_inicial} << '\t'
              << int{critica.posicao_final} << '\t' << CampoTexto(Cp1252ParaUtf8(critica.documento)) << '\t'
              << CampoTexto(Cp1252ParaUtf8(critica.texto)) << '\n';
}

// True when any of the four PDF options is set; used both for the Qt check and to decide whether
// GravaPdfs runs.
bool PedePdf(const OpcoesValidar& opcoes) {
    return !opcoes.resumo_pdf.empty() || !opcoes.criticas_pdf.empty() || !opcoes.cfop_pdf.empty() ||
           !opcoes.gia_pdf.empty();
}

#ifdef QUIVELAR_COM_JANELA
// Maps the --selecao choice to a critique report type; TODAS falls out of the switch to the full
// CRITICAS report.
TipoRelatorio TipoCriticas(SelecaoCriticas selecao) {
    switch (selecao) {
    case SelecaoCriticas::REJEICOES:
        return TipoRelatorio::CRITICAS_REJEICOES;
    case SelecaoCriticas::ADVERTENCIAS:
        return TipoRelatorio::CRITICAS_ADVERTENCIAS;
    case SelecaoCriticas::TODAS:
        break;
    }
    return TipoRelatorio::CRITICAS;
}

// Writes the requested reports of the validation in `sessao` as PDF files; false (the error shown) when one
// could not be written, or when the GIA summary is asked of a file the results window does not offer it for:
// then none is written.
bool GravaPdfs(Sessao& sessao, const OpcoesValidar& opcoes, const std::string& nome, std::ostream& erro) {
    // This is checked before any report is prepared, so a refused GIA request also writes none of
    // the other PDFs.
    if (!opcoes.gia_pdf.empty() && !ResumoGIADisponivel(sessao.dados)) {
        erro << "quivelar: " << nome
             << ": o resumo da GIA só existe para arquivos de CFOP com quatro algarismos ou de "
                "período a partir de 2003; nenhum PDF foi gravado.\n";
        return false;
    }
    // Requests are collected first and written together at the end, so an error while preparing
    // one leaves no PDF written by this call.
    std::vector<PedidoPdf> pedidos;
    try {
        if (!opcoes.resumo_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
            pedidos.push_back({sessao.relatorio, opcoes.resumo_pdf});
        }
        if (!opcoes.criticas_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoCriticas(opcoes.selecao));
            pedidos.push_back({sessao.relatorio, opcoes.criticas_pdf});
        }
        if (!opcoes.cfop_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::CFOP);
            pedidos.push_back({sessao.relatorio, opcoes.cfop_pdf});
        }
        if (!opcoes.gia_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::GIA);
            pedidos.push_back({sessao.relatorio, opcoes.gia_pdf});
        }
    } catch (const ErroSistema& e) {
        MostraErroInesperado(sessao.interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return false;
    }
    // A failure comes back as non-empty text and is prefixed here with the file name.
    if (const std::string falha = GravaRelatoriosPdf(pedidos, sessao.dados); !falha.empty()) {
        erro << "quivelar: " << nome << ": " << falha << '\n';
        return false;
    }
    return true;
}
#endif

// The file the validation reads: `arquivo`, or for "-" the copy of the standard input made in the working
// folder; empty after the message shown when the copy failed.
std::filesystem::path Entrada(Sessao& sessao, const std::filesystem::path& arquivo) {
    // Any argument other than the literal "-" is validated in place.
    if (arquivo != "-") return arquivo;
    const auto copia = sessao.pastas.temp / kCopiaEntradaPadrao;
    try {
        // Reading /dev/stdin as a file copies standard input into the session's temp folder under
        // a fixed name.
        CopiaArquivo("/dev/stdin", copia);
    } catch (const ErroSistema& e) {
        MostraErroInesperado(sessao.interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return {};
    }
    return copia;
}

CodigoSaida Cancela(const OpcoesValidar& opcoes, const InteracaoTerminal& interacao, const std::string& nome,
                    std::ostream& saida) {
    // In JSON mode a cancelled run still prints one document, with the messages the interaction
    // kept, so each file gives a line of output.
    if (opcoes.json) saida << JsonCancelado(nome, interacao.Mostradas()) << '\n';
    return CodigoSaida::CANCELADO;
}

// A file refused for its line ends gets a hint the window does not give: the layout's CR LF.
void DicaFimDeLinha(const std::filesystem::path& entrada, const std::string& nome, std::ostream& erro) {
    // Only a file whose first line ends in a bare LF gets the hint.
    if (FimDeLinhaSoLF(entrada))
        erro << "quivelar: " << nome
             << ": o arquivo termina as linhas com LF; o layout pede CR LF (fim de linha do Windows).\n";
}

} // namespace

CodigoSaida ComandoValidar(const OpcoesValidar& opcoes, const std::filesystem::path& arquivo,
                           std::ostream& saida, std::ostream& erro) {
    // All options are checked before the session opens, so a usage error touches nothing.
    if (PdfSemQt(PedePdf(opcoes), "--resumo, --criticas, --cfop, --gia", erro))
        return CodigoSaida::USO_INCORRETO;
    const SaidaPedida saidas[] = {{"--resumo", opcoes.resumo_pdf},
                                  {"--criticas", opcoes.criticas_pdf},
                                  {"--cfop", opcoes.cfop_pdf},
                                  {"--gia", opcoes.gia_pdf}};
    if (!SaidasAceitas(arquivo, saidas, erro)) return CodigoSaida::USO_INCORRETO;
    const std::string nome = arquivo.string();
    InteracaoTerminal interacao(erro, nome);
    RelogioSistema relogio;
    std::optional<RelogioReferencia> referencia;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return Cancela(opcoes, interacao, nome, saida);
    Sessao& sessao = *aberta;
    // The reference date is applied after the session opens and before validation, so the rules
    // take the --data-referencia date when one is given.
    UsaDataReferencia(sessao, referencia, opcoes.data_referencia);

    const std::filesystem::path entrada = Entrada(sessao, arquivo);
    // An empty path means the copy of standard input failed, and its message is already shown.
    if (entrada.empty() || !ArquivoEscolhidoLegivel(interacao, entrada))
        return Cancela(opcoes, interacao, nome, saida);
    if (!ValidaArquivoTexto(sessao, entrada)) {
        // A file refused here may have been refused for its line ends, so the hint comes before
        // the cancel.
        DicaFimDeLinha(entrada, nome, erro);
        return Cancela(opcoes, interacao, nome, saida);
    }

    std::vector<Critica> criticas;
    try {
        // The findings come from the log the validation wrote in the temp folder; it is checked
        // against sessao.dados.log_criticas before it is read.
        const auto log = sessao.pastas.temp / kNomeLogCriticas;
        ConfereLogCriticas(log, sessao.dados.log_criticas);
        criticas = LeCriticas(log);
    } catch (const ErroSistema& e) {
        MostraErroInesperado(interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return Cancela(opcoes, interacao, nome, saida);
    }
#ifdef QUIVELAR_COM_JANELA
    // Before the verdict: a run whose reports could not be written prints none.
    if (PedePdf(opcoes) && !GravaPdfs(sessao, opcoes, nome, erro))
        return Cancela(opcoes, interacao, nome, saida);
#endif
    const Veredito veredito = VereditoDe(sessao.dados);
    if (opcoes.json)
        saida << JsonValidacao(nome, sessao.dados, veredito, criticas) << '\n';
    else
        ImprimeTexto(saida, sessao.dados, veredito, criticas);

    // The two accepted verdicts map to exit codes 0 and 1; a rejection falls out of the switch to
    // the line-end hint and REJEITADO (2).
    switch (veredito) {
    case Veredito::ACEITO_SEM_ADVERTENCIAS:
        return CodigoSaida::ACEITO_SEM_ADVERTENCIAS;
    case Veredito::ACEITO_COM_ADVERTENCIAS:
        return CodigoSaida::ACEITO_COM_ADVERTENCIAS;
    case Veredito::REJEITADO:
        break;
    }
    DicaFimDeLinha(entrada, nome, erro);
    return CodigoSaida::REJEITADO;
}

} // namespace quivelar
