// Upload of a 100 MB media to a private sshd on 127.0.0.1: the program's SFTP connection against OpenSSH's
// own `sftp` client putting the same file to the same server. Run by bench/medir_envio.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "support/pasta_temporaria.h"
#include "support/servidor_sshd.h"
#include "transmission/cliente_libssh.h"

namespace quivelar {
namespace {

constexpr std::size_t kTamanho = 100 * 1024 * 1024;

// A server, and a media of 100 MB beside it (bytes that do not compress, as a media's archive).
struct Cenario {
    teste::ServidorSshd servidor;
    teste::PastaTemporaria local;
    std::filesystem::path midia;

    explicit Cenario(benchmark::State& state) {
        if (!servidor.Motivo().empty()) {
            state.SkipWithError(("no test SSH server: " + servidor.Motivo()).c_str());
            return;
        }
        std::string bytes(kTamanho, '\0');
        std::uint64_t x = 0x9E3779B97F4A7C15ULL;
        for (char& c : bytes) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            c = static_cast<char>(x);
        }
        midia = local.Grava("TV_9477_37800_0701_quivelar_N52_OK.amd", bytes);
    }
};

void EnvioQuivelar(benchmark::State& state) {
    Cenario cenario(state);
    if (!cenario.servidor.Motivo().empty()) return;
    ClienteLibssh cliente;
    cliente.Conecta(cenario.servidor.Parametros());
    for (auto _ : state)
        cliente.Envia(cenario.midia, cenario.midia.filename().string(), {});
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTamanho));
}

void EnvioSftpOpenSsh(benchmark::State& state) {
    Cenario cenario(state);
    if (!cenario.servidor.Motivo().empty()) return;
    const ParametrosConexao p = cenario.servidor.Parametros();
    const auto lote = cenario.local.Grava("lote", "put " + cenario.midia.string() + " .\n");
    const std::string comando = "sftp -q -b '" + lote.string() +
                                "' -o 'UserKnownHostsFile=" + p.servidores_conhecidos.string() + "' -i '" +
                                p.chave.string() + "' -P " + std::to_string(p.porta) + " '" + p.usuario +
                                "@127.0.0.1' >/dev/null";
    for (auto _ : state)
        if (std::system(comando.c_str()) != 0) state.SkipWithError("sftp failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTamanho));
}

BENCHMARK(EnvioQuivelar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(EnvioSftpOpenSsh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace quivelar
