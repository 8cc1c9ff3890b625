// Check-digit arithmetic shared by the CNPJ/CPF and the state-registration checks. A number is a text of
// digits read position by position from position 1; a character that is not a digit, and a position past the
// end of the text, read as 0. Weights are texts of one-digit weights, applied from position 1; positions past
// the end of the weight text are not weighed, and a weight 0 leaves a position out.
#pragma once

#include <cstddef>
#include <string_view>

namespace quivelar {

// The value of the digit at 1-based position `posicao`; 0 for a non-digit or a position past the end.
constexpr int DigitoEm(std::string_view numero, int posicao) {
    if (posicao < 1 || static_cast<std::size_t>(posicao) > numero.size()) return 0;
    const char c = numero[static_cast<std::size_t>(posicao - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The sum of each position's digit times its weight.
constexpr int SomaPonderada(std::string_view numero, std::string_view pesos) {
    const auto parcela = [&](std::size_t i) {
        const unsigned digito = static_cast<unsigned char>(numero[i]) - unsigned{'0'};
        return static_cast<int>(digito <= 9 ? digito : 0) * (pesos[i] - '0');
    };
    int soma = 0;
    if (numero.size() >= pesos.size()) {
        // Usual case, bounded by the weights alone: with the weights a literal, the loop unrolls into
        // multiplications by constants.
        for (std::size_t i = 0; i < pesos.size(); ++i)
            soma += parcela(i);
        return soma;
    }
    for (std::size_t i = 0; i < numero.size(); ++i)
        soma += parcela(i);
    return soma;
}

// As `SomaPonderada`, but a product above 9 adds the sum of its two digits (14 adds 1 + 4).
constexpr int SomaDigitosPonderada(std::string_view numero, std::string_view pesos) {
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const int produto = DigitoEm(numero, static_cast<int>(i) + 1) * (pesos[i] - '0');
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
    }
    return soma;
}

// r = 11 - (x mod 11); 0 when r is 10 or 11.
constexpr int DigitoModulo11(int soma) {
    const int r = 11 - soma % 11;
    return r >= 10 ? 0 : r;
}

// r = 10 - (x mod 10); 0 when r is 10.
constexpr int DigitoModulo10(int soma) {
    const int r = 10 - soma % 10;
    return r == 10 ? 0 : r;
}

// r = 11 - (x mod 11); 0 when r is 10, 1 when r is 11.
constexpr int DigitoModulo11Menos10(int soma) {
    const int r = 11 - soma % 11;
    return r == 10 ? 0 : r == 11 ? 1 : r;
}

// r = 11 - (x mod 11); 1 when r is 10, 0 when r is 11.
constexpr int DigitoModulo11Complemento(int soma) {
    const int r = 11 - soma % 11;
    return r == 10 ? 1 : r == 11 ? 0 : r;
}

// r = x mod 11; 0 when r is 10.
constexpr int DigitoResto11(int soma) {
    const int r = soma % 11;
    return r == 10 ? 0 : r;
}

} // namespace quivelar
