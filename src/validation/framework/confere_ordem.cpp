// The order check of every line after the type-11 record: the line goes into the buffer of its record type
// and into the count table; its order key is compared with the previous one (a record out of order is warned,
// a repeated type-54 item rejected, a repeated type-75 product warned); its amounts go to the value sums.
#include <string>

#include "base/cp1252.h"
#include "validation/framework/acumulacao.h"
#include "validation/framework/etapas.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

constexpr std::string_view kForaDeOrdem = " fora de ordem (veja subitem 8.1 do AnexoVI-RICMS/TV).";
constexpr std::string_view k54Repetido =
    "Registro Tipo 54 repetido: as informações nos campos 02 a 08, são iguais as da linha '"_cp;

// A field by its first column and width; width 0 is no field.
struct Campo {
    int coluna = 0;
    int largura = 0;
};

// The columns of a type-54 item that the order check reads besides its key; the oldest layout has a
// three-digit CFOP.
struct Colunas54 {
    Campo cfop, documento;
};

// The number of an invoice record, which its order warning names as the document; the oldest layout has it
// at other columns, after a sub-series.
struct NumerosNota {
    Campo r50, r51, r53;
};
constexpr NumerosNota kNumerosNota{{46, 6}, {44, 6}, {46, 6}};
constexpr NumerosNota kNumerosNotaG1{{48, 6}, {45, 6}, {48, 6}};

std::string_view Texto(const Registro& r, Campo c) {
    return c.largura == 0 ? "" : r.Campo(c.coluna, c.largura);
}

// The line's order key, which the reading stage worked out.
const ChaveOrdem& Chave(const ContextoValidacao& ctx) {
    return ctx.preparada->ordem;
}

// A key before the previous one gets the order warning; the key then becomes the previous one.
void ConfereSequencia(ContextoValidacao& ctx, std::string_view nome, Campo documento, int inicio, int fim) {
    const ChaveOrdem& chave = Chave(ctx);
    if (chave < ctx.chave_ordem_anterior)
        ctx.GravaCritica(Status::ADVERTENCIA, Texto(*ctx.linha_atual, documento), inicio, fim,
                         "Registro tipo " + std::string(nome) + std::string(kForaDeOrdem));
    ctx.chave_ordem_anterior = chave;
}

// Records that must ascend by their date (columns 31-38).
void ConfereData(ContextoValidacao& ctx, Registro& buffer, Campo documento) {
    buffer = *ctx.linha_atual;
    ConfereSequencia(ctx, ctx.TipoAtual(), documento, 31, 38);
}

std::string LinhaAnterior(const ContextoValidacao& ctx) {
    return std::to_string(ctx.numero_linha - 1);
}

// A type-54 item: the same item of the same invoice twice in a row, with the same CFOP, is rejected (the
// items from 991 on may repeat). The oldest layout also checks the order of the items. Then the item is
// matched with its invoice and, for a normal invoice, added to the sums.
void Confere54(ContextoValidacao& ctx) {
    static constexpr Colunas54 kColunas{{28, 4}, {22, 6}};
    static constexpr Colunas54 kColunasG1{{30, 3}, {24, 6}};
    const bool g1 = ctx.geracao == Geracao::G1;
    const Colunas54& c = g1 ? kColunasG1 : kColunas;
    const Registro& r = *ctx.linha_atual;
    ctx.registro54 = r;

    const ChaveOrdem& chave = Chave(ctx);
    if (g1 && chave < ctx.chave_ordem_anterior)
        ctx.GravaCritica(Status::ADVERTENCIA, "", 3, 35, "Registro tipo 54" + std::string(kForaDeOrdem));
    const std::string_view cfop = Texto(r, c.cfop);
    const std::string_view cfop_anterior(ctx.cfop_anterior_54.data(), cfop.size());
    const auto item = Preparada<Item54Preparado>(ctx).lido.numero_item;
    if (chave == ctx.chave_ordem_anterior && IguaisSemCaixa(cfop, cfop_anterior) && item && *item < 991)
        ctx.GravaCritica(Status::REJEICAO, Texto(r, c.documento), 3, 35,
                         std::string(k54Repetido) + LinhaAnterior(ctx) + "'.");
    std::copy(cfop.begin(), cfop.end(), ctx.cfop_anterior_54.begin());
    ctx.chave_ordem_anterior = chave;

    ConfereRegistro54(ctx);
    AcumulaValores(ctx);
}

