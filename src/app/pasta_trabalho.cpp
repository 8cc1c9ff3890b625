#include "app/pasta_trabalho.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp1252.h"
#include "base/erro.h"

namespace quivelar {

namespace {

constexpr const char* kNomeTrava = "quivelar.lock";

// The descriptor of the lock file of `programa`, locked for this process; -1 when the lock is held by
// another or cannot be taken, and then in `erro` the errno of why it could not be taken (0 when another
// holds it). Closing the descriptor releases the lock.
int TomaTrava(const std::filesystem::path& programa, int& erro) {
    erro = 0;
    const int fd = ::open((programa / kNomeTrava).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        erro = errno;
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (errno != EWOULDBLOCK) erro = errno;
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
    std::error_code criacao;
    std::filesystem::create_directories(programa, criacao);
    trava_ = TomaTrava(programa, erro_trava_);
    if (criacao && erro_trava_ != 0) erro_trava_ = criacao.value(); // why the folder itself is missing
    if (Privada()) {
        caminho_ = CriaPastaPrivada();
        return;
    }
    caminho_ = programa / "Temp";
    std::error_code ignorado;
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

void AvisaPastaSemGravacao(Interacao& interacao, const std::filesystem::path& programa,
                           const PastaTrabalho& trabalho) {
    Avisa(interacao,
          {std::string("   PASTA DO PROGRAMA SEM GRAVAÇÃO"_cp), "",
           std::string("- Não foi possível gravar na pasta do programa "_cp) +
               Utf8ParaCp1252(programa.string()) + ": " + std::strerror(trabalho.ErroTrava()) + ".",
           std::string("- Os arquivos de trabalho ficam em "_cp) +
               Utf8ParaCp1252(trabalho.Caminho().string()) +
               std::string("; configurações, relatórios e mídias gravados nela falharão."_cp)});
}

} // namespace quivelar
