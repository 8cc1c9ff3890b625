// One validation run in a fresh program folder, with a scripted interaction and a fixed clock: the fixture of
// the tests that validate whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/progresso.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/contexto.h"
#include "validation/framework/critica.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar::teste {

class ExecucaoValidacao {
public:
    ExecucaoValidacao();

    // Writes `conteudo` as "arquivo.txt" in the program folder and validates it; the result of ValidaArquivo.
    bool Valida(std::string_view conteudo, Geracao geracao = Geracao::G4);
    // Validates an existing file.
    bool ValidaArquivoExistente(const std::filesystem::path& arquivo, Geracao geracao = Geracao::G4);

    // The findings of the last run's critique log, and its size in bytes.
    [[nodiscard]] std::vector<Critica> Criticas() const;
    [[nodiscard]] std::uintmax_t TamanhoLog() const;
    // The counters of one column of the count table: lidos, aceitos, advertidos, rejeitados.
    [[nodiscard]] std::vector<int> Contagem(int coluna) const;
    // The lines of the only message shown (fails the test when there was not exactly one).
    [[nodiscard]] std::vector<std::string> UnicaMensagem() const;

    PastaTemporaria pasta;
    std::filesystem::path pasta_temp;
    InteracaoRoteirizada interacao;
    RelogioFixo relogio;
    Progresso progresso{interacao, relogio};
    DadosValidacao dados;
    bool preparacao_paralela = true;
    std::uint64_t pre_leitura_dividida_desde = AmbienteValidacao::kPreLeituraDividida;
};

} // namespace quivelar::teste