// Type 60: the master and analytic records keep their order in the oldest layout only (the master before its
// analytic records: " M" sorts before "A"); the monthly summary by month and product in the others.
void Confere60(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    const bool g1 = ctx.geracao == Geracao::G1;
    switch (Maiuscula(r.Coluna(3))) {
    case 'M':
        ctx.registro60m = r;
        if (g1) ConfereSequencia(ctx, "60 Mestre", {}, 4, 14);
        break;
    case 'A':
        ctx.registro60a = r;
        if (g1) ConfereSequencia(ctx, "60 Analítico"_cp, {}, 4, 14);
        AcumulaValores(ctx);
        break;
    case 'R':
        if (g1) break;
        ctx.registro60r = r;
        ConfereSequencia(ctx, "60 Resumo", {}, 4, 14);
        AcumulaValores(ctx);
        break;
    default:
        break;
    }
}

// Type 75: the same product code twice in a row is warned; the oldest layout checks the order of the codes
// instead.
void Confere75(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    ctx.registro75 = r;
    if (ctx.geracao == Geracao::G1) {
        ConfereSequencia(ctx, "75", {}, 19, 32);
        return;
    }
    const ChaveOrdem& chave = Chave(ctx);
    if (chave == ctx.chave_ordem_anterior)
        ctx.GravaCritica(Status::ADVERTENCIA, "", 19, 31,
                         "(produto '" + std::string(r.Campo(19, 14)) +
                             std::string("') código do produto igual ao do registro anterior (linha '"_cp) +
                             LinhaAnterior(ctx) + "'): verifique.");
    ctx.chave_ordem_anterior = chave;
}

} // namespace

void ConfereOrdem(ContextoValidacao& ctx) {
    const std::string_view tipo = ctx.TipoAtual();
    ++ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna(tipo));

    // Types a generation does not know are counted in its last column (above) and nothing more.
    const Geracao g = ctx.geracao;
    const bool g1 = g == Geracao::G1;
    const Registro& r = *ctx.linha_atual;
    const int codigo = CodigoDoTipo(tipo);
    const NumerosNota& numeros = g1 ? kNumerosNotaG1 : kNumerosNota;
    switch (codigo) {
    case 50:
        ConfereData(ctx, ctx.registro50, numeros.r50);
        AcumulaValores(ctx);
        break;
    case 51:
        ConfereData(ctx, ctx.registro51, numeros.r51);
        AcumulaValores(ctx);
        break;
    case 53:
        ConfereData(ctx, ctx.registro53, numeros.r53);
        AcumulaValores(ctx);
        break;
    case 54:
        Confere54(ctx);
        break;
    case 55:
        ConfereData(ctx, ctx.registro55, {});
        break;
    case 56:
        if (!g1) ctx.registro56 = r;
        break;
    case 60:
        Confere60(ctx);
        break;
    case 61:
        ConfereData(ctx, ctx.registro61, {});
        AcumulaValores(ctx);
        break;
    case 70:
        ConfereData(ctx, ctx.registro70, {});
        AcumulaValores(ctx);
        break;
    case 71:
        ConfereData(ctx, ctx.registro71, {});
        break;
    case 74:
        if (g1) break;
        ctx.registro74 = r;
        ConfereSequencia(ctx, tipo, {}, 3, 24);
        AcumulaInventario(ctx);
        break;
    case 75:
        Confere75(ctx);
        break;
    case 76:
        if (g1) break;
        ctx.registro76 = r;
        AcumulaValores(ctx);
        break;
    case 77:
        if (!g1) ctx.registro77 = r;
        break;
    case 85:
        if (g == Geracao::G4) ctx.registro85 = r;
        break;
    case 86:
        if (g == Geracao::G4) ctx.registro86 = r;
        break;
    case 88:
        if (g1) break; // counted only
        ctx.registro88.PreenchePrefixo(r.Texto(), 85);
        ConfereSequencia(ctx, tipo, {}, 19, 32);
        break;
    case 90:
        ctx.chave_ordem_anterior = "90";
        break;
    default:
        break;
    }
}

} // namespace quivelar
