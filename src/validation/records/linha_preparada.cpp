#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

int CodigoDoTipo(std::string_view tipo) {
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return digito(tipo[0]) && digito(tipo[1]) ? (tipo[0] - '0') * 10 + (tipo[1] - '0') : -1;
}

} // namespace

void PreparadorLinhas::DefineCabecalho(const Registro& cabecalho) {
    cabecalho_ = cabecalho;
    tem_cabecalho_ = true;
}

void PreparadorLinhas::Prepara(LinhaPreparada& linha, std::string_view inicio, std::size_t comprimento) {
    Registro& r = linha.registro;
    r.Preenche(inicio);
    linha.comprimento = comprimento;
    linha.lida.emplace<std::monostate>();
    linha.parcela = {};
    if (!tem_cabecalho_) {
        DefineCabecalho(r);
        return;
    }
    if (comprimento == 0) return;

    const ContextoCampos campos{geracao_, cabecalho_.Campo(96, 2), cabecalho_.Campo(108, 8),
                                cabecalho_.Campo(116, 8), r.Tipo()};
    const int tipo = CodigoDoTipo(r.Tipo());
    switch (tipo) {
    case 50:
        linha.lida.emplace<registro50::Nota50Lida>(campos, r);
        break;
    case 51:
        linha.lida.emplace<regras::Nota51Lida>(campos, r);
        break;
    case 53:
        linha.lida.emplace<regras::Nota53Lida>(campos, r);
        break;
    case 54: {
        const regras::Item54Lido lido(campos, r);
        const std::int32_t produto =
            lido.c.item.De(r) > "990" ? 0 : BuscaChave(indice75_, lido.c.produto.De(r));
        linha.lida.emplace<Item54Preparado>(lido, produto);
        break;
    }
    default:
        break;
    }
    linha.parcela = ParcelaDe(geracao_, cabecalho_, r, tipo);
}

} // namespace quivelar
