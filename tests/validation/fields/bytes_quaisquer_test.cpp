// Any bytes, of any width, map to one of each field check's result codes.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>

#include "validation/fields/cfop.h"
#include "validation/fields/cnpj.h"
#include "validation/fields/ie.h"
#include "validation/fields/primitivas.h"

namespace quivelar {
namespace {

// Each test gets a fresh fixture with the same seed, so every run draws the same texts and a
// failure can be reproduced.
class BytesQuaisquer : public ::testing::Test {
protected:
    // A text of 0 to 40 bytes: mostly any byte (NUL and bytes from 0x80 included), sometimes digits and
    // blanks only, so that the deeper branches are reached too.
    std::string Texto() {
        // The length is drawn from 0 to 40 inclusive, so the empty field is among the inputs.
        std::string texto(std::uniform_int_distribution<int>(0, 40)(gerador_), '\0');
        // One draw in three makes a text of digits and blanks, which reaches rules that reject
        // other bytes early.
        const bool digitos = std::uniform_int_distribution<int>(0, 2)(gerador_) == 0;
        for (char& c : texto)
            c = digitos ? "0123456789 "[std::uniform_int_distribution<int>(0, 10)(gerador_)]
                        : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gerador_));
        return texto;
    }

    std::mt19937 gerador_{20050301};
};

TEST_F(BytesQuaisquer, CadaResultadoEstaNoContrato) {
    // Code 4 is missing because no group-4 code is marked, and such a field returns 8.
    const std::set<int> cfop = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 20000; ++i) {
        const std::string campo = Texto();
        // The state is cut to at most two bytes and may be shorter or empty.
        const std::string uf = Texto().substr(0, 2);
        const std::string inicio = Texto(), fim = Texto(), tipo = Texto();
        for (const Geracao g : {Geracao::G1, Geracao::G2, Geracao::G3, Geracao::G4}) {
            const ContextoCampos contexto{g, uf, inicio, fim, tipo};
            // The flag is shared by the CFOP and CNPJ calls and is never checked; only the
            // returned codes are compared.
            bool indicador = false;
            EXPECT_TRUE(std::set<int>({1, 2, 3, 4}).count(ValidaUF(contexto, campo)));
            EXPECT_TRUE(std::set<int>({1, 2, 3, 4}).count(ValidaData(contexto, campo)));
            EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5}).count(ValidaDataRetroativa(contexto, campo)));
            EXPECT_TRUE(cfop.count(ValidaCFOP(g, campo, inicio, indicador)));
            EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5}).count(ValidaCNPJ(contexto, campo, indicador)));
            EXPECT_TRUE(std::set<int>({1, 2, 4}).count(VerificaCNPJCPF(contexto, campo, indicador)));
            EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5}).count(ValidaIE(contexto, campo, uf)));
            EXPECT_TRUE(std::set<int>({1, 3}).count(VerificaIE(contexto, campo, uf)));
        }
        EXPECT_TRUE(std::set<int>({1, 3}).count(ValidaDigitos(campo)));
        EXPECT_TRUE(std::set<int>({1, 2, 3}).count(ValidaNumero(campo)));
        EXPECT_TRUE(std::set<int>({1, 2, 3, 9}).count(ValidaValor(campo)));
        // The character set is built from a fresh random text, so both the field and the allowed
        // set vary.
        EXPECT_TRUE(std::set<int>({1, 2, 3, 4}).count(ValidaInicio(campo, ConjuntoCaracteres(Texto()))));
        EXPECT_TRUE(std::set<int>({1, 2, 3}).count(ValidaInicio(campo)));
        for (const ListaCodigos& lista : {kAntecipacao53, kTiposConhecimento85, kRelacionamento86})
            EXPECT_TRUE(std::set<int>({1, 2, 4}).count(ValidaCodigo(campo, lista)));
        EXPECT_TRUE(std::set<int>({0, 1, 2, 3}).count(ValidaSerie(campo)));
        bool indicador = false;
        (void)FormatoCFOP(campo, indicador);
        (void)TemCaracterInvalido(campo);
        // The loop stops at the first failing draw and reports its length, instead of repeating
        // the same failure thousands of times.
        if (HasFailure()) {
            ADD_FAILURE() << "campo de " << campo.size() << " bytes";
            break;
        }
    }
}

// Every state rule on texts of digits and blanks of every length up to 14, so that each row's arithmetic
// runs.
TEST_F(BytesQuaisquer, RegrasDosEstadosEmTodosOsTamanhos) {
    // There are 27 two-letter codes, each followed by a comma, so stepping by three lands on each
    // code.
    const std::string_view estados =
        "AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,MS,MT,PA,PB,PE,PI,TV,RJ,RN,RO,RR,RS,SC,SE,SP,TO";
    for (int i = 0; i < 2000; ++i) {
        // The text is cut to at most 14 bytes and each byte is mapped to a digit by its value mod
        // 10, so every length from 0 to 14 occurs.
        std::string ie = Texto().substr(0, 14);
        for (char& c : ie)
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
        for (std::size_t e = 0; e < estados.size(); e += 3) {
            // The context is fixed with record type 55; the state under test is passed separately
            // as the third argument.
            const ContextoCampos contexto{Geracao::G4, "TV", "19980101", "19980131", "55"};
            EXPECT_TRUE(std::set<int>({1, 3}).count(VerificaIE(contexto, ie, estados.substr(e, 2))));
        }
    }
}

} // namespace
} // namespace quivelar
