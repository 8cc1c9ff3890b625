// The fuzzing targets run by the test suite: every input a campaign found to fail a target, kept under
// tests/fuzz/regressoes/<target>/ and replayed one test each; and the seed corpus written by the build.
#include "alvos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/arquivo.h"

namespace quivelar::fuzz {

// Lets gtest print a target by its name in test names and failure messages.
void PrintTo(const Alvo& alvo, std::ostream* saida) {
    *saida << alvo.nome;
}

namespace {

// One regression input: the target's name and the file holding the bytes replayed on it.
struct Entrada {
    std::string alvo;
    std::filesystem::path arquivo;
};

void PrintTo(const Entrada& entrada, std::ostream* saida) {
    *saida << entrada.arquivo.string();
}

// Iterating with an error code makes a missing folder give an empty list instead of throwing.
// Sorting keeps the order of the tests, and so of their names, the same from run to run.
std::vector<std::filesystem::path> ArquivosDe(const std::filesystem::path& pasta) {
    std::vector<std::filesystem::path> arquivos;
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro))
        if (entrada.is_regular_file()) arquivos.push_back(entrada.path());
    std::sort(arquivos.begin(), arquivos.end());
    return arquivos;
}

// Looks under one folder per target, named after it. A target with no folder adds no tests.
std::vector<Entrada> Regressoes() {
    std::vector<Entrada> entradas;
    for (const Alvo& alvo : Alvos())
        for (const auto& arquivo : ArquivosDe(std::filesystem::path(QUIVELAR_REGRESSOES_FUZZ) / alvo.nome))
            entradas.push_back({std::string(alvo.nome), arquivo});
    return entradas;
}

// "relatorio_mes_negativo_res" for tests/fuzz/regressoes/relatorio/mes-negativo.res.
std::string NomeTeste(const testing::TestParamInfo<Entrada>& info) {
    // Every character that is not a letter or digit becomes '_', since a gtest parameter name may
    // hold only those.
    std::string nome = info.param.alvo + "_" + info.param.arquivo.filename().string();
    std::replace_if(
        nome.begin(), nome.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return nome;
}

class RegressaoFuzz : public testing::TestWithParam<Entrada> {};

TEST_P(RegressaoFuzz, RunsToItsEnd) {
    // No result is checked: the test passes when executa returns for the replayed bytes.
    AlvoPorNome(GetParam().alvo)->executa(LeArquivo(GetParam().arquivo));
}

INSTANTIATE_TEST_SUITE_P(, RegressaoFuzz, testing::ValuesIn(Regressoes()), NomeTeste);

class SementesFuzz : public testing::TestWithParam<Alvo> {};

TEST_P(SementesFuzz, EverySeedRunsToItsEnd) {
    const auto sementes = ArquivosDe(std::filesystem::path(QUIVELAR_SEMENTES_FUZZ) / GetParam().nome);
    // Unlike the regressions, an empty or missing seed folder fails the test.
    EXPECT_FALSE(sementes.empty());
    for (const auto& semente : sementes) {
        // The trace names the seed in any failure raised while it runs.
        SCOPED_TRACE(semente.string());
        GetParam().executa(LeArquivo(semente));
    }
}

INSTANTIATE_TEST_SUITE_P(, SementesFuzz, testing::ValuesIn(Alvos().begin(), Alvos().end()),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace

} // namespace quivelar::fuzz
