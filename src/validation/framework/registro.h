// A record of the magnetic file: one line of 126 columns, columns counted from 1, the record type in
// columns 1-2.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace quivelar {

inline constexpr int kColunasRegistro = 126;

// The two digits of a record type as a number; -1 for any other type.
[[nodiscard]] constexpr int CodigoDoTipo(std::string_view tipo) {
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return tipo.size() == 2 && digito(tipo[0]) && digito(tipo[1]) ? (tipo[0] - '0') * 10 + (tipo[1] - '0')
                                                                  : -1;
}

class Registro {
public:
    Registro() { EmBranco(); }

    // The first 126 characters of `linha`, blank-padded on the right.
    void Preenche(std::string_view linha) {
        // Usual case: a whole record, copied with a size the compiler knows.
        if (linha.size() >= kColunasRegistro) {
            std::memcpy(colunas_.data(), linha.data(), kColunasRegistro);
            return;
        }
        const std::size_t n = linha.size();
        std::copy_n(linha.data(), n, colunas_.data());
        std::fill(colunas_.begin() + static_cast<std::ptrdiff_t>(n), colunas_.end(), ' ');
    }
    // Only the first `largura` columns of `linha`; the rest stays blank (the type-88 buffer keeps 85).
    void PreenchePrefixo(std::string_view linha, int largura) {
        EmBranco();
        std::copy_n(linha.data(), std::min<std::size_t>(linha.size(), static_cast<std::size_t>(largura)),
                    colunas_.data());
    }
    void EmBranco() { colunas_.fill(' '); }

    // The field that starts at column `coluna` (1-based) and is `largura` columns wide.
    [[nodiscard]] std::string_view Campo(int coluna, int largura) const {
        return {colunas_.data() + coluna - 1, static_cast<std::size_t>(largura)};
    }
    [[nodiscard]] char Coluna(int coluna) const { return colunas_[static_cast<std::size_t>(coluna - 1)]; }
    [[nodiscard]] std::string_view Texto() const { return {colunas_.data(), colunas_.size()}; }
    [[nodiscard]] std::string_view Tipo() const { return Campo(1, 2); }

private:
    std::array<char, kColunasRegistro> colunas_;
};

// A record of blanks.
[[nodiscard]] inline const Registro& RegistroEmBranco() {
    static const Registro branco;
    return branco;
}

} // namespace quivelar
