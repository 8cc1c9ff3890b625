/*
 * Builds identification numbers by drawing digits from the caller's Aleatorio and appending check
 * digits computed from weighted digit sums. Soma and SomaDosDigitos weigh digits with strings of
 * one-digit weights, and the Modulo and Resto helpers turn a sum into one digit, each with its own
 * rule for the remainders that would give 10 or 11. GeraIE picks a routine by state code, most of
 * them just a prefix, a weight string and a rule, and GeraCNPJ and GeraCPF follow the same
 * pattern. Each call advances the passed generator by a number of draws that depends on the
 * routine, so the order of calls fixes the output.
 */
#include "digitos.h"

#include <array>
#include <stdexcept>

namespace quivelar::gerador {

namespace {

// The order GeraIE's callers see through Estados; Guias55 uses a code's position here as an index.
constexpr std::array<std::string_view, 27> kEstados = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                                       "MA", "MT", "MS", "MG", "PA", "PB", "TV", "PE", "PI",
                                                       "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// Sum of the digits of `s` weighed by the one-digit weights of `pesos`, position by position from the first.
int Soma(std::string_view s, std::string_view pesos) {
    int soma = 0;
    // The loop stops at the shorter string, so weights shorter than s leave trailing digits out,
    // and a weight of 0 skips its position; callers use that to add weights of 10 and 11 on their
    // own.
    for (std::size_t i = 0; i < pesos.size() && i < s.size(); ++i)
        soma += (s[i] - '0') * (pesos[i] - '0');
    return soma;
}

// As Soma, but a product above 9 adds the sum of its two digits.
int SomaDosDigitos(std::string_view s, std::string_view pesos) {
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size() && i < s.size(); ++i) {
        const int p = (s[i] - '0') * (pesos[i] - '0');
        // A product of 7 × 2 = 14 adds 1 + 4 = 5.
        soma += p / 10 + p % 10;
    }
    return soma;
}

int Modulo11(int x) {
    // Example: x = 25 leaves 3 and gives 8; remainders 0 and 1 give 11 and 10, both written as 0.
    const int r = 11 - x % 11;
    return r >= 10 ? 0 : r;
}
int Modulo10(int x) {
    // Example: x = 37 gives 3; a multiple of 10 gives 0.
    const int r = 10 - x % 10;
    return r == 10 ? 0 : r;
}
int Modulo11Menos10(int x) {
    // Differs from Modulo11 only at remainder 0, whose 11 becomes 1 instead of 0.
    const int r = 11 - x % 11;
    return r == 10 ? 0 : r == 11 ? 1 : r;
}
int Resto11(int x) {
    // The remainder itself, with 10 written as 0.
    const int r = x % 11;
    return r == 10 ? 0 : r;
}

char Car(int digito) {
    return static_cast<char>('0' + digito);
}
int Dig(std::string_view s, std::size_t posicao) {
    // Positions count from 1: Dig(s, 3) reads s[2].
    return s[posicao - 1] - '0';
}

std::string Aleatorios(Aleatorio& aleatorio, std::string prefixo, std::size_t tamanho) {
    // A prefix already tamanho long comes back unchanged, with no draw.
    while (prefixo.size() < tamanho)
        prefixo += aleatorio.Digito();
    return prefixo;
}

char UmDe(Aleatorio& aleatorio, std::string_view opcoes) {
    // opcoes must not be empty.
    return opcoes[aleatorio.Ate(opcoes.size())];
}

// Nine digits: eight and a modulo-11 digit over the weights 9 to 2 (the common form of many states).
std::string Nove(Aleatorio& aleatorio, std::string prefixo) {
    std::string s = Aleatorios(aleatorio, std::move(prefixo), 8);
    return s + Car(Modulo11(Soma(s, "98765432")));
}

// Thirteen digits with two modulo-11 digits (AC and DF).
std::string TrezeDoisDigitos(Aleatorio& aleatorio, std::string prefixo) {
    std::string s = Aleatorios(aleatorio, std::move(prefixo), 11);
    // The twelfth weight of the second digit falls on the first check digit.
    s += Car(Modulo11(Soma(s, "43298765432")));
    return s + Car(Modulo11(Soma(s, "543298765432")));
}

std::string IEBahia(Aleatorio& aleatorio) {
    const char primeiro = UmDe(aleatorio, "0123456789");
    // The first digit chooses the rule: 0 to 5 and 8 use modulo 10, while 6, 7 and 9 use modulo
    // 11.
    const bool modulo10 = std::string_view("0123458").find(primeiro) != std::string_view::npos;
    auto f = [modulo10](int x) { return modulo10 ? Modulo10(x) : Modulo11(x); };
    const std::string seis = Aleatorios(aleatorio, std::string(1, primeiro), 6);
    // The second check digit is computed first, and the first then weighs it by 2; the result
    // holds them in the order first, second.
    const int segundo = f(Soma(seis, "765432"));
    const int primeiro_dv = f(Soma(seis, "876543") + 2 * segundo);
    return seis + Car(primeiro_dv) + Car(segundo);
}

std::string IEMinas(Aleatorio& aleatorio) {
    std::string s = Aleatorios(aleatorio, "", 11);
    // The first check digit sums the digits of the products of weights 1 and 2 over eleven digits;
    // the second runs over twelve with weights 3, 2, 11, 10, 9 to 2, the 11 and 10 added through
    // Dig because the weight string holds 0 there.
    s += Car(Modulo10(SomaDosDigitos(s, "12112121212")));
    return s + Car(Modulo11(Soma(s, "320098765432") + 11 * Dig(s, 3) + 10 * Dig(s, 4)));
}

std::string IESaoPaulo(Aleatorio& aleatorio) {
    std::string s = Aleatorios(aleatorio, "", 8);
    // The ninth digit checks the first eight with weights 1, 3 to 8 and 10; three random digits
    // follow, then a last digit over eleven positions with weights 3, 2, 10 and 9 to 2.
    s += Car(Resto11(Soma(s, "1345678") + 10 * Dig(s, 8)));
    s = Aleatorios(aleatorio, s, 11);
    return s + Car(Resto11(Soma(s, "32098765432") + 10 * Dig(s, 3)));
}

std::string IETarvena(Aleatorio& aleatorio) {
    std::string s = Aleatorios(aleatorio, std::string(1, UmDe(aleatorio, "123456789")), 8);
    // The second check digit's weights cover the first one as the ninth position.
    s += Car(Modulo11(Soma(s, "32765432")));
    return s + Car(Modulo11(Soma(s, "432765432")));
}

} // namespace

