// Cost per record of the rules of records 85, 86 and 88 on the records of a generated valid file, with the
// indexes of the exports, their shipments, the products and the ECF items loaded as the pre-read loads them.
// Each figure includes the line's preparation.
#include "bancada_registros.h"
#include "validation/records/regras.h"

namespace {

using namespace quivelar;
using bancada::PorRegistro;

void BM_Registro85(benchmark::State& estado) {
    PorRegistro(estado, "85", [](ContextoValidacao& ctx) {
        ValidaRegistro85(ctx);
        Confere85Com86(ctx);
    });
}
BENCHMARK(BM_Registro85);

void BM_Registro86(benchmark::State& estado) {
    PorRegistro(estado, "86", [](ContextoValidacao& ctx) {
        ValidaRegistro86(ctx);
        Confere86Com85(ctx);
        Confere86Com75(ctx);
    });
}
BENCHMARK(BM_Registro86);

// The type-54 items, which come first in the file, have marked their ECF entries.
void BM_Registro88(benchmark::State& estado) {
    const auto itens = [](bancada::Validacao& v) {
        for (const std::string* linha : bancada::DoTipo("54")) {
            v.Poe(*linha);
            MarcaRegistro88(v.Ctx());
        }
    };
    PorRegistro(estado, "88", itens, [](ContextoValidacao& ctx) {
        ValidaRegistro88(ctx);
        Confere88Com54(ctx);
    });
}
BENCHMARK(BM_Registro88);

// A type-54 item's share of the ECF items: its ECF entry looked up with the line's preparation, and marked.
// `BM_SoLinha` of bench_registros51_56 is the preparation alone (now with the lookup).
void BM_MarcaRegistro88(benchmark::State& estado) {
    PorRegistro(estado, "54", MarcaRegistro88);
}
BENCHMARK(BM_MarcaRegistro88);

} // namespace
