// The command line's answer to the core's questions: message boxes go to standard error as their title and
// lines (UTF-8); questions get the answer the command was given; a file chooser chooses nothing (the command
// names its files); the progress display stays silent.
#pragma once

#include <ostream>

#include "base/interacao.h"

namespace quivelar {

class InteracaoTerminal final : public Interacao {
public:
    explicit InteracaoTerminal(std::ostream& saida_erro, Resposta resposta_perguntas = Resposta::NAO)
        : saida_erro_(saida_erro), resposta_perguntas_(resposta_perguntas) {}

    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override;
    [[nodiscard]] std::filesystem::path EscolheArquivo(const PedidoArquivo& /*pedido*/) override {
        return {};
    }
    [[nodiscard]] std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& /*pedido*/) override {
        return {};
    }
    void MostraProgresso(const QuadroProgresso& /*quadro*/) override {}
    void ProgressoOcioso() override {}

private:
    std::ostream& saida_erro_;
    Resposta resposta_perguntas_;
};

} // namespace quivelar