std::span<const std::string_view> Estados() {
    return kEstados;
}

std::string GeraCNPJ(Aleatorio& aleatorio) {
    // The first digit is never 0; the branch is 0001 with probability 0.85, otherwise 0002.
    std::string s = Aleatorios(aleatorio, std::string(1, UmDe(aleatorio, "123456789")), 8);
    s += aleatorio.Chance(0.85) ? "0001" : "0002";
    s += Car(Modulo11(Soma(s, "543298765432")));
    return s + Car(Modulo11(Soma(s, "6543298765432")));
}

std::string GeraCPF(Aleatorio& aleatorio) {
    std::string s;
    do {
        s = Aleatorios(aleatorio, "", 9);
    } while (s.find_first_not_of(s[0]) == std::string::npos);
    // Weights 10 to 2 over the nine digits, then 11 to 2 over the ten: too wide for one-digit weight strings.
    int soma = 0;
    for (std::size_t i = 0; i < 9; ++i)
        soma += (s[i] - '0') * static_cast<int>(10 - i);
    s += Car(Modulo11(soma));
    soma = 0;
    for (std::size_t i = 0; i < 10; ++i)
        soma += (s[i] - '0') * static_cast<int>(11 - i);
    s += Car(Modulo11(soma));
    // The three zeros pad the 11 digits to the 14 columns.
    return "000" + s;
}

