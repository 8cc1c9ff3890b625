// Cost per record of the rules of records 70 to 77 on the records of a generated valid file: each rule with
// its cross-checks runs over all the file's records of its type, in file order, with the bill-of-lading index
// filled from the file's type-70 records and the product indexes from its type-75 and type-77 records, as a
// validation has them when those records are judged. Each figure includes the line's preparation
// (`BM_SoLinha` of bench_registros51_56 for a type-54 item).
#include "bancada_registros.h"
#include "validation/records/regras.h"

namespace {

using namespace quivelar;
using bancada::PorRegistro;

void BM_Registro70(benchmark::State& estado) {
    PorRegistro(estado, "70", ValidaRegistro70);
}
BENCHMARK(BM_Registro70);

void BM_Registro71(benchmark::State& estado) {
    PorRegistro(estado, "71", [](ContextoValidacao& ctx) {
        ValidaRegistro71(ctx);
        Confere71Com70(ctx);
    });
}
BENCHMARK(BM_Registro71);

void BM_Registro74(benchmark::State& estado) {
    PorRegistro(estado, "74", [](ContextoValidacao& ctx) {
        ValidaRegistro74(ctx);
        Confere74Com75(ctx);
    });
}
BENCHMARK(BM_Registro74);

// The inventory, which holds every product of the generated file, has marked the products used.
void BM_Registro75(benchmark::State& estado) {
    const auto inventario = [](bancada::Validacao& v) {
        for (const std::string* linha : bancada::DoTipo("74")) {
            v.Poe(*linha);
            Confere74Com75(v.Ctx());
        }
    };
    PorRegistro(estado, "75", inventario, [](ContextoValidacao& ctx) {
        ValidaRegistro75(ctx);
        Confere75NaoUsado(ctx, Confere75Usado(ctx) && Confere75Com77(ctx));
    });
}
BENCHMARK(BM_Registro75);

void BM_Registro76(benchmark::State& estado) {
    PorRegistro(estado, "76", ValidaRegistro76);
}
BENCHMARK(BM_Registro76);

void BM_Registro77(benchmark::State& estado) {
    PorRegistro(estado, "77", ValidaRegistro77);
}
BENCHMARK(BM_Registro77);

} // namespace
