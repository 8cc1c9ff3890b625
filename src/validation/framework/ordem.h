// The order key of a record: the record type followed by the fields that must ascend within that type (a
// date, a product code...), 38 characters blank-padded. Keys compare as text without regard to letter case;
// equal keys are in order.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/copia_curta.h"
#include "base/cp1252.h"
#include "validation/framework/geracao.h"
#include "validation/framework/registro.h"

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

    // Appends a piece; what goes beyond 38 characters is cut.
    ChaveOrdem& Acrescenta(std::string_view parte) {
        const std::size_t n = std::min(parte.size(), kTamanho - tamanho_);
        CopiaCurta(texto_.data() + tamanho_, parte.data(), n);
        tamanho_ += n;
        return *this;
    }

    [[nodiscard]] std::string_view Texto() const { return {texto_.data(), texto_.size()}; }

    // Text order without regard to letter case. Identical bytes compare equal whatever their case, so only
    // the bytes that differ are folded.
    friend std::weak_ordering operator<=>(const ChaveOrdem& a, const ChaveOrdem& b) {
        const char* x = a.texto_.data();
        const char* y = b.texto_.data();
        if (std::memcmp(x, y, kTamanho) == 0) return std::weak_ordering::equivalent;
        for (std::size_t i = 0; i < kTamanho; ++i) {
            if (x[i] == y[i]) continue;
            const auto p = static_cast<unsigned char>(Maiuscula(x[i]));
            const auto q = static_cast<unsigned char>(Maiuscula(y[i]));
            if (p != q) return p < q ? std::weak_ordering::less : std::weak_ordering::greater;
        }
        return std::weak_ordering::equivalent;
    }
    // A word at a time (the last one overlaps the one before); only words that differ are folded.
    friend bool operator==(const ChaveOrdem& a, const ChaveOrdem& b) {
        for (std::size_t i = 0; i < kTamanho; i += 8) {
            const std::size_t p = std::min(i, kTamanho - 8);
            std::uint64_t x, y;
            std::memcpy(&x, a.texto_.data() + p, sizeof x);
            std::memcpy(&y, b.texto_.data() + p, sizeof y);
            if (x != y && MaiusculasPalavra(x) != MaiusculasPalavra(y)) return false;
        }
        return true;
    }

private:
    std::array<char, kTamanho> texto_;
    std::size_t tamanho_ = 0;
};

// The order key of a line of record type `tipo` (blank for a type without one), which reads the line alone.
[[nodiscard]] ChaveOrdem ChaveOrdemDaLinha(Geracao geracao, const Registro& r, int tipo);

} // namespace quivelar
