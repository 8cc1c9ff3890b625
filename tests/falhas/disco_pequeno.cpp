/*
 * Gives a test a tmpfs of a fixed size, mounted in a mount namespace that the test process takes
 * for itself, which needs root. The constructor records in motivo_ why the mount failed, and the
 * destructor unmounts only when motivo_ is empty. Enche and ProtegeGravacao act on the folder as
 * it is, so callers check Motivo() first, as the tests do by skipping.
 */
#include "falhas/disco_pequeno.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace quivelar::teste {

DiscoPequeno::DiscoPequeno(std::filesystem::path pasta, std::size_t tamanho) : pasta_(std::move(pasta)) {
    std::filesystem::create_directories(pasta_);
    if (::geteuid() != 0) {
        motivo_ = "mounting a tmpfs needs root";
        return;
    }
    // The mount propagates nowhere: the namespace is the test process's own, and its mounts are private.
    const std::string opcoes = "size=" + std::to_string(tamanho);
    // The private remount must come after unshare and before the tmpfs mount. errno is that of
    // whichever call failed.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", pasta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.c_str()) != 0)
        motivo_ = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
}

DiscoPequeno::~DiscoPequeno() {
    if (motivo_.empty()) ::umount2(pasta_.c_str(), MNT_DETACH);
}

void DiscoPequeno::Enche(std::size_t folga) const {
    const auto caminho = pasta_ / "enchimento";
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + caminho.string());
    const std::string bloco(4096, 'x');
    off_t gravados = 0;
    for (ssize_t n; (n = ::write(fd, bloco.data(), bloco.size())) > 0;)
        gravados += n;
    // Truncating frees folga bytes from what fit. If 200704 bytes were written and folga is 8192,
    // the file keeps 192512 bytes; a folga above the total leaves it empty. A write that stopped
    // for any cause other than ENOSPC makes the call throw.
    const bool ok = errno == ENOSPC && ::ftruncate(fd, std::max<off_t>(0, gravados - off_t(folga))) == 0;
    ::close(fd);
    if (!ok) throw std::runtime_error("cannot fill " + pasta_.string());
}

void DiscoPequeno::ProtegeGravacao() const {
    if (::mount(nullptr, pasta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw std::runtime_error("cannot make " + pasta_.string() + " read-only: " + std::strerror(errno));
}

} // namespace quivelar::teste
