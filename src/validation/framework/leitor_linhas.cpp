#include "validation/framework/leitor_linhas.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/erro.h"

namespace quivelar {

namespace {
constexpr std::size_t kTamanhoBuffer = 1 << 20;
constexpr std::size_t kLargura = kColunasRegistro;
}

LeitorLinhas::LeitorLinhas() : buffer_(new char[kTamanhoBuffer]) {}

LeitorLinhas::~LeitorLinhas() { Fecha(); }

void LeitorLinhas::Abre(const std::filesystem::path& caminho) {
    Fecha();
    caminho_ = caminho.string();
    fd_ = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw ErroSistema::DeErrno("Erro ao abrir", caminho_);
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    pos_ = fim_ = 0;
}

void LeitorLinhas::Fecha() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pos_ = fim_ = 0;
}

bool LeitorLinhas::Recarrega() {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.get(), kTamanhoBuffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ErroSistema::DeErrno("Erro ao ler", caminho_);
        }
        pos_ = 0;
        fim_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

bool LeitorLinhas::Fim() { return pos_ >= fim_ && (fd_ < 0 || !Recarrega()); }

LinhaLida LeitorLinhas::Proxima() {
    // Usual case: the whole line and its carriage return are in the buffer; the view points into it.
    if (pos_ < fim_) {
        const char* inicio = buffer_.get() + pos_;
        const std::size_t disponivel = fim_ - pos_;
        if (const auto* cr = static_cast<const char*>(std::memchr(inicio, '\r', disponivel))) {
            const auto comprimento = static_cast<std::size_t>(cr - inicio);
            const std::string_view linha(inicio, std::min(comprimento, kLargura));
            pos_ += comprimento + 1;
            if (pos_ < fim_) {
                if (buffer_[pos_] == '\n') ++pos_;
                return {linha, comprimento};
            }
            // The carriage return ends the buffer: keep the line before a line feed is looked for.
            std::memcpy(inicio_.data(), linha.data(), linha.size());
            if (Recarrega() && buffer_[pos_] == '\n') ++pos_;
            return {{inicio_.data(), linha.size()}, comprimento};
        }
    }
    // The line runs past the buffer: keep its start aside while the buffer is refilled.
    std::size_t comprimento = 0;
    for (;;) {
        if (pos_ >= fim_ && !Recarrega()) break; // end of file ends the line
        const char* inicio = buffer_.get() + pos_;
        const std::size_t disponivel = fim_ - pos_;
        const auto* cr = static_cast<const char*>(std::memchr(inicio, '\r', disponivel));
        const std::size_t trecho = cr ? static_cast<std::size_t>(cr - inicio) : disponivel;
        if (comprimento < kLargura) std::memcpy(inicio_.data() + comprimento, inicio, std::min(trecho, kLargura - comprimento));
        comprimento += trecho;
        pos_ += trecho;
        if (cr) {
            ++pos_; // the carriage return
            if (pos_ >= fim_) Recarrega();
            if (pos_ < fim_ && buffer_[pos_] == '\n') ++pos_;
            break;
        }
    }
    return {{inicio_.data(), std::min(comprimento, kLargura)}, comprimento};
}

} // namespace quivelar
