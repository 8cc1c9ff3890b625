// Cost per record of the rules of records 51 to 56 on the records of a generated valid file: each rule runs
// over all the file's records of its type, in file order, with the invoice index filled from the file's
// type-50 records and the product index from its type-75 records, as a validation has them when those records
// are judged. `BM_SoLinha` is the cost of making a record the current line, included in every other figure.
#include "bancada_registros.h"
#include "validation/framework/etapas.h"
#include "validation/records/regras.h"

namespace {

using namespace quivelar;
using bancada::PorRegistro;

void BM_SoLinha(benchmark::State& estado) {
    PorRegistro(estado, "54", [](ContextoValidacao&) {});
}
BENCHMARK(BM_SoLinha);

void BM_Registro51(benchmark::State& estado) {
    PorRegistro(estado, "51", [](ContextoValidacao& ctx) {
        ValidaRegistro51(ctx);
        ConfereRegistro51(ctx);
    });
}
BENCHMARK(BM_Registro51);

void BM_Registro53(benchmark::State& estado) {
    PorRegistro(estado, "53", [](ContextoValidacao& ctx) {
        ValidaRegistro53(ctx);
        ConfereRegistro53(ctx);
    });
}
BENCHMARK(BM_Registro53);

void BM_ValidaRegistro54(benchmark::State& estado) {
    PorRegistro(estado, "54", ValidaRegistro54);
}
BENCHMARK(BM_ValidaRegistro54);

void BM_ConfereRegistro54(benchmark::State& estado) {
    PorRegistro(estado, "54", [](ContextoValidacao& ctx) {
        ctx.registro54 = *ctx.linha_atual;
        ConfereRegistro54(ctx);
    });
}
BENCHMARK(BM_ConfereRegistro54);

void BM_ConfereProduto54(benchmark::State& estado) {
    PorRegistro(estado, "54", [](ContextoValidacao& ctx) {
        ctx.registro54 = *ctx.linha_atual;
        ConfereProduto54(ctx);
    });
}
BENCHMARK(BM_ConfereProduto54);

// The whole of a type-54 line after it is read: the order check (with the invoice match and the value sums)
// and the rule with its product match.
void BM_Linha54(benchmark::State& estado) {
    PorRegistro(estado, "54", [](ContextoValidacao& ctx) {
        ConfereOrdem(ctx);
        ValidaRegistro54(ctx);
        ConfereProduto54(ctx);
    });
}
BENCHMARK(BM_Linha54);

void BM_ValidaRegistro55(benchmark::State& estado) {
    PorRegistro(estado, "55", ValidaRegistro55);
}
BENCHMARK(BM_ValidaRegistro55);

void BM_ValidaRegistro56(benchmark::State& estado) {
    PorRegistro(estado, "56", ValidaRegistro56);
}
BENCHMARK(BM_ValidaRegistro56);

} // namespace
