/*
 * Reads a path's device, inode, length and modification time with stat, which follows symbolic
 * links.
 */
#include "base/identidade_arquivo.h"

#include <sys/stat.h>

#include "base/erro.h"

namespace quivelar {

IdentidadeArquivo IdentidadeDe(const std::filesystem::path& caminho) {
    struct stat info {};
    if (::stat(caminho.c_str(), &info) != 0)
        throw ErroSistema::DeErrno("Erro ao consultar", caminho.string());
    // The modification time folds seconds and nanoseconds into one count, so two writes within the
    // same second still compare unequal.
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace quivelar
