#include "validation/fields/cnpj.h"

#include <cstdint>
#include <cstring>

#include "validation/fields/digitos.h"
#include "validation/fields/primitivas.h"

namespace quivelar {

namespace {

// A number of fourteen digits as digit values, one per byte: positions 1 to 8, then 9 to 14 (and two zeros).
struct Digitos14 {
    std::uint64_t inicio, fim;
};

Digitos14 LeDigitos14(std::string_view numero) {
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    std::uint64_t inicio, fim;
    std::memcpy(&inicio, numero.data(), sizeof inicio);
    std::memcpy(&fim, numero.data() + 6, sizeof fim); // positions 7 to 14: 7 and 8 are shifted out
    return {inicio - kZeros, (fim >> 16) - (kZeros >> 16)};
}

// Weights packed for SomaPonderada14: each word of digits splits into its even and odd positions, one per
// 16-bit lane, and a position's weight sits in the mirrored lane, so that one multiplication adds four
// products in the top lane (at most 4 x 81 in any lane: none carries into the next).
struct PesosEmpacotados {
    std::uint64_t pares[2] = {}, impares[2] = {};
};

consteval PesosEmpacotados Empacota(std::string_view pesos) {
    PesosEmpacotados p;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const std::size_t j = i % 8;
        const std::uint64_t peso = static_cast<std::uint64_t>(pesos[i] - '0') << (16 * (3 - j / 2));
        (j % 2 == 0 ? p.pares : p.impares)[i / 8] |= peso;
    }
    return p;
}

int SomaPonderada14(const Digitos14& d, const PesosEmpacotados& p) {
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFULL;
    const auto soma = ((d.inicio & kLanes) * p.pares[0] >> 48) +
                      (((d.inicio >> 8) & kLanes) * p.impares[0] >> 48) +
                      ((d.fim & kLanes) * p.pares[1] >> 48) + (((d.fim >> 8) & kLanes) * p.impares[1] >> 48);
    return static_cast<int>(soma);
}

// The CNPJ check of a number of fourteen digits, without a look at each digit.
bool CNPJValido(std::string_view numero) {
    static constexpr PesosEmpacotados kPrimeiro = Empacota("543298765432");
    static constexpr PesosEmpacotados kSegundo = Empacota("6543298765432");
    const Digitos14 d = LeDigitos14(numero);
    return static_cast<int>((d.fim >> 32) & 0xFF) == DigitoModulo11(SomaPonderada14(d, kPrimeiro)) &&
           static_cast<int>((d.fim >> 40) & 0xFF) == DigitoModulo11(SomaPonderada14(d, kSegundo));
}

// "000" followed by eleven times one digit from 1 to 9.
bool EhCPFRepetido(std::string_view numero) {
    if (numero.size() != 14 || numero.substr(0, 3) != "000") return false;
    const char digito = numero[3];
    return digito >= '1' && digito <= '9' && numero.find_first_not_of(digito, 3) == std::string_view::npos;
}

} // namespace

int ValidaCNPJ(const ContextoCampos& contexto, std::string_view campo, bool& cpf_repetido) {
    switch (ValidaNumero(campo)) {
    case 3:
        return 5;
    case 2:
        return 3;
    default: // digits only, not all zero
        break;
    }
    if (campo.size() == 14 && CNPJValido(campo)) return 1;
    const int resultado = VerificaCNPJCPF(contexto, campo, cpf_repetido);
    return resultado == 1 || resultado == 2 ? resultado : 4;
}

int VerificaCNPJCPF(const ContextoCampos& contexto, std::string_view numero, bool& cpf_repetido) {
    if (DigitoEm(numero, 13) == DigitoModulo11(SomaPonderada(numero, "543298765432")) &&
        DigitoEm(numero, 14) == DigitoModulo11(SomaPonderada(numero, "6543298765432")))
        return 1;
    if (numero.substr(0, 3) != "000") return 4;
    if (EhCPFRepetido(numero)) {
        cpf_repetido = true;
        if (contexto.data_inicial.substr(0, 6) > "200608") return 4;
    }
    // Positions 1-3 hold zeros: the weights 11 and 10 of the CPF's first digits are added apart, the weight
    // strings holding one digit per position.
    const int primeiro = SomaPonderada(numero, "111098765432") + 10 * DigitoEm(numero, 4);
    if (DigitoEm(numero, 13) != DigitoModulo11(primeiro)) return 4;
    const int segundo =
        SomaPonderada(numero, "1110098765432") + 11 * DigitoEm(numero, 4) + 10 * DigitoEm(numero, 5);
    return DigitoEm(numero, 14) == DigitoModulo11(segundo) ? 2 : 4;
}

} // namespace quivelar
