// Cost per record of the rules of the cash-register records 60M, 60A and 60R and of record 61 on the records
// of a generated valid file (bancada_registros.h), with the 60A index loaded from the file's 60A records, the
// 60M index filled from its 60M records and the product index from its type-75 records. Each figure is the
// whole of a line after it is read: the order check (with the value sums), the rule and its cross-check.
// The 60M figure leaves out its repeated-record check, which would find every record of a second pass.
#include "bancada_registros.h"
#include "validation/framework/etapas.h"
#include "validation/records/regras.h"

namespace {

using namespace quivelar;
using bancada::PorRegistro;

// Making a 60A record the current line: its preparation alone, included in every figure.
void BM_SoLinha60A(benchmark::State& estado) {
    PorRegistro(estado, "60A", [](ContextoValidacao&) {});
}
BENCHMARK(BM_SoLinha60A);

void BM_Linha60M(benchmark::State& estado) {
    PorRegistro(estado, "60M", [](ContextoValidacao& ctx) {
        ConfereOrdem(ctx);
        ValidaRegistro60M(ctx);
        if (!ctx.dia_sem_movimento) Confere60MCom60A(ctx);
    });
}
BENCHMARK(BM_Linha60M);

void BM_Linha60A(benchmark::State& estado) {
    PorRegistro(estado, "60A", [](ContextoValidacao& ctx) {
        ConfereOrdem(ctx);
        ValidaRegistro60A(ctx);
        Confere60ACom60M(ctx);
    });
}
BENCHMARK(BM_Linha60A);

void BM_Linha60R(benchmark::State& estado) {
    PorRegistro(estado, "60R", [](ContextoValidacao& ctx) {
        ConfereOrdem(ctx);
        ValidaRegistro60R(ctx);
        Confere60RCom75(ctx);
    });
}
BENCHMARK(BM_Linha60R);

void BM_Linha61(benchmark::State& estado) {
    PorRegistro(estado, "61", [](ContextoValidacao& ctx) {
        ConfereOrdem(ctx);
        ValidaRegistro61(ctx);
    });
}
BENCHMARK(BM_Linha61);

} // namespace
