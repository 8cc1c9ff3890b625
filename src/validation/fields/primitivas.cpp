#include "validation/fields/primitivas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/algarismos.h"
#include "validation/fields/data.h"

namespace quivelar {

namespace {

// Windows-1252 capitals: the ASCII letters, the accented small letters à-þ (but ÷) and š, œ, ž, ÿ.
constexpr unsigned char Maiuscula1252(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

// For each byte, whether its capital is one of the forbidden characters.
constexpr std::array<bool, 256> kInvalido = [] {
    std::array<bool, 256> tabela{};
    for (int b = 0; b < 256; ++b) {
        const unsigned char capital = Maiuscula1252(static_cast<unsigned char>(b));
        for (const char c : kCaracteresInvalidos)
            if (static_cast<unsigned char>(c) == capital) tabela[static_cast<std::size_t>(b)] = true;
    }
    return tabela;
}();

// The position of the first digit other than '0' (the size when there is none), or npos when the field holds
// anything but digits.
std::size_t PrimeiroSignificativo(std::string_view campo) {
    // One pass: each word is judged and, until a significant digit is found, searched for one.
    std::size_t posicao = 0;
    std::size_t achado = campo.size();
    const bool so_algarismos =
        algarismos::ParaCadaPalavra(campo, [&](std::uint64_t palavra, std::size_t quantidade) {
            if (!algarismos::OitoAlgarismos(palavra)) return false;
            if (achado == campo.size())
                if (const std::uint64_t diferentes = palavra ^ algarismos::kZeros)
                    achado = posicao + static_cast<std::size_t>(std::countr_zero(diferentes)) / 8 -
                             (8 - quantidade);
            posicao += quantidade;
            return true;
        });
    return so_algarismos ? achado : std::string_view::npos;
}

// The listed state codes, by their two letters in capitals: every document record looks its party's state up.
constexpr std::size_t kLetras = 26;
constexpr auto kTabelaUFs = [] {
    std::array<bool, kLetras * kLetras> tabela{};
    for (std::size_t i = 0; i + 2 <= kUFs.size(); i += 3)
        tabela[static_cast<std::size_t>(Maiuscula(kUFs[i]) - 'A') * kLetras +
               static_cast<std::size_t>(Maiuscula(kUFs[i + 1]) - 'A')] = true;
    return tabela;
}();

bool UFListada(std::string_view uf) {
    if (uf.size() != 2) return false;
    const char a = Maiuscula(uf[0]);
    const char b = Maiuscula(uf[1]);
    if (a < 'A' || a > 'Z' || b < 'A' || b > 'Z') return false;
    return kTabelaUFs[static_cast<std::size_t>(a - 'A') * kLetras + static_cast<std::size_t>(b - 'A')];
}

} // namespace

int ValidaDigitos(std::string_view campo) {
    return SoAlgarismos(campo) ? 1 : 3;
}

int ValidaNumero(std::string_view campo) {
    const std::size_t primeiro = PrimeiroSignificativo(campo);
    if (primeiro == std::string_view::npos) return 3;
    return primeiro == campo.size() ? 2 : 1;
}

namespace {

// `ValidaValor` of an amount of digits whose first significant digit is at `primeiro`.
int CodigoValor(std::size_t primeiro, std::size_t tamanho) {
    if (primeiro == tamanho) return 2;
    return tamanho - primeiro >= 10 ? 9 : 1; // above 999999999
}

} // namespace

int ValidaValor(std::string_view campo) {
    const std::size_t primeiro = PrimeiroSignificativo(campo);
    if (primeiro == std::string_view::npos) return 3;
    return CodigoValor(primeiro, campo.size());
}

int ValidaValorAlgarismos(std::string_view campo) {
    return CodigoValor(PrimeiroNaoZero(campo), campo.size());
}

int ValidaInicio(std::string_view campo, const ConjuntoCaracteres& conjunto) {
    const int inicio = ValidaInicio(campo);
    if (inicio != 1) return inicio;
    return conjunto.Contem(campo.front()) ? 1 : 4;
}

int ValidaInicio(std::string_view campo) {
    if (SoBrancos(campo)) return 3;
    return campo.front() == ' ' ? 2 : 1;
}

int ValidaCodigo(std::string_view campo, const ListaCodigos& lista) {
    if (campo.empty() || campo.front() == ' ') return 2;
    const auto largura = static_cast<std::size_t>(lista.largura);
    if (largura == 0 || campo.size() < largura) return 4;
    for (std::size_t i = 0; i + largura <= lista.codigos.size(); i += largura)
        if (IguaisSemCaixa(campo.substr(0, largura), lista.codigos.substr(i, largura))) return 1;
    return 4;
}

int ValidaUF(const ContextoCampos& contexto, std::string_view uf) {
    if (!UFListada(uf)) return 4;
    // "EX" before the header's state: a header that names EX is refused by its own check (result 3).
    if (IguaisSemCaixa(uf, "EX")) return 3;
    return IguaisSemCaixa(uf, contexto.uf) ? 1 : 2;
}

int ValidaData(const ContextoCampos& contexto, std::string_view data) {
    if (!EhData(data)) return 4;
    if (ComparaTexto(data, contexto.data_inicial) < 0) return 3;
    return ComparaTexto(data, contexto.data_final) <= 0 ? 1 : 2;
}

int ValidaDataRetroativa(const ContextoCampos& contexto, std::string_view data) {
    const int resultado = ValidaData(contexto, data);
    if (resultado != 3 || !EhData(contexto.data_final)) return resultado;
    return NumeroData(data) < MesesAntes(contexto.data_final, 13) ? 5 : 3;
}

int ValidaSerie(std::string_view serie) {
    // Usual case: a first character of the set other than '0' and 'U' is neither all blank, nor zero, nor
    // "UN": only the forbidden characters remain to look for.
    if (!serie.empty() && serie.front() != '0' && Maiuscula(serie.front()) != 'U' &&
        kInicioTexto.Contem(serie.front()))
        return TemCaracterInvalido(serie) ? 3 : 0;
    const std::string_view aparada = SemBrancos(serie);
    if (aparada.empty()) return 0;
    if (std::all_of(aparada.begin(), aparada.end(), [](char c) { return c == '0'; })) return 1;
    if (IguaisSemCaixa(aparada, "UN")) return 2;
    if (!kInicioTexto.Contem(serie.front())) return 3;
    return TemCaracterInvalido(serie) ? 3 : 0;
}

bool TemCaracterInvalido(std::string_view texto) {
    for (const char c : texto)
        if (kInvalido[static_cast<unsigned char>(c)]) return true;
    return false;
}

} // namespace quivelar
