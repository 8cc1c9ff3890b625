/*
 * Implements the terminal interaction: messages print to the error stream and are recorded, and
 * the progress line is drawn and erased in place. progresso_na_tela_ tracks whether a progress
 * line is showing, so a message can clear it first instead of being appended to it.
 */
#include "cli/interacao_terminal.h"

#include "base/cp1252.h"

namespace quivelar {

namespace {

// Back to the start of the line, and the line cleared.
constexpr std::string_view kApagaLinha = "\r\x1b[K";

} // namespace

void InteracaoTerminal::MostraProgresso(const QuadroProgresso& quadro) {
    // Without a terminal, progress is never drawn and progresso_na_tela_ stays false.
    if (!linha_progresso_) return;
    saida_erro_ << kApagaLinha << Cp1252ParaUtf8(quadro.legenda) << ' ' << quadro.porcentagem << '%';
    saida_erro_.flush();
    progresso_na_tela_ = true;
}

void InteracaoTerminal::ProgressoOcioso() {
    if (!progresso_na_tela_) return;
    saida_erro_ << kApagaLinha;
    saida_erro_.flush();
    progresso_na_tela_ = false;
}

Resposta InteracaoTerminal::Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                                     Botoes botoes) {
    ProgressoOcioso();
    MensagemMostrada& mostrada = mostradas_.emplace_back();
    mostrada.titulo = Cp1252ParaUtf8(titulo);
    saida_erro_ << "quivelar: ";
    if (!arquivo_.empty()) saida_erro_ << arquivo_ << ": ";
    saida_erro_ << "[" << mostrada.titulo << "]\n";
    for (const auto& linha : linhas)
        saida_erro_ << mostrada.linhas.emplace_back(Cp1252ParaUtf8(linha)) << '\n';
    saida_erro_.flush();
    // OK-only boxes answer OK; any other buttons get the answer fixed at construction.
    return botoes == Botoes::OK ? Resposta::OK : resposta_perguntas_;
}

} // namespace quivelar
