/*
 * Turns numbers, amounts, dates, CNPJs and version fields into report text, and reads back the
 * decimal text of the work files. Output goes through std::to_chars and input through
 * std::from_chars, which always use '.', so the code swaps in ',' itself. Case mapping works byte
 * by byte on Windows-1252 and changes only bytes that the letter tests accept. Non-finite,
 * unconvertible or unparsable numbers become a zero text or 0.0 instead of an error.
 */
#include "reports/formato.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/cp1252.h"

namespace quivelar {

std::string FormataValor(double valor) {
    if (!std::isfinite(valor)) return "0,00";
    // 400 bytes hold any finite double in fixed format with two decimals; the largest has 309
    // integer digits.
    std::array<char, 400> buffer{};
    const auto [fim, erro] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(valor),
                                           std::chars_format::fixed, 2);
    if (erro != std::errc{}) return "0,00";
    const std::string_view fixo(buffer.data(), static_cast<std::size_t>(fim - buffer.data()));
    // For example, 1234567.891 gives "1234567.89", which splits into inteiro "1234567" and
    // centavos "89". The loop below then writes "1.234.567,89".
    const std::string_view inteiro = fixo.substr(0, fixo.size() - 3);
    const std::string_view centavos = fixo.substr(fixo.size() - 2);

    std::string texto;
    texto.reserve(fixo.size() + fixo.size() / 3 + 2);
    // The sign is written only when some digit is not zero. So -0.004, which rounds to "0.00",
    // prints "0,00" rather than "-0,00".
    if (valor < 0 && fixo.find_first_not_of("0.") != std::string_view::npos) texto += '-';
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        // A dot goes before each digit that has a multiple of three digits after it. For 7 digits,
        // that is before indices 1 and 4.
        if (i > 0 && (inteiro.size() - i) % 3 == 0) texto += '.';
        texto += inteiro[i];
    }
    texto += ',';
    texto += centavos;
    return texto;
}

std::string DigitosNumero(double numero) {
    if (!std::isfinite(numero)) return "0";
    std::array<char, 64> buffer{};
    // Up to 15 significant digits, as the reports always printed numbers: 2000000, not 2e+06.
    const auto [fim, erro] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), numero, std::chars_format::general, 15);
    if (erro != std::errc{}) return "0";
    return {buffer.data(), static_cast<std::size_t>(fim - buffer.data())};
}

std::string TextoNumero(double numero) {
    std::string digitos = DigitosNumero(numero);
    // DigitosNumero never returns an empty text, so front() is defined.
    return (digitos.front() == '-' ? "" : " ") + digitos + " ";
}

namespace {

bool MinusculaCp1252(unsigned char c) {
    // 0xF7 and 0xD7 are left out of the letter ranges. 0xDF is in neither test, so it is never
    // changed.
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || c == 0x9A || c == 0x9C ||
           c == 0x9E || c == 0xFF;
}

bool MaiusculaCp1252(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9F;
}

// The other case of a letter: the pairs differ by 0x20, except ÿ (0xFF) and Ÿ (0x9F), and š/Š, œ/Œ, ž/Ž
// (0x9A/0x8A, 0x9C/0x8C, 0x9E/0x8E), which differ by 0x10.
char OutraCaixa(unsigned char c) {
    if (c == 0xFF) return static_cast<char>(0x9F);
    if (c == 0x9F) return static_cast<char>(0xFF);
    // This branch is reached only with bytes the letter tests accept, so within 0x8A–0x9E it
    // handles just the three pairs that differ by 0x10.
    if (c >= 0x8A && c <= 0x9E) return static_cast<char>(c ^ 0x10);
    return static_cast<char>(c ^ 0x20);
}

} // namespace

std::string MaiusculasCp1252(std::string_view texto) {
    std::string saida(texto);
    for (char& c : saida)
        if (MinusculaCp1252(static_cast<unsigned char>(c))) c = OutraCaixa(static_cast<unsigned char>(c));
    return saida;
}

std::string MinusculasCp1252(std::string_view texto) {
    std::string saida(texto);
    for (char& c : saida)
        if (MaiusculaCp1252(static_cast<unsigned char>(c))) c = OutraCaixa(static_cast<unsigned char>(c));
    return saida;
}

