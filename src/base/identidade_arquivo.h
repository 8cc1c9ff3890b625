// Which file a path names at a given moment: its device and inode, its length and the time it was last
// written. A file removed and created again under the same name, or written since, is no longer the same.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quivelar {

struct IdentidadeArquivo {
    std::uint64_t dispositivo = 0;
    std::uint64_t no = 0;
    std::uint64_t tamanho = 0;
    std::int64_t modificacao_ns = 0; // since the epoch

    friend bool operator==(const IdentidadeArquivo&, const IdentidadeArquivo&) = default;
};

// The identity of the file at `caminho` now; throws ErroSistema.
[[nodiscard]] IdentidadeArquivo IdentidadeDe(const std::filesystem::path& caminho);

} // namespace quivelar
