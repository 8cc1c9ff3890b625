/*
 * Runs whole-file validations in a fresh folder, with the critique log kept in its "Temp"
 * subfolder. Each call builds a new environment from the fixture's fields, so preparacao_paralela
 * and pre_leitura_dividida_desde must be set before it. `dados` is kept between runs, so counters
 * and state from earlier runs remain.
 */
#include "support/execucao_validacao.h"

#include <gtest/gtest.h>

#include "validation/framework/validacao.h"

namespace quivelar::teste {

ExecucaoValidacao::ExecucaoValidacao() : pasta_temp(pasta.Caminho() / "Temp") {
    // The run writes its critique log here, and Criticas and TamanhoLog read it from this folder.
    std::filesystem::create_directories(pasta_temp);
}

bool ExecucaoValidacao::Valida(std::string_view conteudo, Geracao geracao) {
    return ValidaArquivoExistente(pasta.Grava("arquivo.txt", conteudo), geracao);
}

bool ExecucaoValidacao::ValidaArquivoExistente(const std::filesystem::path& arquivo, Geracao geracao) {
    AmbienteValidacao ambiente{interacao, relogio, progresso, pasta.Caminho(), pasta_temp};
    ambiente.preparacao_paralela = preparacao_paralela;
    ambiente.pre_leitura_dividida_desde = pre_leitura_dividida_desde;
    return ValidaArquivo(ambiente, dados, geracao, arquivo);
}

std::vector<Critica> ExecucaoValidacao::Criticas() const {
    return LeCriticas(pasta_temp / kNomeLogCriticas);
}

std::uintmax_t ExecucaoValidacao::TamanhoLog() const {
    return std::filesystem::file_size(pasta_temp / kNomeLogCriticas);
}

std::vector<int> ExecucaoValidacao::Contagem(int coluna) const {
    std::vector<int> v;
    // The counters are returned in this fixed order, so index 0 is lidos and index 3 is
    // rejeitados.
    for (auto k : {Contador::LIDOS, Contador::ACEITOS, Contador::ADVERTIDOS, Contador::REJEITADOS})
        v.push_back(dados.contagem.Valor(k, coluna));
    return v;
}

std::vector<std::string> ExecucaoValidacao::UnicaMensagem() const {
    // EXPECT_EQ does not stop the test. With several messages, the first one's lines are still
    // returned.
    EXPECT_EQ(interacao.mensagens.size(), 1u);
    return interacao.mensagens.empty() ? std::vector<std::string>{} : interacao.mensagens.front().linhas;
}

} // namespace quivelar::teste
