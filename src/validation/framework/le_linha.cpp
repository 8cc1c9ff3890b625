#include <cmath>
#include <string>

#include "base/cp1252.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {

void LeLinha(ContextoValidacao& ctx) {
    const double fracao =
        static_cast<double>(ctx.numero_linha) * 90.0 / static_cast<double>(ctx.total_linhas);
    // Told only when the percentage changes: asking the clock on every line would cost more than most rules.
    const int porcentagem = static_cast<int>(std::nearbyint(10.0 + fracao));
    if (porcentagem != ctx.porcentagem_lida) {
        ctx.porcentagem_lida = porcentagem;
        ctx.ambiente.progresso.Processando(porcentagem, Processo::VALIDACAO);
    }
    ++ctx.numero_linha;

    LinhaPreparada& linha = ctx.linhas.Proxima();
    ctx.preparada = &linha;
    ctx.linha_atual = linha.registro;
    ctx.DefineTipoAtual(ctx.linha_atual.Tipo());

    if (linha.comprimento == 0) {
        ctx.GravaCritica(Status::REJEICAO, "", 0, 0,
                         std::string("a linha não contém dados"_cp) + std::string(msg::kSubitem512));
        ctx.DefineTipoAtual("99");
    } else if (linha.comprimento > kColunasRegistro) {
        ctx.GravaCritica(Status::REJEICAO, "", 0, 0,
                         std::string("a linha tem mais de 126 posições ='"_cp) +
                             std::to_string(linha.comprimento) + "'" + std::string(msg::kSubitem512));
    }
}

} // namespace quivelar
