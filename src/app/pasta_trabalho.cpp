#include "app/pasta_trabalho.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/erro.h"

namespace quivelar {

namespace {

constexpr const char* kNomeTrava = "quivelar.lock";

// The descriptor of the lock file of `programa`, locked for this process; -1 when the lock is held by
// another or cannot be taken. Closing the descriptor releases the lock.
int TomaTrava(const std::filesystem::path& programa) {
    const int fd = ::open((programa / kNomeTrava).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

// A new folder of mode 0700 under the system's temporary folder.
std::filesystem::path CriaPastaPrivada() {
    std::error_code erro;
    const auto sistema = std::filesystem::temp_directory_path(erro);
    if (erro) throw ErroSistema(erro.value(), "Erro ao criar a pasta de trabalho: " + erro.message());
    std::string modelo = (sistema / "quivelar-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) throw ErroSistema::DeErrno("Erro ao criar", modelo);
    return modelo;
}

} // namespace

PastaTrabalho::PastaTrabalho(const std::filesystem::path& programa) {
    std::error_code ignorado;
    std::filesystem::create_directories(programa, ignorado);
    trava_ = TomaTrava(programa);
    if (Privada()) {
        caminho_ = CriaPastaPrivada();
        return;
    }
    caminho_ = programa / "Temp";
    std::filesystem::remove_all(caminho_, ignorado);
    std::filesystem::create_directory(caminho_, ignorado);
}

PastaTrabalho::~PastaTrabalho() {
    if (Privada()) {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
        return;
    }
    ::close(trava_);
}

} // namespace quivelar
