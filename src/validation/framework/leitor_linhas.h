// Streaming line reader of the magnetic file. A line ends at a carriage return, at a carriage return followed
// by a line feed (one end), or at the end of the file; a line feed alone does not end a line. Only a line's
// first 126 characters and its length are kept, so memory does not depend on the length of a line or of the
// file. The file is read a block at a time on the reader's own thread, so that the block is still in that
// core's cache when its lines are cut and, for the main pass, summed into the file's checksum.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/arquivo.h"
#include "validation/framework/registro.h"
#include "validation/framework/soma_controle.h"

namespace quivelar {

struct LinhaLida {
    std::string_view inicio;     // the first min(comprimento, 126) characters
    std::size_t comprimento = 0; // the whole length, without the line end
};

class LeitorLinhas {
public:
    static constexpr std::size_t kTamanhoBloco = std::size_t{256} << 10; // bytes read at a time

    LeitorLinhas() = default;
    LeitorLinhas(const LeitorLinhas&) = delete;
    LeitorLinhas& operator=(const LeitorLinhas&) = delete;

    // Opens `caminho` from its start (closing what was open); throws ErroSistema. With `soma`, the blocks
    // read are summed into the file's checksum (SomaArquivo).
    void Abre(const std::filesystem::path& caminho, bool soma = false);
    // Opens `caminho` to read only its bytes from `inicio` to `fim` (or to the end of the file), as if they
    // were all of it: `inicio` is the start of a line, `fim` the start of a line. Throws ErroSistema.
    void AbreTrecho(const std::filesystem::path& caminho, std::uint64_t inicio, std::uint64_t fim);
    void Fecha();

    // True when no further line remains. A file that ends right after a line end has no line after it.
    [[nodiscard]] bool Fim() { return pos_ >= fim_ && !Recarrega(); }

    // Reads the next line; the caller has made sure that Fim() is false. The view is valid until the next
    // call. Inline for the usual line, a record's width and its CR LF whole in the buffer.
    [[nodiscard]] LinhaLida Proxima() {
        const char* inicio = buffer_.get() + pos_;
        if (fim_ - pos_ > kColunasRegistro + 1 && inicio[kColunasRegistro] == '\r' &&
            inicio[kColunasRegistro + 1] == '\n' && SemRetorno(inicio)) {
            pos_ += kColunasRegistro + 2;
            return {{inicio, kColunasRegistro}, kColunasRegistro};
        }
        return ProximaIncomum();
    }

    // Where in the file the next line starts (past the last line: where the stretch read ends).
    [[nodiscard]] std::uint64_t Posicao() const { return antes_ + pos_; }

    // The checksum of the whole file opened with `soma`: the part not read yet is read for it, and no line
    // remains. Throws ErroSistema.
    [[nodiscard]] double SomaArquivo();

private:
    bool Recarrega();
    LinhaLida ProximaIncomum();

    // True when none of a record's width of characters at `p` is a carriage return: eight 16-byte
    // comparisons, the last one overlapping the one before.
    static bool SemRetorno(const char* p) {
        using Bloco = char __attribute__((vector_size(16)));
        static_assert(kColunasRegistro >= sizeof(Bloco));
        Bloco retornos{};
        for (std::size_t i = 0; i < kColunasRegistro; i += sizeof(Bloco)) {
            Bloco bloco;
            std::memcpy(&bloco, p + std::min(i, kColunasRegistro - sizeof(Bloco)), sizeof bloco);
            retornos |= bloco == '\r';
        }
        std::uint64_t metades[2];
        std::memcpy(metades, &retornos, sizeof metades);
        return (metades[0] | metades[1]) == 0;
    }

    ArquivoEntrada arquivo_;
    std::unique_ptr<char[]> buffer_; // the block being read
    std::size_t pos_ = 0;
    std::size_t fim_ = 0;
    std::uint64_t restante_ = 0; // the bytes of the stretch opened not read into the buffer yet
    std::uint64_t antes_ = 0;    // where in the file the buffer starts
    std::array<char, kColunasRegistro> inicio_{};
    bool somando_ = false;
    AcumuladorSoma soma_;
};

} // namespace quivelar
