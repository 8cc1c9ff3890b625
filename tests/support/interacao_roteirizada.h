// A scripted Interacao: records every message (converted to UTF-8), every file chooser (open or save) shown
// and every progress redraw; answers questions from a queue (NAO when the queue is empty) and file choosers
// of both kinds from another (a cancel when it is empty).
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/interacao.h"
#include "base/relogio.h"

namespace quivelar::teste {

struct MensagemMostrada {
    std::string titulo;
    std::vector<std::string> linhas; // UTF-8
    Botoes botoes;
};

class InteracaoRoteirizada : public Interacao {
public:
    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override {
        MensagemMostrada m{Cp1252ParaUtf8(titulo), {}, botoes};
        for (const auto& l : linhas)
            m.linhas.push_back(Cp1252ParaUtf8(l));
        mensagens.push_back(std::move(m));
        if (botoes == Botoes::OK) return Resposta::OK;
        if (respostas.empty()) return Resposta::NAO;
        const Resposta r = respostas.front();
        respostas.pop_front();
        return r;
    }
    std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) override {
        pedidos_arquivo.push_back(pedido);
        if (arquivos.empty()) return {};
        std::filesystem::path escolhido = std::move(arquivos.front());
        arquivos.pop_front();
        return escolhido;
    }
    // Answered from the same queue of chosen files.
    std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) override {
        pedidos_gravacao.push_back(pedido);
        if (arquivos.empty()) return {};
        std::filesystem::path escolhido = std::move(arquivos.front());
        arquivos.pop_front();
        return escolhido;
    }
    void MostraProgresso(const QuadroProgresso& quadro) override { quadros.push_back(quadro); }
    void ProgressoOcioso() override { ++ociosos; }

    std::vector<MensagemMostrada> mensagens;
    std::deque<Resposta> respostas;
    std::vector<PedidoArquivo> pedidos_arquivo;
    std::vector<PedidoArquivo> pedidos_gravacao;
    std::deque<std::filesystem::path> arquivos; // the files "chosen", in order; an empty path cancels
    std::vector<QuadroProgresso> quadros;
    int ociosos = 0;
};

// A clock that stands still until moved.
class RelogioFixo : public Relogio {
public:
    explicit RelogioFixo(DataHora agora = {2026, 12, 13, 10, 30, 0}) : agora(agora) {}
    DataHora Agora() override { return agora; }
    DataHora agora;
};

} // namespace quivelar::teste
