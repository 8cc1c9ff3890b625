#include "gerador.h"

#include <stdexcept>

#include "emissor.h"
#include "escrita.h"
#include "montador.h"
#include "plano.h"

namespace quivelar::gerador {

void GeraArquivo(const Opcoes& opcoes, const Destino& destino) {
    const int ano = opcoes.inicio / 100, mes = opcoes.inicio % 100;
    if (opcoes.linhas < 1) throw std::invalid_argument("o número de linhas deve ser positivo");
    if (ano < 2005 || ano > 9998 || mes < 1 || mes > 12)
        throw std::invalid_argument("o início do período deve ser um mês AAAAMM de 2005 em diante");
    if (opcoes.meses < 1 || opcoes.meses > 13)
        throw std::invalid_argument("o período deve ter de 1 a 13 meses");
    if (!(opcoes.falhas >= 0 && opcoes.falhas <= 1))
        throw std::invalid_argument("a taxa de falhas vai de 0 a 1");

    const Plano plano = MontaPlano(opcoes);
    Emissor emissor(destino, opcoes.falhas, Aleatorio::Ramo(opcoes.semente, RAMO_FALHAS),
                    plano.aaaammdd_final);
    EscreveArquivo(plano, emissor);
}

} // namespace quivelar::gerador
