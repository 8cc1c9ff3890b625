// The core's Interacao as the main window answers it: message boxes and file choosers through the window's
// dialogs, the progress display on the window's panel, pending events processed by Qt.
#pragma once

#include "base/interacao.h"
#include "ui/dialogos.h"
#include "ui/painel_progresso.h"

namespace quivelar {

class InteracaoJanela final : public Interacao {
public:
    InteracaoJanela(Dialogos& dialogos, PainelProgresso& painel) : dialogos_(dialogos), painel_(painel) {}

    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override {
        return dialogos_.Mensagem(titulo, linhas, botoes);
    }
    [[nodiscard]] std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) override {
        return dialogos_.EscolheArquivo(pedido);
    }
    [[nodiscard]] std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) override {
        return dialogos_.EscolheArquivoGravacao(pedido);
    }
    void MostraProgresso(const QuadroProgresso& quadro) override { painel_.MostraProgresso(quadro); }
    void ProgressoOcioso() override { painel_.ProgressoOcioso(); }
    void ProcessaEventos() override { painel_.ProcessaEventos(); }

private:
    Dialogos& dialogos_;
    PainelProgresso& painel_;
};

} // namespace quivelar
