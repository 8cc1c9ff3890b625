#include "validation/framework/esteira_linhas.h"

#include "validation/framework/cabecalho.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/erro.h"
#include "gerador.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/validacao.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {
namespace {

std::string Gerado(std::int64_t linhas, std::uint64_t semente, double falhas,
                   gerador::Perfil perfil = gerador::Perfil::PADRAO) {
    return gerador::GeraTexto({.linhas = linhas, .semente = semente, .falhas = falhas, .perfil = perfil});
}

std::string Conteudo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

std::size_t Threads() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

struct Resultado {
    bool concluida;
    std::string log;
    std::vector<std::vector<int>> contagem;
    double soma;
};

Resultado Valida(const std::string& arquivo, bool paralela) {
    teste::ExecucaoValidacao execucao;
    execucao.preparacao_paralela = paralela;
    // The log's header names the run's own folder: the findings follow it.
    Resultado r{execucao.Valida(arquivo),
                Conteudo(execucao.pasta_temp / kNomeLogCriticas).substr(kTamanhoCabecalhoRelatorio),
                {},
                0};
    for (int coluna = 1; coluna <= ColunaTotal(Geracao::G4); ++coluna)
        r.contagem.push_back(execucao.Contagem(coluna));
    r.soma = execucao.dados.controle.soma_arquivo;
    return r;
}

// The lines prepared on a thread of their own give the run exactly what it gets when it prepares them itself:
// the same findings in the same order, the same counts and sums, on faulty files of every mix of records.
TEST(EsteiraLinhas, PreparingOnAThreadOfItsOwnChangesNothing) {
    for (const auto& [nome, perfil] : gerador::kPerfis)
        for (const std::uint64_t semente : {1U, 7U, 20260101U}) {
            SCOPED_TRACE(std::string(nome) + ", semente " + std::to_string(semente));
            const std::string arquivo = Gerado(6000, semente, 0.05, perfil);
            const Resultado uma = Valida(arquivo, false);
            const Resultado duas = Valida(arquivo, true);
            ASSERT_TRUE(uma.concluida);
            EXPECT_GT(uma.log.size(), 10000u) << "a faulty file has findings";
            EXPECT_TRUE(uma.log == duas.log);
            EXPECT_EQ(uma.contagem, duas.contagem);
            EXPECT_EQ(uma.soma, duas.soma);
        }
}

// A rule that cancels the run far from the end of a file stops the preparation: the run ends and leaves no
// thread behind.
TEST(EsteiraLinhas, ACancelledRunStopsThePreparation) {
    std::string arquivo = Gerado(60000, 3, 0);
    const std::size_t terceira = arquivo.find("\r\n", arquivo.find("\r\n") + 2) + 2;
    arquivo.insert(terceira, teste::Registro10() + "\r\n");
    const std::size_t antes = Threads();
    for (const bool paralela : {false, true}) {
        teste::ExecucaoValidacao execucao;
        execucao.preparacao_paralela = paralela;
        EXPECT_FALSE(execucao.Valida(arquivo));
        ASSERT_EQ(execucao.UnicaMensagem().size(), 4u);
    }
    EXPECT_EQ(Threads(), antes);
}

TEST(EsteiraLinhas, AReadErrorReachesTheMainPassAfterTheLinesBeforeIt) {
    teste::PastaTemporaria pasta;
    for (const bool paralela : {false, true}) {
        IndicesValidacao indices;
        EsteiraLinhas linhas;
        linhas.Abre(pasta.Caminho(), Geracao::G4, indices,
                    paralela); // a folder opens, but cannot be read
        try {
            (void)linhas.Fim();
            ADD_FAILURE() << "no read error";
        } catch (const ErroLeituraLinha& erro) {
            EXPECT_EQ(erro.Linha(), 1);
        }
        linhas.Fecha();
    }
}

TEST(EsteiraLinhas, GivesEveryLineInOrderAndAnEmptyOnePastTheEnd) {
    teste::PastaTemporaria pasta;
    std::string conteudo;
    for (int i = 0; i < 3000; ++i)
        conteudo += std::to_string(i) + "\r\n";
    const auto caminho = pasta.Grava("linhas.txt", conteudo);
    for (const bool paralela : {false, true}) {
        IndicesValidacao indices;
        EsteiraLinhas linhas;
        linhas.Abre(caminho, Geracao::G4, indices, paralela);
        int n = 0;
        while (!linhas.Fim()) {
            const LinhaPreparada& linha = linhas.Proxima();
            ASSERT_EQ(linha.registro.Texto().substr(0, linha.comprimento), std::to_string(n));
            ++n;
        }
        EXPECT_EQ(n, 3000);
        EXPECT_EQ(linhas.Proxima().comprimento, 0u);
        linhas.Fecha();
    }
}

// The checksum comes from the blocks the pass reads, and is the whole file's wherever the pass stops taking
// lines, after the file was opened again from its start too. Lines of uneven lengths (blocks of the reader
// and of the checksum out of step) with bytes that read as negative integers, over several blocks of the
// reader.
TEST(EsteiraLinhas, TheChecksumIsTheWholeFilesWhereverThePassStops) {
    teste::PastaTemporaria pasta;
    std::string conteudo;
    for (int i = 0; conteudo.size() < 3 * LeitorLinhas::kTamanhoBloco + 77; ++i)
        conteudo += std::string(static_cast<std::size_t>(i % 300), static_cast<char>(0x80 + i % 100)) +
                    (i % 3 == 0 ? "\r\n" : "\r");
    const auto caminho = pasta.Grava("linhas.txt", conteudo);
    const double esperada = SomaControle(caminho);
    ASSERT_LT(esperada, 0.0);
    for (const bool paralela : {false, true})
        for (const int paradas : {0, 1, 700, 100000}) {
            SCOPED_TRACE(std::to_string(paradas) + (paralela ? " paralela" : ""));
            IndicesValidacao indices;
            EsteiraLinhas linhas;
            linhas.Abre(caminho, Geracao::G4, indices, paralela);
            for (int n = 0; n < 500 && !linhas.Fim(); ++n)
                (void)linhas.Proxima();
            linhas.Abre(caminho, Geracao::G4, indices, paralela);
            for (int n = 0; n < paradas && !linhas.Fim(); ++n)
                (void)linhas.Proxima();
            EXPECT_EQ(linhas.SomaArquivo(), esperada);
            EXPECT_TRUE(linhas.Fim());
            linhas.Fecha();
        }
}

} // namespace
} // namespace quivelar
