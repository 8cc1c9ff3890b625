#include "validation/framework/leitor_linhas.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quivelar {

namespace {
constexpr std::size_t kLargura = kColunasRegistro;
} // namespace

void LeitorLinhas::Abre(const std::filesystem::path& caminho, bool soma) {
    AbreTrecho(caminho, 0, std::numeric_limits<std::uint64_t>::max());
    somando_ = soma;
}

void LeitorLinhas::AbreTrecho(const std::filesystem::path& caminho, std::uint64_t inicio, std::uint64_t fim) {
    pos_ = fim_ = 0;
    restante_ = fim - inicio;
    antes_ = inicio;
    somando_ = false;
    soma_ = AcumuladorSoma();
    arquivo_.Abre(caminho);
    if (inicio > 0) arquivo_.Posiciona(inicio);
    if (!buffer_) buffer_ = std::make_unique<char[]>(kTamanhoBloco);
}

void LeitorLinhas::Fecha() {
    arquivo_.Fecha();
    pos_ = fim_ = 0;
}

bool LeitorLinhas::Recarrega() {
    antes_ += fim_;
    pos_ = 0;
    fim_ = arquivo_.Aberto() && restante_ > 0
               ? arquivo_.Le(buffer_.get(),
                             static_cast<std::size_t>(std::min<std::uint64_t>(kTamanhoBloco, restante_)))
               : 0;
    restante_ -= fim_;
    if (somando_ && fim_ > 0) soma_.Acrescenta(buffer_.get(), fim_);
    return fim_ > 0;
}

double LeitorLinhas::SomaArquivo() {
    while (Recarrega()) {
    }
    return soma_.Soma();
}

LinhaLida LeitorLinhas::ProximaIncomum() {
    // The whole line and its carriage return are in the buffer: the view points into it.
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
        if (comprimento < kLargura)
            std::memcpy(inicio_.data() + comprimento, inicio, std::min(trecho, kLargura - comprimento));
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
