// Validation data for the report tests: a declared informant and period, a count table whose every counter
// tells its column and row apart, month sums and inventories.
#pragma once

#include <string>
#include <string_view>

#include "reports/arquivo_relatorio.h"
#include "support/construtor_registro.h"
#include "validation/framework/critica.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar::teste {

// AAAAMM of a date AAAAMMDD.
inline int AnoMesDe(std::string_view data) {
    return std::stoi(std::string(data.substr(0, 6)));
}

// A file of convention code `codigo` for the period `inicio` to `fim`, purpose `finalidade`, with counts in
// every column c up to `colunas`: lidos 100 + c, aceitos c, advertidos 10 + c, rejeitados 20 + c but none in
// the last column, so the file is accepted with warnings. The month sums are allocated and zero.
inline DadosValidacao DadosResumo(char codigo, std::string_view inicio, std::string_view fim,
                                  char finalidade = '1', int colunas = 21) {
    DadosValidacao dados;
    dados.registro10.Preenche(
        ConstrutorRegistro(Registro10(inicio, fim, codigo)).Em(126, std::string(1, finalidade)).Texto());
    dados.registro11.Preenche(ConstrutorRegistro(Registro11())
                                  .Em(3, "  RUA DAS FLORES")
                                  .Em(42, " SALA 2")
                                  .Em(64, " CENTRO")
                                  .Texto());
    dados.controle.versao = "N52  ";
    dados.controle.data_hora_validacao = "13/12/2026 10:30:00";
    dados.controle.origem_dados = "  /Dados/Entrada/ARQUIVO.TXT  ";
    dados.arquivo_trabalho = "/Dados/Entrada/ARQUIVO.TXT";
    for (int c = 1; c <= colunas; ++c) {
        dados.contagem.Valor(Contador::LIDOS, c) = 100 + c;
        dados.contagem.Valor(Contador::ACEITOS, c) = c;
        dados.contagem.Valor(Contador::ADVERTIDOS, c) = 10 + c;
        dados.contagem.Valor(Contador::REJEITADOS, c) = c == colunas ? 0 : 20 + c;
    }
    dados.totais_registro_mes.Aloca(AnoMesDe(inicio), AnoMesDe(fim));
    return dados;
}

// The bytes of a ".cri" file of `dados` holding `n` rejections, "achado 1" on line 1 to "achado n" on line n.
inline std::string ArquivoCriticas(const DadosValidacao& dados, int n) {
    std::string conteudo = CabecalhoDe(TipoRelatorio::CRITICAS, dados).Serializa();
    for (int k = 1; k <= n; ++k)
        conteudo += Critica{Status::REJEICAO, k, "50", "NF", 1, 2, "achado " + std::to_string(k)}.Serializa();
    return conteudo;
}

} // namespace quivelar::teste
