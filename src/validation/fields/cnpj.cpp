#include "validation/fields/cnpj.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "base/algarismos.h"
#include "validation/fields/digitos.h"
#include "validation/fields/primitivas.h"

namespace quivelar {

namespace {

// Positions 1 to 14 of a number, one byte each, position 1 in the low byte: 1 to 8 in `inicio`, 9 to 14 in
// `fim`, whose two high bytes are 0.
struct Posicoes14 {
    std::uint64_t inicio, fim;
};

// The characters of positions 1 to 14; a position past the end holds 0.
Posicoes14 LeCaracteres14(std::string_view numero) {
    std::array<char, 16> copia{};
    const char* p = numero.data();
    if (numero.size() < 14) {
        std::memcpy(copia.data(), numero.data(), numero.size());
        p = copia.data();
    }
    std::uint64_t inicio, fim;
    std::memcpy(&inicio, p, sizeof inicio);
    std::memcpy(&fim, p + 6, sizeof fim); // positions 7 to 14: 7 and 8 are shifted out
    return {inicio, fim >> 16};
}

// Whether all fourteen characters are digits.
bool SoAlgarismos14(const Posicoes14& c) {
    return algarismos::OitoAlgarismos(c.inicio) &&
           algarismos::OitoAlgarismos(c.fim | (algarismos::kZeros << 48));
}

// The values of fourteen digits.
Posicoes14 ValoresAlgarismos(const Posicoes14& c) {
    return {c.inicio - algarismos::kZeros, c.fim - (algarismos::kZeros >> 16)};
}

// The values of any fourteen characters, as DigitoEm reads them: a character that is not a digit is 0.
Posicoes14 ValoresDigitos(const Posicoes14& c) {
    const auto valores = [](std::uint64_t caracteres) {
        constexpr std::uint64_t kUns = 0x0101010101010101ULL;
        const std::uint64_t t = caracteres ^ algarismos::kZeros; // '0'-'9' become 0-9, nothing else does
        const std::uint64_t baixos = t & (0x0F * kUns);
        // A byte that is no digit has a high nibble of its own, or a low one above 9 (adding 6 carries it
        // into the high nibble, never into the next byte).
        const std::uint64_t fora = ((t | (baixos + 0x06 * kUns)) & (0xF0 * kUns)) >> 4;
        const std::uint64_t nao_digito = ((fora + 0x0F * kUns) >> 4) & kUns; // 1 in each such byte
        return baixos & ~(nao_digito * 0xFF);
    };
    return {valores(c.inicio), valores(c.fim)};
}

// Weights of positions 1 to 14, packed for SomaPonderada14: each word of values splits into its even and odd
// positions, one per 16-bit lane, and a position's weight sits in the mirrored lane, so that one
// multiplication adds four products in the top lane (at most 4 x 11 x 9 in any lane: none carries).
struct PesosEmpacotados {
    std::uint64_t pares[2] = {}, impares[2] = {};
};

consteval PesosEmpacotados Empacota(std::initializer_list<int> pesos) {
    PesosEmpacotados p;
    std::size_t i = 0;
    for (const int peso : pesos) {
        const std::size_t j = i % 8;
        (j % 2 == 0 ? p.pares : p.impares)[i / 8] |= static_cast<std::uint64_t>(peso) << (16 * (3 - j / 2));
        ++i;
    }
    return p;
}

int SomaPonderada14(const Posicoes14& v, const PesosEmpacotados& p) {
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFULL;
    const auto soma = ((v.inicio & kLanes) * p.pares[0] >> 48) +
                      (((v.inicio >> 8) & kLanes) * p.impares[0] >> 48) +
                      ((v.fim & kLanes) * p.pares[1] >> 48) + (((v.fim >> 8) & kLanes) * p.impares[1] >> 48);
    return static_cast<int>(soma);
}

// The CNPJ's check digits weigh positions 1 to 12 and 1 to 13. The CPF's weigh its own positions 4 to 12 and
// 4 to 13 (11 down to 2): positions 1 to 3 hold its leading zeros.
constexpr PesosEmpacotados kCNPJ13 = Empacota({5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
constexpr PesosEmpacotados kCNPJ14 = Empacota({6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
constexpr PesosEmpacotados kCPF13 = Empacota({0, 0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2});
constexpr PesosEmpacotados kCPF14 = Empacota({0, 0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2});

// "000" followed by eleven times one digit from 1 to 9.
bool EhCPFRepetido(std::string_view numero) {
    if (numero.size() != 14 || numero.substr(0, 3) != "000") return false;
    const char digito = numero[3];
    return digito >= '1' && digito <= '9' && numero.find_first_not_of(digito, 3) == std::string_view::npos;
}

// VerificaCNPJCPF of `numero`, whose positions 1 to 14 read as the values `v`.
int VerificaValores(const ContextoCampos& contexto, std::string_view numero, const Posicoes14& v,
                    bool& cpf_repetido) {
    const auto d13 = static_cast<int>((v.fim >> 32) & 0xFF);
    const auto d14 = static_cast<int>((v.fim >> 40) & 0xFF);
    if (d13 == DigitoModulo11(SomaPonderada14(v, kCNPJ13)) &&
        d14 == DigitoModulo11(SomaPonderada14(v, kCNPJ14)))
        return 1;
    if (numero.substr(0, 3) != "000") return 4;
    if (EhCPFRepetido(numero)) {
        cpf_repetido = true;
        if (contexto.data_inicial.substr(0, 6) > "200608") return 4;
    }
    if (d13 != DigitoModulo11(SomaPonderada14(v, kCPF13))) return 4;
    return d14 == DigitoModulo11(SomaPonderada14(v, kCPF14)) ? 2 : 4;
}

} // namespace

int ValidaCNPJ(const ContextoCampos& contexto, std::string_view campo, bool& cpf_repetido) {
    const auto codigo = [](int resultado) { return resultado == 1 || resultado == 2 ? resultado : 4; };
    if (campo.size() == 14) {
        // Usual case, fourteen digits: judged from the words read once.
        const Posicoes14 c = LeCaracteres14(campo);
        if (SoAlgarismos14(c)) {
            if (c.inicio == algarismos::kZeros && c.fim == algarismos::kZeros >> 16) return 3;
            return codigo(VerificaValores(contexto, campo, ValoresAlgarismos(c), cpf_repetido));
        }
    }
    switch (ValidaNumero(campo)) {
    case 3:
        return 5;
    case 2:
        return 3;
    default:
        return codigo(VerificaCNPJCPF(contexto, campo, cpf_repetido));
    }
}

int VerificaCNPJCPF(const ContextoCampos& contexto, std::string_view numero, bool& cpf_repetido) {
    return VerificaValores(contexto, numero, ValoresDigitos(LeCaracteres14(numero)), cpf_repetido);
}

} // namespace quivelar