std::string_view SemBrancosIniciais(std::string_view texto) {
    // Only the space character is removed; tabs stay.
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    return texto;
}

std::string DataComBarras(std::string_view d) {
    if (d.size() < 8) return std::string(d);
    std::string texto;
    // The output takes characters 6–7, then 4–5, then 0–3; characters past the eighth are dropped.
    texto.append(d.substr(6, 2)).append("/").append(d.substr(4, 2)).append("/").append(d.substr(0, 4));
    return texto;
}

std::string FormataCNPJ(std::string_view cnpj) {
    constexpr std::string_view kMascara = "@@.@@@.@@@/@@@@-@@";
    constexpr std::size_t kDigitos = 14;
    const std::string_view usado = cnpj.substr(0, kDigitos);
    std::size_t proximo = 0;
    // For example, "123" leaves 11 blank places and gives "  .   .   /   1-23". An empty text
    // gives only the punctuation between blanks.
    const std::size_t brancos = kDigitos - usado.size();
    std::string texto;
    std::size_t posicao = 0;
    for (const char m : kMascara) {
        if (m != '@') {
            texto += m;
            continue;
        }
        texto += posicao < brancos ? ' ' : usado[proximo++];
        ++posicao;
    }
    return texto;
}

std::string FormataAnoMes(int ano_mes) {
    // For example, 512 gives year 5 and month 12, printed as "0005 / 12".
    const int a = ano_mes / 100;
    const int m = ano_mes % 100;
    std::string texto;
    const std::string digitos_ano = std::to_string(a);
    if (digitos_ano.size() < 4) texto.append(4 - digitos_ano.size(), '0');
    texto += digitos_ano;
    texto += " / ";
    if (m < 10) texto += '0';
    texto += std::to_string(m);
    return texto;
}

std::string TextoValidacaoRealizada(const CabecalhoControle& controle) {
    const std::string_view versao = controle.versao;
    const std::string_view data_hora = controle.data_hora_validacao;
    std::string texto("- Validação realizada pelo programa Quivelar versão "_cp);
    // The size checks keep substr from throwing on a short version field. An empty field yields
    // just the dot.
    texto += versao.size() > 1 ? versao.substr(1, 1) : std::string_view{};
    texto += '.';
    texto += SemBrancos(versao.size() > 2 ? versao.substr(2, 2) : std::string_view{});
    texto += " em ";
    texto += data_hora.substr(0, 10);
    texto += " às "_cp;
    // The last 8 characters hold the time; a shorter field is taken whole.
    texto += data_hora.size() >= 8 ? data_hora.substr(data_hora.size() - 8) : data_hora;
    return texto;
}

std::string TextoDecimal(double valor) {
    // The comparison with 0 also catches -0.0, which would otherwise print as "-0".
    if (!std::isfinite(valor) || valor == 0) return "0";
    std::array<char, 64> buffer{};
    const auto [fim, erro] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::general, 15);
    if (erro != std::errc{}) return "0";
    std::string texto(buffer.data(), fim);
    for (char& c : texto) {
        if (c == '.') c = ',';
        // For example, 1e15 converts to "1e+15" and is written "1E+15", while 1234.5 becomes
        // "1234,5".
        if (c == 'e') c = 'E';
    }
    return texto;
}

double LeTextoDecimal(std::string_view texto) {
    std::string numero(SemBrancos(texto));
    std::replace(numero.begin(), numero.end(), ',', '.');
    double valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // Anything left over, such as "12a", gives 0.0, and so do a leading '+' and an empty or
    // all-blank text.
    return erro == std::errc{} && fim == numero.data() + numero.size() ? valor : 0.0;
}

void AcrescentaCampo(std::string& linha, std::string_view texto, std::size_t largura) {
    // The field always adds exactly `largura` characters, which keeps the fixed record layout.
    const std::string_view cabe = texto.substr(0, largura);
    linha.append(cabe);
    linha.append(largura - cabe.size(), ' ');
}

} // namespace quivelar
