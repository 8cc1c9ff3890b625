#include "validation/framework/contexto.h"

namespace quivelar {

void ContextoValidacao::GravaCritica(Status status, std::string_view documento, int posicao_inicial,
                                     int posicao_final, std::string_view texto) {
    Critica critica;
    critica.status = status;
    critica.linha = numero_linha;
    critica.tipo = std::string(TipoAtual());
    critica.documento = std::string(documento);
    critica.posicao_inicial = static_cast<std::uint8_t>(posicao_inicial);
    critica.posicao_final = static_cast<std::uint8_t>(posicao_final);
    critica.texto = std::string(texto);
    log.Grava(critica);

    const int coluna = Coluna(TipoAtual());
    const char novo = static_cast<char>(status);
    if (numero_linha != ultima_critica_linha_) {
        ultima_critica_linha_ = numero_linha;
        ultima_critica_status_ = novo;
        ++dados.contagem.Valor(status == Status::ADVERTENCIA ? Contador::ADVERTIDOS : Contador::REJEITADOS, coluna);
    } else if (ultima_critica_status_ == 'A' && novo == 'R') {
        ultima_critica_status_ = 'R';
        --dados.contagem.Valor(Contador::ADVERTIDOS, coluna);
        ++dados.contagem.Valor(Contador::REJEITADOS, coluna);
    }
}

} // namespace quivelar
