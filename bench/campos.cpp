// Cost per call of the field checks that every document record runs: CNPJ/CPF, state registration, date.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "validation/fields/cnpj.h"
#include "validation/fields/ie.h"
#include "validation/fields/primitivas.h"

namespace {

using quivelar::ContextoCampos;
using quivelar::Geracao;

// One context serves every call and is built once, outside the loops, so only the check itself is
// timed; its dates bound March 2005, the month the date samples below sit around.
const ContextoCampos kContexto{Geracao::G4, "TV", "20050301", "20050331", "50"};

// Each benchmark walks a small mix of fields, so that branch prediction does not learn one answer.
template <std::size_t N>
std::string_view Proximo(const std::array<std::string_view, N>& campos, std::size_t& i) {
    const std::string_view campo = campos[i];
    // Wraps to the start: with N = 6, after i = 5 the next index is 0, so the samples repeat in a
    // fixed cycle however many iterations the library runs.
    i = i + 1 == N ? 0 : i + 1;
    return campo;
}

void BM_ValidaCNPJ(benchmark::State& estado) {
    // Five 14-digit numbers, and one that ends in a letter.
    constexpr std::array<std::string_view, 6> kCampos = {"12345678000195", "00012345678909",
                                                         "12345678000196", "00000001000136",
                                                         "00098765432100", "1234567800019A"};
    std::size_t i = 0;
    bool repetido = false;
    for (auto _ : estado)
        benchmark::DoNotOptimize(quivelar::ValidaCNPJ(kContexto, Proximo(kCampos, i), repetido));
}
BENCHMARK(BM_ValidaCNPJ);

void BM_ValidaIE(benchmark::State& estado) {
    constexpr std::array<std::string_view, 8> kCampos = {"1234567850    ", "110222336012  ", "0620001330046 ",
                                                         "12345663      ", "101031051     ", "ISENTO        ",
                                                         "18100100000006", "1234567851    "};
    constexpr std::array<std::string_view, 8> kUFs = {"TV", "SP", "MG", "BA", "GO", "TV", "PE", "TV"};
    std::size_t i = 0;
    for (auto _ : estado) {
        // The UF is read before Proximo advances i, so field k is checked against kUFs[k]; both
        // arrays hold 8 entries, which keeps the shared index in range.
        const std::string_view uf = kUFs[i];
        benchmark::DoNotOptimize(quivelar::ValidaIE(kContexto, Proximo(kCampos, i), uf));
    }
}
BENCHMARK(BM_ValidaIE);

void BM_ValidaData(benchmark::State& estado) {
    // A day inside the period, 29 February of 2005 and of 2004, a day after the period, and a
    // field with a letter.
    constexpr std::array<std::string_view, 5> kCampos = {"20050315", "20050229", "20040229", "20050401",
                                                         "2005013A"};
    std::size_t i = 0;
    for (auto _ : estado)
        benchmark::DoNotOptimize(quivelar::ValidaData(kContexto, Proximo(kCampos, i)));
}
BENCHMARK(BM_ValidaData);

} // namespace
