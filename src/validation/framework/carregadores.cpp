// The loaders of the pre-read: the records that others refer to from anywhere in the file (60A, 75, 77, 85,
// 86, 88 ECF) are entered in their indexes before the first record is judged. Only the first record of each
// key is entered. A loader does nothing in a generation that does not know its index.
#include "validation/framework/duplicados.h"

namespace quivelar {

namespace {

// The pre-read counts the lines as it goes: the record being loaded is the last one counted.
std::int32_t LinhaCarregada(const ContextoValidacao& ctx) {
    return ctx.total_linhas;
}

// Enters `chave` with a new store record of `campos` as its payload, unless the key is present.
template <class Campos>
void Carrega(const ContextoValidacao& ctx, IndiceChaves& indice, ArmazemRegistros<Campos>& armazem,
             std::string_view chave, const Campos& campos) {
    const InsercaoChave insercao = InsereChave(indice, chave);
    if (!insercao.presente) insercao.carga = GravaArmazem(armazem, campos, LinhaCarregada(ctx), 0);
}

} // namespace

void Carrega60A(ContextoValidacao& ctx) {
    if (ctx.geracao == Geracao::G1) return;
    const InsercaoChave insercao =
        InsereChave(ctx.indices.indice60a, ChaveEquipamentoDia(ctx.geracao, ctx.registro60a));
    if (!insercao.presente) insercao.carga = LinhaCarregada(ctx);
}

void Carrega75(ContextoValidacao& ctx) {
    const Registro& r = ctx.registro75;
    Carrega(ctx, ctx.indices.indice75, ctx.indices.armazem75, r.Campo(19, 14),
            Produto75{CampoFixo<8>(r.Campo(3, 8)), CampoFixo<8>(r.Campo(11, 8))});
}

void Carrega77(ContextoValidacao& ctx) {
    if (ctx.geracao != Geracao::G4 && ctx.geracao != Geracao::G3) return;
    const std::string_view codigo = ctx.registro77.Campo(41, 11);
    Carrega(ctx, ctx.indices.indice77, ctx.indices.armazem77, codigo, Produto77{CampoFixo<11>(codigo)});
}

void Carrega85(ContextoValidacao& ctx) {
    if (ctx.geracao != Geracao::G4) return;
    const std::string_view registro = ctx.registro85.Campo(23, 12);
    Carrega(ctx, ctx.indices.indice85, ctx.indices.armazem85, registro, Exportacao{CampoFixo<12>(registro)});
}

void Carrega86(ContextoValidacao& ctx) {
    if (ctx.geracao != Geracao::G4) return;
    const std::string_view registro = ctx.registro86.Campo(3, 12);
    Carrega(ctx, ctx.indices.indice86, ctx.indices.armazem86, registro, Exportacao{CampoFixo<12>(registro)});
}

void Carrega88(ContextoValidacao& ctx) {
    if (ctx.geracao == Geracao::G1) return;
    const std::string_view colunas = ctx.registro88.Campo(6, 49);
    Carrega(ctx, ctx.indices.indice88, ctx.indices.armazem88, ChaveItemEcf(colunas), ItemEcf88{});
    InsereChave(ctx.indices.indice88n, ChaveNotaEcf(colunas)).carga = 1;
}

} // namespace quivelar
