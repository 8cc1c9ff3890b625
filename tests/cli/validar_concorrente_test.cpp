// Two `quivelar validar` on one program folder at the same time: each prints the findings of its own file,
// and the one that works in a private folder leaves nothing of it behind.
#include <gtest/gtest.h>

#include "app/pasta_trabalho.h"
#include "base/arquivo.h"
#include "cli/executa.h"
#include "cli/gerado.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

using teste::Espera;
using teste::IniciaQuivelar;

namespace {

// A generated file of about 20 000 lines (long enough for the two runs to overlap) with its own faults.
std::filesystem::path Gerado(const teste::PastaTemporaria& pasta, const char* nome, std::uint64_t semente) {
    return teste::GravaGerado(pasta.Caminho() / nome, 20000, semente, 0.01);
}

// The folder holds only what the process printed: no private work folder was left in it.
bool SoASaida(const std::filesystem::path& pasta) {
    int arquivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta))
        arquivos += entrada.is_regular_file() ? 1 : 100;
    return arquivos == 2;
}

} // namespace

TEST(ValidarConcorrente, TwoRunsOnOneProgramFolderEachPrintTheirOwnFindings) {
    teste::PastaTemporaria pasta;
    const std::filesystem::path arquivos[] = {Gerado(pasta, "a.txt", 1), Gerado(pasta, "b.txt", 2)};
    teste::Execucao sozinhos[2];
    for (int i = 0; i < 2; ++i) {
        sozinhos[i] = teste::ExecutaQuivelar({"validar", arquivos[i].string()},
                                             pasta.Caminho() / ("sozinho" + std::to_string(i)));
        ASSERT_EQ(sozinhos[i].status, 2) << sozinhos[i].erro;
    }
    ASSERT_NE(sozinhos[0].saida, sozinhos[1].saida);

    const auto programa = pasta.Caminho() / "home";
    for (int rodada = 0; rodada < 12; ++rodada) {
        teste::ProcessoQuivelar processos[2];
        for (int i = 0; i < 2; ++i)
            processos[i] = IniciaQuivelar({"validar", arquivos[i].string()}, programa,
                                          pasta.Caminho() / ("saida" + std::to_string(i)));
        for (int i = 0; i < 2; ++i) {
            const auto e = Espera(processos[i]);
            EXPECT_EQ(e.status, sozinhos[i].status) << "round " << rodada << " file " << i << ": " << e.erro;
            EXPECT_TRUE(e.saida == sozinhos[i].saida) << "round " << rodada << " file " << i << " printed:\n"
                                                      << e.saida.substr(0, 400);
            EXPECT_TRUE(SoASaida(processos[i].pasta_saida)) << "round " << rodada << " file " << i;
        }
    }
}

TEST(ValidarConcorrente, ARunBesideTheLockHolderRemovesItsPrivateFolderAlsoWhenItFails) {
    teste::PastaTemporaria pasta;
    const auto programa = pasta.Caminho() / "home";
    const PastaTrabalho dono(programa); // this test holds the program folder
    GravaArquivoAtomico(dono.Caminho() / "criticas.tmp", "do dono");
    const std::pair<const char*, std::filesystem::path> casos[] = {
        {"missing file", pasta.Caminho() / "nao-existe.txt"},
        {"a device", "/dev/zero"},
    };
    for (const auto& [nome, arquivo] : casos) {
        const auto saida = pasta.Caminho() / nome;
        const auto e = Espera(IniciaQuivelar({"validar", arquivo.string()}, programa, saida));
        EXPECT_EQ(e.status, 3) << nome << ": " << e.erro;
        EXPECT_TRUE(SoASaida(saida)) << nome;
    }
    EXPECT_EQ(LeArquivo(dono.Caminho() / "criticas.tmp"), "do dono");
}

} // namespace quivelar