std::string GeraIE(std::string_view uf, Aleatorio& aleatorio) {
    // An unknown or lower-case code falls through to invalid_argument; branches with a drawn
    // prefix digit draw it before the rest.
    if (uf == "TV") return IETarvena(aleatorio);
    if (uf == "SP") return IESaoPaulo(aleatorio);
    if (uf == "MG") return IEMinas(aleatorio);
    if (uf == "BA") return IEBahia(aleatorio);
    if (uf == "AC") return TrezeDoisDigitos(aleatorio, "01");
    if (uf == "DF") return TrezeDoisDigitos(aleatorio, std::string("07") + UmDe(aleatorio, "34"));
    if (uf == "AL") {
        const std::string s = Aleatorios(aleatorio, "24", 8);
        // Ten times the sum, then the remainder: a sum of 100 gives 1000 % 11 = 10, written as 0.
        return s + Car(Resto11(10 * Soma(s, "98765432")));
    }
    if (uf == "RN") {
        const std::string s = Aleatorios(aleatorio, "20", 8);
        return s + Car(Resto11(10 * Soma(s, "98765432")));
    }
    if (uf == "RR") {
        const std::string s = Aleatorios(aleatorio, "24", 8);
        // The check digit is the weighted sum modulo 9, so it runs from 0 to 8.
        return s + Car(Soma(s, "12345678") % 9);
    }
    if (uf == "AP") return Nove(aleatorio, std::string("03") + UmDe(aleatorio, "23456789"));
    if (uf == "MT") {
        const std::string s = Aleatorios(aleatorio, "00", 10);
        return s + Car(Modulo11(Soma(s, "3298765432")));
    }
    if (uf == "PE") {
        const std::string s = Aleatorios(aleatorio, std::string("18") + UmDe(aleatorio, "123456789"), 13);
        return s + Car(Modulo11Menos10(Soma(s, "5432198765432")));
    }
    if (uf == "RJ") {
        const std::string s = Aleatorios(aleatorio, std::string(1, UmDe(aleatorio, "1789")), 7);
        return s + Car(Modulo11(Soma(s, "2765432")));
    }
    if (uf == "RS") {
        const std::string s = Aleatorios(aleatorio, std::string(1, UmDe(aleatorio, "01234")), 9);
        return s + Car(Modulo11(Soma(s, "298765432")));
    }
    if (uf == "RO") {
        const std::string s = Aleatorios(aleatorio, "", 13);
        return s + Car(Modulo11Menos10(Soma(s, "6543298765432")));
    }
    if (uf == "TO") {
        const std::string s = Aleatorios(aleatorio, std::string("290") + UmDe(aleatorio, "1239"), 10);
        return s + Car(Modulo11(Soma(s, "9800765432")));
    }
    // Codes served by Nove with a fixed prefix; the first match wins, and one prefix, "15", serves
    // two codes.
    struct Simples {
        std::string_view uf, prefixo;
    };
    static constexpr std::array<Simples, 11> kSimples = {{{"AM", "04"},
                                                          {"CE", "0"},
                                                          {"ES", "08"},
                                                          {"GO", "15"},
                                                          {"MA", "12"},
                                                          {"MS", "28"},
                                                          {"PA", "15"},
                                                          {"PB", "16"},
                                                          {"PI", "19"},
                                                          {"SC", "25"},
                                                          {"SE", "27"}}};
    for (const auto& s : kSimples)
        if (s.uf == uf) return Nove(aleatorio, std::string(s.prefixo));
    throw std::invalid_argument("UF desconhecida: " + std::string(uf));
}

std::string ComDigitoEAN(std::string_view doze_digitos) {
    // Weights alternate 1 and 3 from the first digit; a sum of 47 gives check digit 3 and a sum of
    // 50 gives 0. The input needs at least 12 characters.
    int soma = 0;
    for (std::size_t i = 0; i < 12; ++i)
        soma += (doze_digitos[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return std::string(doze_digitos) + Car((10 - soma % 10) % 10);
}

} // namespace quivelar::gerador
