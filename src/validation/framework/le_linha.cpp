#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/cp1252.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

// The percentage of the run the progress shows when `lidas` of the file's `total` lines were read (past 100
// for the lines of a file that grew after the pre-read, up to the largest int).
int PorcentagemLida(std::int64_t lidas, std::int32_t total) {
    constexpr int kMaior = std::numeric_limits<int>::max();
    const double porcentagem =
        std::nearbyint(10.0 + static_cast<double>(lidas) * 90.0 / static_cast<double>(total));
    return porcentagem < kMaior ? static_cast<int>(porcentagem) : kMaior;
}

// The first line after `lidas` at which the percentage is no longer `porcentagem` (it only grows).
std::int64_t ProximaMudanca(std::int64_t lidas, std::int32_t total, int porcentagem) {
    std::int64_t abaixo = lidas;
    std::int64_t acima = std::numeric_limits<std::int32_t>::max();
    while (acima - abaixo > 1) {
        const std::int64_t meio = abaixo + (acima - abaixo) / 2;
        (PorcentagemLida(meio, total) == porcentagem ? abaixo : acima) = meio;
    }
    return acima;
}

} // namespace

bool LinhaVazia(const ContextoValidacao& ctx) {
    return ctx.preparada != nullptr && ctx.preparada->comprimento == 0;
}

void LeLinha(ContextoValidacao& ctx) {
    // Told only when the percentage changes: asking the clock on every line would cost more than most rules.
    // The line of the next change is worked out at each change, so that the other lines cost a comparison.
    if (ctx.numero_linha >= ctx.linha_proxima_porcentagem) {
        const int porcentagem = PorcentagemLida(ctx.numero_linha, ctx.total_linhas);
        if (porcentagem != ctx.porcentagem_lida) {
            ctx.porcentagem_lida = porcentagem;
            ctx.ambiente.progresso.Processando(porcentagem, Processo::VALIDACAO);
        }
        ctx.linha_proxima_porcentagem = ProximaMudanca(ctx.numero_linha, ctx.total_linhas, porcentagem);
    }
    ++ctx.numero_linha;

    LinhaPreparada& linha = ctx.linhas.Proxima();
    ctx.preparada = &linha;
    ctx.linha_atual = &linha.registro;
    ctx.DefineTipoAtual(ctx.linha_atual->Tipo());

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
