// The builder of a plan, shared by the units that draw its parts. Each part draws from its own stream, so a
// change in one part leaves the others as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "aleatorio.h"
#include "cotas.h"
#include "plano.h"

namespace quivelar::gerador {

enum Ramo : std::uint64_t {
    RAMO_PARTICIPANTES = 1,
    RAMO_PRODUTOS,
    RAMO_NOTAS,
    RAMO_ITENS,
    RAMO_DERIVADOS,
    RAMO_TRANSPORTE,
    RAMO_COMUNICACAO,
    RAMO_EXPORTACAO,
    RAMO_ECF,
    RAMO_ESCRITA,
    RAMO_FALHAS,
};

// Consecutive document numbers of 6 digits; past 999999 the count goes on in the next series.
class Numeracao {
public:
    Numeracao(std::int64_t inicio, char primeira_serie) : proximo_(inicio), primeira_serie_(primeira_serie) {}
    void Avanca(std::int64_t passo) { proximo_ += passo; }
    [[nodiscard]] char Serie() const { return static_cast<char>(primeira_serie_ + proximo_ / 999999); }
    [[nodiscard]] std::int32_t Numero() const { return static_cast<std::int32_t>(proximo_ % 999999 + 1); }

private:
    std::int64_t proximo_;
    char primeira_serie_;
};

// valor * numerador / denominador, rounded to the nearest whole number (amounts are whole cents).
[[nodiscard]] inline std::int64_t Proporcao(std::int64_t valor, std::int64_t numerador,
                                            std::int64_t denominador) {
    return (valor * numerador + denominador / 2) / denominador;
}

class Montador {
public:
    explicit Montador(const Opcoes& opcoes);
    [[nodiscard]] Plano Monta();

private:
    // plano.cpp
    void MontaParticipantes();
    void MontaProdutos();
    [[nodiscard]] std::string Unico(const std::function<std::string()>& gera);
    [[nodiscard]] std::int32_t Escolhe(const std::vector<std::int32_t>& grupo, Aleatorio& aleatorio) const;
    [[nodiscard]] std::int32_t PessoaJuridica(Aleatorio& aleatorio) const;
    [[nodiscard]] std::int64_t LinhasPlanejadas() const;

    // plano_notas.cpp
    void MontaNotas();
    void MontaItens(std::int64_t quantidade);
    void EscolheItensDerivados();

    // plano_servicos.cpp
    void MontaTransporte();
    void MontaComunicacao();
    void MontaExportacoes();

    Plano plano_;
    Cotas cotas_;
    std::unordered_set<std::string> usados_; // CNPJ, CPF and IE numbers already given
    std::vector<std::int32_t> internos_, externos_, fisicas_internas_, fisicas_externas_, exterior_;
    std::vector<std::int32_t> grupos_exportacao_;
};

} // namespace quivelar::gerador
