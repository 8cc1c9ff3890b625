/*
 * Checks how VerVersaoValida and VerVersaoMidia decide between going on (SEGUE) and stopping
 * (PARA) from the version limits in a ConfigServidor, and which boxes they show while deciding.
 * Each test runs a table of cases. Every case starts from a fresh ConfigServidorPadrao and a fresh
 * scripted interaction, and compares the decision and the texts that Mostradas collected.
 */
#include "transmission/versoes.h"

#include <gtest/gtest.h>

#include "support/interacao_roteirizada.h"

namespace quivelar {
namespace {

using teste::InteracaoRoteirizada;

// The texts of the boxes shown, one per box, with [?] after a Yes/No question.
std::vector<std::string> Mostradas(const InteracaoRoteirizada& interacao) {
    std::vector<std::string> textos;
    for (const auto& m : interacao.mensagens) {
        EXPECT_EQ(m.titulo, "") << "titled with the program's name";
        // Only the first line of each box is kept. at(0) throws on a box with no lines, so such a
        // box fails the test instead of being read past its end.
        textos.push_back(m.linhas.at(0) + (m.botoes == Botoes::SIM_NAO ? " [?]" : ""));
    }
    return textos;
}

TEST(Versoes, VersaoDoPrograma) {
    struct Caso {
        const char* minima;
        const char* maxima;
        std::optional<Resposta> resposta;
        DecisaoVersao esperada;
        std::vector<std::string> textos;
    };
    const std::string nova =
        "Já existe nova versão (0.5) do programa Quivelar disponível. Obtenha-a na página do "
        "programa ou pelo e-mail de atendimento da Secretaria da Fazenda do Tarvena. "
        "Continuar a transmissão? [?]";
    // The program's own version is always "52 " (see the call below). The cases place it inside
    // the range, at or below the maximum, above the maximum, or below the minimum.
    const Caso casos[] = {
        {"01 ", "52 ", {}, DecisaoVersao::SEGUE, {"Esta versão é a atual."}},
        {"01 ", "52a", Resposta::SIM, DecisaoVersao::SEGUE, {nova}}, // "52 " sorts before "52a"
        {"50 ", "60 ", Resposta::SIM, DecisaoVersao::SEGUE, {nova}},
        {"50 ", "60 ", Resposta::NAO, DecisaoVersao::PARA, {nova, "Conexao fechada."}},
        {"52 ", "60 ", Resposta::SIM, DecisaoVersao::SEGUE, {nova}},
        {"55 ", "60 ", {}, DecisaoVersao::PARA, {"Versão do programa não mais suportada."}},
        {"01 ",
         "05 ",
         {},
         DecisaoVersao::PARA,
         {"Não é possivel realizar a transmissão: versão do programa desconhecida."}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.minima) + "-" + caso.maxima);
        ConfigServidor config = ConfigServidorPadrao("/prog");
        config.versao_minima = caso.minima;
        config.versao_maxima = caso.maxima;
        InteracaoRoteirizada interacao;
        // Only cases that expect a Yes/No question script an answer. An empty optional queues
        // nothing, so those cases must show no question.
        if (caso.resposta) interacao.respostas.push_back(*caso.resposta);
        // With "50 "-"60 ", 52 is inside the range and below the maximum, so the question appears.
        // A NAO answer then adds "Conexao fechada." and stops.
        EXPECT_EQ(VerVersaoValida(config, "52 ", interacao), caso.esperada);
        EXPECT_EQ(Mostradas(interacao), caso.textos);
    }
}

// Only midia_n.maxima is set per case. The N minimum and both S limits come from
// ConfigServidorPadrao, so the N00, S22, S33 and S40 outcomes rest on those defaults.
TEST(Versoes, VersaoDaMidia) {
    struct Caso {
        const char* versao;
        const char* maxima_n;
        DecisaoVersao esperada;
        const char* texto; // "" when nothing is shown
    };
    const Caso casos[] = {
        {"N52  ", "N05  ", DecisaoVersao::PARA, "Midia inválida: versão desconhecida."},
        {"N52  ", "N52  ", DecisaoVersao::SEGUE, ""},
        {"n52  ", "N52  ", DecisaoVersao::SEGUE, ""}, // case does not count
        {"N00  ", "N52  ", DecisaoVersao::PARA,
         "Midia gerada por uma versão de programa não mais suportada."},
        {"S33  ", "N05  ", DecisaoVersao::SEGUE, ""},
        {"S40  ", "N05  ", DecisaoVersao::PARA, "Midia inválida: versão desconhecida."},
        {"S22  ", "N05  ", DecisaoVersao::PARA,
         "Midia gerada por uma versão de programa não mais suportada."},
        {"X99  ", "N05  ", DecisaoVersao::SEGUE, ""},
        {"", "N05  ", DecisaoVersao::SEGUE, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.versao);
        ConfigServidor config = ConfigServidorPadrao("/prog");
        config.midia_n.maxima = caso.maxima_n;
        InteracaoRoteirizada interacao;
        EXPECT_EQ(VerVersaoMidia(config, caso.versao, interacao), caso.esperada);
        // An empty texto means no box at all; otherwise exactly one box with that text.
        const std::vector<std::string> esperados =
            *caso.texto ? std::vector<std::string>{caso.texto} : std::vector<std::string>{};
        EXPECT_EQ(Mostradas(interacao), esperados);
    }
}

} // namespace
} // namespace quivelar
