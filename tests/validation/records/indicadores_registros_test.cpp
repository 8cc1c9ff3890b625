// The field checks of a record raise the run's flags (a CPF of repeated digits, a four-digit CFOP) through
// the results the reading stage prepares: a result computed before its flag was set up would lose it.
#include <gtest/gtest.h>

#include <string>

#include "support/documentos_teste.h"
#include "support/regra_teste.h"
#include "validation/records/regras.h"

namespace quivelar {

TEST(IndicadoresRegistros, ACpfOfRepeatedDigitsAndAFourDigitCfopReachTheRun) {
    const std::string conhecimento = teste::Conhecimento70Valido();
    const std::string cpf = "00011111111111";
    struct Caso {
        const char* nome;
        std::string linha;
        teste::RegraTeste::Regra regra;
        bool com_cfop;
    };
    const Caso casos[] = {
        {"50", teste::Nota50Valida().Em(3, cpf), ValidaRegistro50, true},
        {"70", teste::ConstrutorRegistro(conhecimento).Em(3, cpf), ValidaRegistro70, true},
        {"71", teste::Carga71De(conhecimento).Em(54, cpf), ValidaRegistro71, false},
    };
    for (const auto& caso : casos) {
        teste::RegraTeste t;
        t.Julga(caso.linha, {caso.regra});
        EXPECT_TRUE(t.dados.cpf_repetido) << caso.nome;
        EXPECT_EQ(t.dados.cfop_quatro_digitos, caso.com_cfop) << caso.nome;
    }
}

} // namespace quivelar
