// The window's dialogs answered by a script: messages and file choices go to a scripted Interacao, and a hook
// lets a test look at the window while a dialog would be open.
#pragma once

#include <functional>

#include "support/interacao_roteirizada.h"
#include "ui/dialogos.h"

namespace quivelar::teste {

class DialogosRoteirizados final : public Dialogos {
public:
    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override {
        if (ao_abrir) ao_abrir();
        return roteiro.Mensagem(titulo, linhas, botoes);
    }
    [[nodiscard]] std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) override {
        if (ao_abrir) ao_abrir();
        return roteiro.EscolheArquivo(pedido);
    }
    [[nodiscard]] std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) override {
        if (ao_abrir) ao_abrir();
        return roteiro.EscolheArquivoGravacao(pedido);
    }

    InteracaoRoteirizada roteiro;
    std::function<void()> ao_abrir;
};

} // namespace quivelar::teste
