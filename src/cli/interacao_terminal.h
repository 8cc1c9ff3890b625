// The command line's answer to the core's questions: message boxes go to standard error as a line
// "quivelar: ARQUIVO: [title]" naming the file the command works on, followed by their lines (UTF-8), and are
// kept for the command's own report; questions get the answer the command was given; a file chooser chooses
// nothing (the command names its files); the progress display is silent, or one line redrawn in place on a
// terminal.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/interacao.h"

namespace quivelar {

// A message shown, as UTF-8.
struct MensagemMostrada {
    std::string titulo;
    std::vector<std::string> linhas;
};

class InteracaoTerminal final : public Interacao {
public:
    // `arquivo`: the file the messages concern (UTF-8), empty for none. `linha_progresso`: the progress
    // display is drawn on `saida_erro`, a terminal.
    InteracaoTerminal(std::ostream& saida_erro, std::string arquivo,
                      Resposta resposta_perguntas = Resposta::NAO, bool linha_progresso = false)
        : saida_erro_(saida_erro), arquivo_(std::move(arquivo)), resposta_perguntas_(resposta_perguntas),
          linha_progresso_(linha_progresso) {}

    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override;
    [[nodiscard]] std::filesystem::path EscolheArquivo(const PedidoArquivo& /*pedido*/) override {
        return {};
    }
    [[nodiscard]] std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& /*pedido*/) override {
        return {};
    }
    void MostraProgresso(const QuadroProgresso& quadro) override;
    void ProgressoOcioso() override;

    [[nodiscard]] const std::vector<MensagemMostrada>& Mostradas() const { return mostradas_; }

private:
    std::ostream& saida_erro_;
    std::string arquivo_;
    std::vector<MensagemMostrada> mostradas_;
    Resposta resposta_perguntas_;
    bool linha_progresso_;
    bool progresso_na_tela_ = false;
};

} // namespace quivelar
