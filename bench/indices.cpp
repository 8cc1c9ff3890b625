// The key index under the load of a large file: 5 million type-50 keys (series, CFOP, CNPJ, number) inserted
// and looked up (in a random order, in file order, and absent), against a standard hash map of case-folded
// strings measured in the same run. Reports the time per operation and the memory per key: the bytes the
// index holds for its capacity and the growth of the resident set while it is filled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/cp1252.h"
#include "validation/framework/indice_chaves.h"

namespace {

using quivelar::BuscaChave;
using quivelar::IndiceChaves;
using quivelar::InsereChave;

constexpr std::size_t kChaves = 5'000'000;
constexpr std::size_t kLargura = 28;

// Distinct keys in file order: the CNPJ is a bijection of the key number modulo 10^14, the invoice number
// runs on, series and CFOP vary; a third of the keys in small letters.
class Chaves {
  public:
    Chaves() : texto_(kChaves * kLargura) {
        static constexpr const char* kSeries[] = {"1  ", "u  ", "2  ", "U  "};
        static constexpr const char* kCfops[] = {"5102", "6102", "1102", "5405"};
        constexpr unsigned long long kModulo = 100'000'000'000'000ULL;
        for (std::size_t i = 0; i < kChaves; ++i) {
            const unsigned long long cnpj = (i * 7'919'000'013ULL + 11'222'333'000'181ULL) % kModulo;
            char chave[kLargura + 1];
            std::snprintf(chave, sizeof chave, "%s%s%014llu%06zu ", kSeries[i % 4], kCfops[(i / 4) % 4], cnpj,
                          i % 1'000'000);
            std::copy_n(chave, kLargura, texto_.data() + i * kLargura);
        }
        ordem_busca_.resize(kChaves);
        for (std::size_t i = 0; i < kChaves; ++i)
            ordem_busca_[i] = static_cast<std::uint32_t>(i);
        std::shuffle(ordem_busca_.begin(), ordem_busca_.end(), std::mt19937(57));
    }
    [[nodiscard]] std::string_view operator[](std::size_t i) const {
        return {texto_.data() + i * kLargura, kLargura};
    }
    // The keys in a random order, for lookups that do not follow the insertion order.
    [[nodiscard]] const std::vector<std::uint32_t>& OrdemBusca() const { return ordem_busca_; }

  private:
    std::vector<char> texto_;
    std::vector<std::uint32_t> ordem_busca_;
};

const Chaves& TodasAsChaves() {
    static const Chaves chaves;
    return chaves;
}

// Resident set size in bytes.
double Residente() {
    std::ifstream statm("/proc/self/statm");
    long paginas_total = 0, paginas_residentes = 0;
    statm >> paginas_total >> paginas_residentes;
    return static_cast<double>(paginas_residentes) * 4096.0;
}

void PorOperacao(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kChaves));
    state.counters["tempo_por_op"] =
        benchmark::Counter(static_cast<double>(kChaves),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Preenche(IndiceChaves& indice, const Chaves& chaves) {
    for (std::size_t i = 0; i < kChaves; ++i)
        InsereChave(indice, chaves[i]).carga = static_cast<std::int32_t>(i + 1);
}

// As a validation run does: the pre-read sizes the index for the count of type-50 lines.
void BM_IndiceChaves_Insere(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    const bool reserva = state.range(0) != 0;
    double bytes_por_chave = 0, residente_por_chave = 0;
    for (auto _ : state) {
        const double antes = Residente();
        IndiceChaves indice(kLargura);
        if (reserva) indice.Reserva(kChaves);
        Preenche(indice, chaves);
        benchmark::DoNotOptimize(indice.Quantidade());
        residente_por_chave = std::max(residente_por_chave, (Residente() - antes) / kChaves);
        bytes_por_chave =
            static_cast<double>(indice.BytesOcupados()) / static_cast<double>(indice.Quantidade());
        state.PauseTiming();
        indice.Esvazia();
        state.ResumeTiming();
    }
    PorOperacao(state);
    state.counters["bytes_por_chave"] = bytes_por_chave;
    state.counters["residente_por_chave"] = residente_por_chave;
}
BENCHMARK(BM_IndiceChaves_Insere)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_IndiceChaves_Busca(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    IndiceChaves indice(kLargura);
    indice.Reserva(kChaves);
    Preenche(indice, chaves);
    for (auto _ : state) {
        std::int64_t soma = 0;
        for (const std::uint32_t i : chaves.OrdemBusca())
            soma += BuscaChave(indice, chaves[i]);
        benchmark::DoNotOptimize(soma);
    }
    PorOperacao(state);
}
BENCHMARK(BM_IndiceChaves_Busca)->Unit(benchmark::kMillisecond)->Iterations(2);

// Lookups in the order the keys were entered, as the items of a sorted file follow their invoices.
void BM_IndiceChaves_BuscaEmOrdem(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    IndiceChaves indice(kLargura);
    indice.Reserva(kChaves);
    Preenche(indice, chaves);
    for (auto _ : state) {
        std::int64_t soma = 0;
        for (std::size_t i = 0; i < kChaves; ++i)
            soma += BuscaChave(indice, chaves[i]);
        benchmark::DoNotOptimize(soma);
    }
    PorOperacao(state);
}
BENCHMARK(BM_IndiceChaves_BuscaEmOrdem)->Unit(benchmark::kMillisecond)->Iterations(2);

// A lookup that misses: an invoice number beyond every key's.
void BM_IndiceChaves_BuscaAusente(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    IndiceChaves indice(kLargura);
    indice.Reserva(kChaves);
    Preenche(indice, chaves);
    for (auto _ : state) {
        std::int64_t soma = 0;
        for (const std::uint32_t i : chaves.OrdemBusca()) {
            char chave[kLargura];
            std::copy_n(chaves[i].data(), kLargura, chave);
            chave[kLargura - 2] = 'X';
            soma += BuscaChave(indice, {chave, kLargura});
        }
        benchmark::DoNotOptimize(soma);
    }
    PorOperacao(state);
}
BENCHMARK(BM_IndiceChaves_BuscaAusente)->Unit(benchmark::kMillisecond)->Iterations(2);

// Baseline: std::unordered_map of case-folded std::string keys, the same keys and payloads.
std::string Dobrada(std::string_view chave) {
    std::string s(chave);
    for (char& c : s)
        c = quivelar::Maiuscula(c);
    return s;
}

void BM_UnorderedMap_Insere(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    double residente_por_chave = 0;
    for (auto _ : state) {
        const double antes = Residente();
        std::unordered_map<std::string, std::int32_t> mapa;
        mapa.reserve(kChaves);
        for (std::size_t i = 0; i < kChaves; ++i)
            mapa.try_emplace(Dobrada(chaves[i]), static_cast<std::int32_t>(i + 1));
        benchmark::DoNotOptimize(mapa.size());
        residente_por_chave = std::max(residente_por_chave, (Residente() - antes) / kChaves);
        state.PauseTiming();
        std::unordered_map<std::string, std::int32_t>().swap(mapa);
        state.ResumeTiming();
    }
    PorOperacao(state);
    state.counters["residente_por_chave"] = residente_por_chave;
}
BENCHMARK(BM_UnorderedMap_Insere)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_UnorderedMap_Busca(benchmark::State& state) {
    const Chaves& chaves = TodasAsChaves();
    std::unordered_map<std::string, std::int32_t> mapa;
    mapa.reserve(kChaves);
    for (std::size_t i = 0; i < kChaves; ++i)
        mapa.try_emplace(Dobrada(chaves[i]), static_cast<std::int32_t>(i + 1));
    for (auto _ : state) {
        std::int64_t soma = 0;
        for (const std::uint32_t i : chaves.OrdemBusca()) {
            const auto achada = mapa.find(Dobrada(chaves[i]));
            soma += achada == mapa.end() ? 0 : achada->second;
        }
        benchmark::DoNotOptimize(soma);
    }
    PorOperacao(state);
}
BENCHMARK(BM_UnorderedMap_Busca)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
