// A small disk for the tests of a full disk: a tmpfs of a chosen size mounted on a folder in a mount
// namespace of the test process's own, so that only the test and the programs it starts see it; unmounted at
// the end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace quivelar::teste {

class DiscoPequeno {
public:
    // Mounts a tmpfs of `tamanho` bytes on `pasta` (created when missing). Needs root; when the disk could
    // not be mounted, Motivo() says why.
    DiscoPequeno(std::filesystem::path pasta, std::size_t tamanho);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    [[nodiscard]] const std::string& Motivo() const { return motivo_; }
    [[nodiscard]] const std::filesystem::path& Caminho() const { return pasta_; }
    // Fills the disk with the file "enchimento" until about `folga` bytes are left free.
    void Enche(std::size_t folga) const;
    // Mounts the disk again for reading only.
    void ProtegeGravacao() const;

private:
    std::filesystem::path pasta_;
    std::string motivo_;
};

} // namespace quivelar::teste
