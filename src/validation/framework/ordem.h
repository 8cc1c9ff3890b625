// The order key of a record: the record type followed by the fields that must ascend within that type (a
// date, a product code...), 38 characters blank-padded. Keys compare as text without regard to letter case;
// equal keys are in order.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/cp1252.h"

namespace quivelar {

class ChaveOrdem {
  public:
    static constexpr std::size_t kTamanho = 38;

    ChaveOrdem() { texto_.fill(' '); }
    // A key made of `texto` alone ("10", "11" and "90" mark the places of the header and totals records).
    ChaveOrdem& operator=(std::string_view texto) {
        texto_.fill(' ');
        tamanho_ = 0;
        return Acrescenta(texto);
    }

    // Appends a piece; what goes beyond 38 characters is cut. The key keeps its letters in upper case, so
    // that keys compare byte by byte.
    ChaveOrdem& Acrescenta(std::string_view parte) {
        const std::size_t n = std::min(parte.size(), kTamanho - tamanho_);
        std::transform(parte.data(), parte.data() + n, texto_.data() + tamanho_, Maiuscula);
        tamanho_ += n;
        return *this;
    }

    // The key with its letters in upper case.
    [[nodiscard]] std::string_view Texto() const { return {texto_.data(), texto_.size()}; }

    friend std::weak_ordering operator<=>(const ChaveOrdem& a, const ChaveOrdem& b) {
        const int c = std::memcmp(a.texto_.data(), b.texto_.data(), kTamanho);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }
    friend bool operator==(const ChaveOrdem& a, const ChaveOrdem& b) {
        return std::memcmp(a.texto_.data(), b.texto_.data(), kTamanho) == 0;
    }

  private:
    std::array<char, kTamanho> texto_;
    std::size_t tamanho_ = 0;
};

} // namespace quivelar
