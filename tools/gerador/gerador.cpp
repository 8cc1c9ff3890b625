/*
 * Checks the options against kGeracoes and the allowed ranges, then builds a Plano from them and
 * writes it through an Emissor that spoils lines at the requested rate. Every check runs before
 * MontaPlano, so bad options throw std::invalid_argument before any byte reaches `destino`. The
 * Emissor's random stream comes from the seed through Aleatorio::Ramo with RAMO_FALHAS. GeraTexto
 * collects the pieces that GeraArquivo sends into one string.
 */
#include "gerador.h"

#include <stdexcept>
#include <string>

#include "emissor.h"
#include "escrita.h"
#include "montador.h"
#include "plano.h"

namespace quivelar::gerador {

// Returns the first matching entry. A `convenio` of 0 matches any code, so (3, 0) gives {3, '3',
// 200401, 200412} and (3, '2') gives the entry after it.
const NomeGeracao* BuscaGeracao(int geracao, char convenio) {
    for (const NomeGeracao& g : kGeracoes)
        if (g.geracao == geracao && (convenio == 0 || g.codigo_convenio == convenio)) return &g;
    return nullptr;
}

void GeraArquivo(const Opcoes& opcoes, const Destino& destino) {
    // The last two digits of AAAAMM are the month, so 202513 gives 13 and is rejected below.
    const int mes = opcoes.inicio % 100;
    if (opcoes.linhas < 1) throw std::invalid_argument("o número de linhas deve ser positivo");
    const NomeGeracao* geracao = BuscaGeracao(opcoes.geracao, opcoes.convenio);
    // The generation is looked up alone first, so an unknown one such as 5 gets its own message
    // instead of the message about the convention code.
    if (BuscaGeracao(opcoes.geracao) == nullptr)
        throw std::invalid_argument("a geração do layout deve ser 1, 2, 3 ou 4");
    if (geracao == nullptr)
        throw std::invalid_argument(std::string("a geração ") + std::to_string(opcoes.geracao) +
                                    " não tem arquivos do convênio " + opcoes.convenio);
    // The bounds come from the chosen entry. For generation 3 with code '2' the start may run to
    // 200503, but with its usual code '3' it must stop at 200412.
    if (opcoes.inicio < geracao->inicio_minimo || opcoes.inicio > geracao->inicio_maximo || mes < 1 ||
        mes > 12)
        throw std::invalid_argument(
            "o início do período deve ser um mês AAAAMM de " + std::to_string(geracao->inicio_minimo) +
            " a " + std::to_string(geracao->inicio_maximo) + " para a geração " +
            std::to_string(geracao->geracao) + " com o convênio " + geracao->codigo_convenio);
    if (opcoes.meses < 1 || opcoes.meses > 13)
        throw std::invalid_argument("o período deve ter de 1 a 13 meses");
    // The test is written as a negation so that NaN, which fails both comparisons, is rejected
    // too.
    if (!(opcoes.falhas >= 0 && opcoes.falhas <= 1))
        throw std::invalid_argument("a taxa de falhas vai de 0 a 1");

    const Plano plano = MontaPlano(opcoes);
    Emissor emissor(destino, opcoes.falhas, Aleatorio::Ramo(opcoes.semente, RAMO_FALHAS),
                    plano.aaaammdd_final);
    EscreveArquivo(plano, emissor);
}

std::string GeraTexto(const Opcoes& opcoes) {
    std::string texto;
    // `texto` is captured by reference and only used during this call, so each piece is appended
    // in the order it was sent.
    GeraArquivo(opcoes, [&](std::string_view pedaco) { texto.append(pedaco); });
    return texto;
}

} // namespace quivelar::gerador
