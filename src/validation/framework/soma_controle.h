// The checksum of a file: the sum of its whole 128-byte blocks read as 32 signed 32-bit little-endian
// integers each, added one by one in file order to a double; the bytes of a final partial block do not count.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <thread>

namespace quivelar {

// Takes a file's bytes part by part, in order, whatever the parts' sizes.
class AcumuladorSoma {
public:
    void Acrescenta(const char* dados, std::size_t tamanho);
    [[nodiscard]] double Soma() const { return soma_; }

private:
    static constexpr std::size_t kBloco = 128;
    double soma_ = 0;
    std::array<char, kBloco> resto_{}; // the start of a block that the next part completes
    std::size_t tamanho_resto_ = 0;
};

// The checksum of a file, read on a thread of its own while the caller reads the file for other ends: the
// validation reads it on one core, the checksum on the other.
class SomaParalela {
public:
    SomaParalela() = default;
    SomaParalela(const SomaParalela&) = delete;
    SomaParalela& operator=(const SomaParalela&) = delete;
    ~SomaParalela() { Para(); }

    // Starts summing `caminho`, stopping a sum under way.
    void Inicia(const std::filesystem::path& caminho);
    // Waits for the sum; throws what stopped it (ErroSistema).
    [[nodiscard]] double Soma();
    // Stops the sum under way, if any.
    void Para();

private:
    std::thread fio_;
    std::atomic<bool> parar_{false};
    double soma_ = 0;
    std::exception_ptr erro_;
};

} // namespace quivelar
