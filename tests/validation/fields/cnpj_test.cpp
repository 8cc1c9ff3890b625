#include "validation/fields/cnpj.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "validation/fields/digitos.h"

namespace quivelar {
namespace {

struct Caso {
    std::string_view campo;
    int esperado;
};

ContextoCampos PeriodoDe(std::string_view inicio) {
    return {Geracao::G4, "TV", inicio, inicio, "50"};
}

TEST(DigitosVerificadores, FuncoesDeResto) {
    for (const int soma : {0, 1, 11, 12, 22})
        EXPECT_EQ(DigitoModulo11(soma), 0) << soma;
    EXPECT_EQ(DigitoModulo11(9), 2);
    EXPECT_EQ(DigitoModulo11(10), 1);

    EXPECT_EQ(DigitoModulo10(0), 0);
    EXPECT_EQ(DigitoModulo10(30), 0);
    EXPECT_EQ(DigitoModulo10(77), 3);

    EXPECT_EQ(DigitoModulo11Menos10(1), 0);  // r = 10
    EXPECT_EQ(DigitoModulo11Menos10(11), 1); // r = 11
    EXPECT_EQ(DigitoModulo11Menos10(9), 2);

    EXPECT_EQ(DigitoModulo11Complemento(1), 1);  // r = 10
    EXPECT_EQ(DigitoModulo11Complemento(11), 0); // r = 11
    EXPECT_EQ(DigitoModulo11Complemento(9), 2);

    EXPECT_EQ(DigitoResto11(21), 0); // remainder 10
    EXPECT_EQ(DigitoResto11(16), 5);
}

TEST(DigitosVerificadores, SomasPonderadas) {
    EXPECT_EQ(SomaPonderada("123", "321"), 1 * 3 + 2 * 2 + 3 * 1);
    EXPECT_EQ(SomaPonderada("1A3", "321"), 1 * 3 + 3 * 1);          // a non-digit reads as 0
    EXPECT_EQ(SomaPonderada("12", "3210"), 1 * 3 + 2 * 2);          // past the end reads as 0
    EXPECT_EQ(SomaPonderada("12345", "21"), 1 * 2 + 2 * 1);         // past the weights: not weighed
    EXPECT_EQ(SomaDigitosPonderada("97", "22"), (1 + 8) + (1 + 4)); // 18 and 14 add their digits
    EXPECT_EQ(SomaDigitosPonderada("45", "21"), 8 + 5);
}

TEST(ValidaCNPJ, CNPJCPFZeroENaoDigito) {
    bool repetido = false;
    for (const auto& [campo, esperado] : std::vector<Caso>{
             {"12345678000195", 1},
             {"12345678000196", 4},
             {"12345678000185", 4},
             {"00000001000136", 1}, // a CNPJ that starts with 000 is a CNPJ
             {"00012345678909", 2}, // CPF 123.456.789-09
             {"00012345678900", 4},
             {"00012345678919", 4},
             // CPF 987.654.321-00: 10*9+9*8+8*7+7*6+6*5+5*4+4*3+3*2+2*1 = 330, 330 mod 11 = 0 -> 0;
             // 11*9+10*8+9*7+8*6+7*5+6*4+5*3+4*2+3*1+2*0 = 375, 375 mod 11 = 1 -> 0.
             {"00098765432100", 2},
             {"01012345678909", 4}, // a valid CPF only after "000"
             {"00000000000000", 3},
             {"              ", 5},
             {"1234567800019A", 5},
             {" 2345678000195", 5},
         })
        EXPECT_EQ(ValidaCNPJ(PeriodoDe("20050301"), campo, repetido), esperado) << campo;
    EXPECT_FALSE(repetido);
}

TEST(ValidaCNPJ, CPFDeDigitosRepetidosAteAgostoDe2006) {
    for (char d = '1'; d <= '9'; ++d) {
        const std::string cpf = "000" + std::string(11, d);
        bool repetido = false;
        EXPECT_EQ(ValidaCNPJ(PeriodoDe("20060801"), cpf, repetido), 2) << cpf;
        EXPECT_TRUE(repetido) << cpf;
        repetido = false;
        EXPECT_EQ(ValidaCNPJ(PeriodoDe("20060901"), cpf, repetido), 4) << cpf;
        EXPECT_TRUE(repetido) << cpf;
    }
}

TEST(VerificaCNPJCPF, SoOsDigitosDecidem) {
    bool repetido = false;
    const ContextoCampos periodo = PeriodoDe("20050301");
    EXPECT_EQ(VerificaCNPJCPF(periodo, "12345678000195", repetido), 1);
    EXPECT_EQ(VerificaCNPJCPF(periodo, "00012345678909", repetido), 2);
    EXPECT_EQ(VerificaCNPJCPF(periodo, "00012345678900", repetido), 4);
    EXPECT_FALSE(repetido);
}

// The check digits read one position at a time: 1 CNPJ, 2 CPF, 4 neither (a CPF of one repeated digit is
// left out of the numbers below).
int ReferenciaCNPJCPF(std::string_view numero) {
    if (DigitoEm(numero, 13) == DigitoModulo11(SomaPonderada(numero, "543298765432")) &&
        DigitoEm(numero, 14) == DigitoModulo11(SomaPonderada(numero, "6543298765432")))
        return 1;
    if (numero.substr(0, 3) != "000") return 4;
    if (DigitoEm(numero, 13) !=
        DigitoModulo11(SomaPonderada(numero, "111098765432") + 10 * DigitoEm(numero, 4)))
        return 4;
    const int segundo =
        SomaPonderada(numero, "1110098765432") + 11 * DigitoEm(numero, 4) + 10 * DigitoEm(numero, 5);
    return DigitoEm(numero, 14) == DigitoModulo11(segundo) ? 2 : 4;
}

TEST(ValidaCNPJ, ConcordaComALeituraPosicaoAPosicao) {
    // CNPJs and CPFs of every digit in every position, with their check digits made right, then one of them
    // wrong, and the same with a character that is no digit.
    bool repetido = false;
    const ContextoCampos periodo = PeriodoDe("20050301");
    std::uint32_t semente = 12345;
    const auto algarismo = [&] {
        semente = semente * 1103515245U + 12345U;
        return static_cast<char>('0' + (semente >> 16) % 10);
    };
    for (int caso = 0; caso < 4000; ++caso) {
        const bool cpf = caso % 4 == 0;
        std::string numero(14, '0');
        for (std::size_t i = cpf ? 3 : 0; i < 12; ++i)
            numero[i] = algarismo();
        const int fator4 = cpf ? 10 : 0;
        numero[12] = static_cast<char>(
            '0' + DigitoModulo11(SomaPonderada(numero, cpf ? "111098765432" : "543298765432") +
                                 fator4 * DigitoEm(numero, 4)));
        numero[13] = static_cast<char>('0' + DigitoModulo11(cpf ? SomaPonderada(numero, "1110098765432") +
                                                                      11 * DigitoEm(numero, 4) +
                                                                      10 * DigitoEm(numero, 5)
                                                                : SomaPonderada(numero, "6543298765432")));
        if (numero.find_first_not_of(numero[3], 3) == std::string::npos) continue; // zero or repeated
        EXPECT_EQ(ValidaCNPJ(periodo, numero, repetido), ReferenciaCNPJCPF(numero)) << numero;
        EXPECT_NE(ReferenciaCNPJCPF(numero), 4) << numero; // a CPF may read as a CNPJ too, which wins
        std::string errado = numero;
        errado[12 + caso % 2] = static_cast<char>('0' + (numero[12 + caso % 2] - '0' + 1 + caso % 9) % 10);
        EXPECT_EQ(ValidaCNPJ(periodo, errado, repetido), ReferenciaCNPJCPF(errado)) << errado;
        // Not a digit: the check-digit reading counts it as 0.
        errado = numero;
        errado[static_cast<std::size_t>(caso) % 14] = 'x';
        EXPECT_EQ(VerificaCNPJCPF(periodo, errado, repetido), ReferenciaCNPJCPF(errado)) << errado;
    }
    EXPECT_FALSE(repetido);
}

} // namespace
} // namespace quivelar
