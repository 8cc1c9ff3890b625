// The checksum of a file: the sum of its whole 128-byte blocks read as 32 signed 32-bit little-endian
// integers each, added one by one in file order to a double; the bytes of a final partial block do not count.
#pragma once

#include <array>
#include <cstddef>

namespace quivelar {

// Takes a file's bytes part by part, in order, whatever the parts' sizes.
class AcumuladorSoma {
public:
    AcumuladorSoma() = default;
    // Starts from `soma`, as if the parts before had summed to it.
    explicit AcumuladorSoma(double soma) : soma_(soma) {}

    void Acrescenta(const char* dados, std::size_t tamanho);
    [[nodiscard]] double Soma() const { return soma_; }

private:
    static constexpr std::size_t kBloco = 128;
    double soma_ = 0;
    std::array<char, kBloco> resto_{}; // the start of a block that the next part completes
    std::size_t tamanho_resto_ = 0;
};

} // namespace quivelar
