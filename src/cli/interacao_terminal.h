// The command line's answer to the core's questions: message boxes go to standard error as their title and
// lines (UTF-8); questions get the answer the command was given; a file chooser chooses nothing (the command
// names its files); the progress display is silent, or one line redrawn in place on a terminal.
#pragma once

#include <ostream>

#include "base/interacao.h"

namespace quivelar {

class InteracaoTerminal final : public Interacao {
public:
    // `linha_progresso`: the progress display is drawn on `saida_erro`, a terminal.
    explicit InteracaoTerminal(std::ostream& saida_erro, Resposta resposta_perguntas = Resposta::NAO,
                               bool linha_progresso = false)
        : saida_erro_(saida_erro), resposta_perguntas_(resposta_perguntas),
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

private:
    std::ostream& saida_erro_;
    Resposta resposta_perguntas_;
    bool linha_progresso_;
    bool progresso_na_tela_ = false;
};

} // namespace quivelar
