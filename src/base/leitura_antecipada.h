// Reads a file ahead of its reader, on a thread of its own: while the reader works on one block, the next
// ones are already being copied from the system, and whatever must see every byte (the checksum) sees it
// there too. The reader gets the blocks in file order; a block stays valid until the reader asks for the
// next.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "base/arquivo.h"

namespace quivelar {

class LeituraAntecipada {
public:
    // Given each block as it is read, in file order, on the reading thread.
    using Observador = std::function<void(std::string_view bloco)>;

    explicit LeituraAntecipada(std::size_t tamanho_bloco = std::size_t{1} << 20);
    LeituraAntecipada(const LeituraAntecipada&) = delete;
    LeituraAntecipada& operator=(const LeituraAntecipada&) = delete;
    ~LeituraAntecipada() { Fecha(); }

    // Opens `caminho` (closing what was open) and starts reading it; throws ErroSistema when it cannot be
    // opened.
    void Abre(const std::filesystem::path& caminho, Observador observador = {});
    // Stops the reading and closes the file. Blocks the reading thread had read and the reader had not taken
    // are dropped.
    void Fecha();
    [[nodiscard]] bool Aberto() const { return leitor_.joinable(); }

    // The next block of the file; empty at its end. Throws the ErroSistema that stopped the reading.
    [[nodiscard]] std::string_view Proximo();

private:
    void Le(Observador observador);

    static constexpr std::size_t kBlocos = 4;
    const std::size_t tamanho_bloco_;
    std::unique_ptr<char[]> memoria_; // kBlocos blocks, used in turn
    std::vector<std::size_t> tamanhos_;
    ArquivoEntrada entrada_;
    std::thread leitor_;

    std::mutex mutex_;
    std::condition_variable mudou_;
    // Under mutex_: the blocks read and taken so far (block n lives in slot n % kBlocos; the reader holds the
    // last one taken), whether the end was reached, what stopped the reading, and the order to stop.
    std::size_t lidos_ = 0;
    std::size_t entregues_ = 0;
    bool fim_ = false;
    std::exception_ptr erro_;
    bool parar_ = false;
};

} // namespace quivelar
