// A region of memory taken from the system by pages, zero-filled, that grows in place or moves without
// copying its content. Regions of 2 MiB or more ask for huge pages, which spares the random accesses of a
// large key index most of their address-translation misses. Pages are only backed once touched.
#pragma once

#include <cstddef>

namespace quivelar {

class RegiaoMemoria {
public:
    RegiaoMemoria() = default;
    // At least `bytes` zero bytes; throws std::bad_alloc when the system has no memory to give. With
    // `ja_apoiada`, every page is backed at once: a region that will be touched all over in random order
    // (a slot table) then takes no fault per page, and no second fault where a page is written after it was
    // first read.
    explicit RegiaoMemoria(std::size_t bytes, bool ja_apoiada = false);
    RegiaoMemoria(RegiaoMemoria&& outra) noexcept;
    RegiaoMemoria& operator=(RegiaoMemoria&& outra) noexcept;
    RegiaoMemoria(const RegiaoMemoria&) = delete;
    RegiaoMemoria& operator=(const RegiaoMemoria&) = delete;
    ~RegiaoMemoria();

    // Grows to at least `bytes`, keeping the content; the new bytes are zero. The region may move.
    void Cresce(std::size_t bytes);

    [[nodiscard]] unsigned char* Dados() const { return dados_; }
    [[nodiscard]] std::size_t Bytes() const { return bytes_; }

private:
    unsigned char* dados_ = nullptr;
    std::size_t bytes_ = 0;
};

} // namespace quivelar
