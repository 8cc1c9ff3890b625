/*
 * Turns a validation's count table into a verdict and its text: rejected records outrank warnings,
 * and both are read from one total column, taken from the type-10 record when it yields one.
 */
#include "reports/veredito.h"

#include "base/cp1252.h"

namespace quivelar {

int ColunaTotalDosDados(const DadosValidacao& dados) {
    const int coluna = ColunaTotalDoArquivo(dados.registro10.Coluna(124), dados.registro10.Campo(108, 8));
    // A zero from the type-10 record's own fields falls back to the column for dados.geracao.
    return coluna != 0 ? coluna : ColunaTotal(dados.geracao);
}

Veredito VereditoDe(const DadosValidacao& dados) {
    const int total = ColunaTotalDosDados(dados);
    if (dados.contagem.Valor(Contador::REJEITADOS, total) != 0) return Veredito::REJEITADO;
    if (dados.contagem.Valor(Contador::ADVERTIDOS, total) != 0) return Veredito::ACEITO_COM_ADVERTENCIAS;
    return Veredito::ACEITO_SEM_ADVERTENCIAS;
}

std::string_view TextoVeredito(Veredito veredito) {
    switch (veredito) {
    case Veredito::ACEITO_SEM_ADVERTENCIAS:
        return "ARQUIVO ACEITO SEM ADVERTÊNCIAS"_cp;
    case Veredito::ACEITO_COM_ADVERTENCIAS:
        return "ARQUIVO ACEITO COM ADVERTÊNCIAS"_cp;
    case Veredito::REJEITADO:
        break;
    }
    return "ARQUIVO REJEITADO";
}

} // namespace quivelar
