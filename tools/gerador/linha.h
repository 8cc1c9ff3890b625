// One 126-column record being composed: blank at the start, fields put at their 1-based columns.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quivelar::gerador {

inline constexpr int kColunas = 126;

// The kinds of record, type 60 by its sub-type.
enum class Tipo : std::uint8_t {
    R10,
    R11,
    R50,
    R51,
    R53,
    R54,
    R55,
    R56,
    R60M,
    R60A,
    R60R,
    R61,
    R70,
    R71,
    R74,
    R75,
    R76,
    R77,
    R85,
    R86,
    R88,
    R90,
    QUANTIDADE
};

class Linha {
public:
    explicit Linha(std::string_view tipo) {
        c_.fill(' ');
        Texto(1, 2, tipo);
    }

    // `valor` left-aligned in `largura` columns from `coluna`, cut or blank-padded.
    Linha& Texto(int coluna, int largura, std::string_view valor) {
        char* destino = c_.data() + coluna - 1;
        const std::size_t n = valor.size() < static_cast<std::size_t>(largura) ? valor.size() : largura;
        std::memcpy(destino, valor.data(), n);
        std::memset(destino + n, ' ', static_cast<std::size_t>(largura) - n);
        return *this;
    }

    Linha& Caracter(int coluna, char c) {
        c_[static_cast<std::size_t>(coluna - 1)] = c;
        return *this;
    }

    // `valor` right-aligned with leading zeros in `largura` columns; only its last `largura` digits are kept.
    Linha& Numero(int coluna, int largura, std::uint64_t valor) {
        for (int i = coluna - 1 + largura - 1; i >= coluna - 1; --i) {
            c_[static_cast<std::size_t>(i)] = static_cast<char>('0' + valor % 10);
            valor /= 10;
        }
        return *this;
    }

    [[nodiscard]] std::string_view Campo(int coluna, int largura) const {
        return {c_.data() + coluna - 1, static_cast<std::size_t>(largura)};
    }
    [[nodiscard]] std::string_view Vista() const { return {c_.data(), c_.size()}; }

private:
    std::array<char, kColunas> c_;
};

} // namespace quivelar::gerador
