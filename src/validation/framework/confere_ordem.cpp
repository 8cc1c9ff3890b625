#include "base/cp1252.h"
#include "validation/framework/etapas.h"

namespace quivelar {

namespace {

// The record buffer that keeps the last record of the current line's type, or none.
Registro* BufferDoTipo(ContextoValidacao& ctx) {
    const std::string_view tipo = ctx.TipoAtual();
    if (tipo[0] < '0' || tipo[0] > '9' || tipo[1] < '0' || tipo[1] > '9') return nullptr;
    switch ((tipo[0] - '0') * 10 + (tipo[1] - '0')) {
    case 50: return &ctx.registro50;
    case 51: return &ctx.registro51;
    case 53: return &ctx.registro53;
    case 54: return &ctx.registro54;
    case 55: return &ctx.registro55;
    case 56: return &ctx.registro56;
    case 60:
        switch (Maiuscula(ctx.linha_atual.Coluna(3))) {
        case 'M': return &ctx.registro60m;
        case 'A': return &ctx.registro60a;
        case 'R': return &ctx.registro60r;
        default: return nullptr;
        }
    case 61: return &ctx.registro61;
    case 70: return &ctx.registro70;
    case 71: return &ctx.registro71;
    case 74: return &ctx.registro74;
    case 75: return &ctx.registro75;
    case 76: return &ctx.registro76;
    case 77: return &ctx.registro77;
    case 85: return &ctx.registro85;
    case 86: return &ctx.registro86;
    default: return nullptr;
    }
}

} // namespace

void ConfereOrdem(ContextoValidacao& ctx) {
    const std::string_view tipo = ctx.TipoAtual();
    if (tipo == "88") {
        ctx.registro88.PreenchePrefixo(ctx.linha_atual.Texto(), 85);
    } else if (tipo != "90") {
        if (Registro* buffer = BufferDoTipo(ctx)) *buffer = ctx.linha_atual;
    }
    ++ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna(tipo));
}

} // namespace quivelar
