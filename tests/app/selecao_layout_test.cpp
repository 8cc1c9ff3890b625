/*
 * Tests selecting a layout generation from the first record of a text file. NomeArquivoValido
 * accepts or refuses file names by their characters. EscolheGeracao maps a record type, start date
 * and convention code to a generation, or else shows one refusal message and returns nothing.
 * LeCamposIniciais reads those three fields from fixed byte positions of the file.
 */
#include "app/selecao_layout.h"

#include <gtest/gtest.h>

#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

TEST(NomeArquivoValido, AllowedCharacters) {
    // An empty name passes, and so do the punctuation marks listed next.
    EXPECT_TRUE(NomeArquivoValido(""));
    EXPECT_TRUE(NomeArquivoValido("Sintegra_2005-03.TXT"));
    EXPECT_TRUE(NomeArquivoValido("a(1)[2]=#$%&@!;:<>|*.txt"));
    // A space, any byte outside plain ASCII, and '+' each make a name invalid.
    EXPECT_FALSE(NomeArquivoValido("meu arquivo.txt"));
    EXPECT_FALSE(NomeArquivoValido("mar\xE7o.txt"));     // ç in Windows-1252
    EXPECT_FALSE(NomeArquivoValido("mar\xC3\xA7o.txt")); // ç in UTF-8
    EXPECT_FALSE(NomeArquivoValido("a+b.txt"));
}

TEST(EscolheGeracao, ByCodeAndPeriod) {
    struct Caso {
        const char* tipo;
        const char* data;
        const char* codigo;
        std::optional<Geracao> geracao;
        const char* primeira_linha; // of the refusal message
    };
    const char* invalido = "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO";
    // Code 1 gives G1 only through 2002-12-31 and is refused for a later period. Code 2 gives G2
    // in 2003 and G3 from 2004 through 2005-03-31, and is refused from April 2005. Code 3 gives G3
    // through 2004 and G4 from 2005. Code 4 and a first record other than type 10 are refused.
    const Caso casos[] = {
        {"10", "20021231", "1", Geracao::G1, nullptr},
        {"10", "20030101", "1", std::nullopt,
         "VALIDAÇÃO CANCELADA - PERÍODO DE REFERÊNCIA INVÁLIDO PARA O CONVÊNIO"},
        {"10", "20031231", "2", Geracao::G2, nullptr},
        {"10", "20040101", "2", Geracao::G3, nullptr},
        {"10", "20050331", "2", Geracao::G3, nullptr},
        {"10", "20050401", "2", std::nullopt, invalido},
        {"10", "20041231", "3", Geracao::G3, nullptr},
        {"10", "20050101", "3", Geracao::G4, nullptr},
        {"10", "20050101", "4", std::nullopt, invalido},
        {"11", "20050101", "3", std::nullopt, invalido},
    };
    for (const auto& c : casos) {
        teste::InteracaoRoteirizada interacao;
        EXPECT_EQ(EscolheGeracao(interacao, {c.tipo, c.data, c.codigo}), c.geracao) << c.data << c.codigo;
        // A refusal always shows exactly one message, and an accepted generation shows none.
        if (c.primeira_linha) {
            ASSERT_EQ(interacao.mensagens.size(), 1u);
            EXPECT_EQ(interacao.mensagens[0].linhas[0], c.primeira_linha);
        } else {
            EXPECT_TRUE(interacao.mensagens.empty());
        }
    }
}

TEST(EscolheGeracao, MessagesShowTheirFields) {
    teste::InteracaoRoteirizada interacao;
    (void)EscolheGeracao(interacao, {"10", "20050101", "\t"});
    (void)EscolheGeracao(interacao, {"11", "20050101", "3"});
    (void)EscolheGeracao(interacao, {"10", "20050401", "2"});
    ASSERT_EQ(interacao.mensagens.size(), 3u);
    // The tab given as the code is shown as a blank between the quotes.
    EXPECT_EQ(interacao.mensagens[0].linhas,
              (std::vector<std::string>{
                  "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                  "   Não foi possivel identificar o tipo de layout utilizado no arquivo texto: ",
                  "   - Código da Identificação do Convênio (' ') inválido (veja subitem",
                  "     9.1.1 do AnexoVI-RICMS/TV).",
                  "   - O campo deve conter '1', para layout definido pelo Convênio 31/99,",
                  "     ou '2', para layout definido pelo Convênio 69/02 ou 142/02,",
                  "     ou '3', para layout definido pelo Convênio 76/03."}));
    EXPECT_EQ(interacao.mensagens[1].linhas,
              (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                        "- O primeiro registro do arquivo deve ser do tipo 10.",
                                        "- O arquivo não está de acordo com AnexoVI-RICMS/TV."}));
    EXPECT_EQ(interacao.mensagens[2].linhas,
              (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                        "   Tipo de layout utilizado no arquivo texto: ",
                                        "   - O Código da Identificação do Convênio deve ser '3'."}));
}

TEST(LeCamposIniciais, FixedBytesOfTheFirstRecord) {
    teste::PastaTemporaria pasta;
    // The 0-based offsets 107 and 123 are the 1-based columns 108 and 124 of a 126-column record.
    std::string registro(126, ' ');
    registro.replace(0, 2, "10");
    registro.replace(107, 8, "20050301");
    registro[123] = '3';
    const auto campos = LeCamposIniciais(pasta.Grava("a.txt", registro));
    EXPECT_EQ(campos.tipo_registro, "10");
    EXPECT_EQ(campos.data_inicial, "20050301");
    EXPECT_EQ(campos.codigo_convenio, "3");
    // A file shorter than the fields yields empty strings for the fields it lacks instead of
    // failing.
    const auto curto = LeCamposIniciais(pasta.Grava("b.txt", "10"));
    EXPECT_EQ(curto.tipo_registro, "10");
    EXPECT_EQ(curto.data_inicial, "");
    EXPECT_EQ(curto.codigo_convenio, "");
}

} // namespace quivelar
