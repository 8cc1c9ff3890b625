/*
 * Starts quivelar as a child and polls a Momento every 50 microseconds until the Momento holds or
 * the child ends. When it holds, the child gets SIGKILL and is reaped. A Momento is built from
 * file sizes: a named file, or a temporary file of a destination that was absent when the Momento
 * was built. So a Momento must be made before the run it watches.
 */
#include "falhas/interrupcao.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "cli/executa.h"
#include "support/temporarios.h"

namespace quivelar::teste {

namespace {

// A missing file sets the error code instead of throwing and counts as not yet. With bytes 0 the
// file only has to exist.
bool Tem(const std::filesystem::path& arquivo, std::uintmax_t bytes) {
    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(arquivo, erro);
    return !erro && tamanho >= bytes;
}

} // namespace

bool InterrompeQuivelar(const std::vector<std::string>& argumentos,
                        const std::filesystem::path& pasta_programa, const Momento& chegou) {
    const pid_t pid = IniciaQuivelar(argumentos, pasta_programa, pasta_programa).pid;
    int status = 0;
    // WNOHANG returns 0 while the child runs. Once it has exited, the child is reaped here and the
    // run counts as not killed.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (chegou()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // A child that exited between the poll and the kill shows a normal exit, so the result
            // is false.
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

Momento QuandoArquivoTem(std::filesystem::path arquivo, std::uintmax_t bytes) {
    return [arquivo = std::move(arquivo), bytes] { return Tem(arquivo, bytes); };
}

Momento QuandoTemporarioTem(const std::filesystem::path& destino, std::uintmax_t bytes) {
    // antigos is the list taken when the Momento is built; only files added after it can make the
    // Momento hold.
    return [destino, bytes, antigos = Temporarios(destino)] {
        for (const auto& temporario : Temporarios(destino))
            if (std::find(antigos.begin(), antigos.end(), temporario) == antigos.end() &&
                Tem(temporario, bytes))
                return true;
        return false;
    };
}

} // namespace quivelar::teste
