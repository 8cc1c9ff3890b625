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

    // A line is counted once, under rejeitados as soon as one of its findings is a rejection. Lines are
    // judged in file order, except that the totals rule comes back to its type-90 lines at the end of the
    // input and the closing findings then return to the last line: the statuses of the type-90 lines, and of
    // a line left for an earlier one, are kept so that no line is counted a second time.
    const int coluna = Coluna(TipoAtual());
    const char novo = static_cast<char>(status);
    if (numero_linha < ultima_critica_linha_)
        status_revisitaveis_[ultima_critica_linha_] = ultima_critica_status_;
    char* contado = numero_linha == ultima_critica_linha_ ? &ultima_critica_status_ : nullptr;
    const auto revisitada = status_revisitaveis_.find(numero_linha);
    if (revisitada != status_revisitaveis_.end()) contado = &revisitada->second;
    char atual = novo;
    if (!contado) {
        ++dados.contagem.Valor(status == Status::ADVERTENCIA ? Contador::ADVERTIDOS : Contador::REJEITADOS,
                               coluna);
    } else if (*contado == 'A' && novo == 'R') {
        --dados.contagem.Valor(Contador::ADVERTIDOS, coluna);
        ++dados.contagem.Valor(Contador::REJEITADOS, coluna);
    } else {
        atual = *contado;
    }
    ultima_critica_linha_ = numero_linha;
    ultima_critica_status_ = atual;
    if (revisitada != status_revisitaveis_.end())
        revisitada->second = atual;
    else if (TipoAtual() == "90")
        status_revisitaveis_.emplace(numero_linha, atual);
}

} // namespace quivelar
