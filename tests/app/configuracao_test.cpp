/*
 * Tests of the file quivelar.ini in the program folder, which remembers one path. LeConfiguracao
 * returns the stored path without leading blanks, or the program folder when the file is missing
 * or damaged, and in those cases rewrites the file whole with that folder. GravaConfiguracao
 * stores a path only when it fits the field. Configuracao builds the exact bytes expected on disk.
 * A writer process killed at growing delays checks that each kill leaves one whole version, and
 * that a later write removes temporary files once they are aged.
 */
#include "app/configuracao.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/arquivo.h"
#include "support/pasta_temporaria.h"
#include "support/temporarios.h"

namespace quivelar {

namespace {

// The expected record: the "52 " mark, then the path padded with blanks to 503 bytes, which leaves
// a 500-byte field.
std::string Configuracao(std::string_view caminho) {
    std::string conteudo = "52 " + std::string(caminho);
    conteudo.resize(503, ' ');
    return conteudo;
}

} // namespace

TEST(LeConfiguracao, MissingFileIsCreatedWithTheProgramFolder) {
    teste::PastaTemporaria pasta;
    const std::string programa = pasta.Caminho().string();
    // A missing file yields the program folder and is created holding it.
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), programa);
    EXPECT_EQ(LeArquivo(pasta.Caminho() / "quivelar.ini"), Configuracao(programa));
}

TEST(LeConfiguracao, ReadsTheRememberedPathWithoutBlanks) {
    teste::PastaTemporaria pasta;
    const auto ini = pasta.Grava("quivelar.ini", Configuracao("  /dados/jo\xE3o/marco.txt"));
    // The leading blanks are dropped from the answer but stay in the file, which is not rewritten.
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), "/dados/jo\xE3o/marco.txt");
    EXPECT_EQ(LeArquivo(ini), Configuracao("  /dados/jo\xE3o/marco.txt"));
}

TEST(LeConfiguracao, DamagedFileFallsBackAndIsRewrittenWhole) {
    const std::string bom = Configuracao("/dados/marco.txt");
    const std::string casos[] = {
        "",                                        // empty
        bom.substr(0, 40),                         // short
        bom + "x",                                 // one byte too many
        "53 " + bom.substr(3),                     // not our mark
        bom.substr(0, 20) + '\0' + bom.substr(21), // binary junk in the field
        std::string(503, '\0'),
    };
    for (const auto& conteudo : casos) {
        teste::PastaTemporaria pasta;
        const auto ini = pasta.Grava("quivelar.ini", conteudo);
        // Every damaged form, including the all-NUL file of exact length, falls back to the
        // program folder.
        EXPECT_EQ(LeConfiguracao(pasta.Caminho()), pasta.Caminho().string()) << conteudo.size();
        EXPECT_EQ(LeArquivo(ini), Configuracao(pasta.Caminho().string())) << conteudo.size();
        // Only quivelar.ini is left in the folder, so the rewrite leaves no temporary file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1); // no temporary
    }
}

TEST(GravaConfiguracao, NextReadGivesThePathBack) {
    teste::PastaTemporaria pasta;
    GravaConfiguracao(pasta.Caminho(), "/m\xED"
                                       "dias/a\xE7\xE3o.txt"); // Windows-1252 bytes kept as they are
    EXPECT_EQ(LeArquivo(pasta.Caminho() / "quivelar.ini"), Configuracao("/m\xED"
                                                                        "dias/a\xE7\xE3o.txt"));
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), "/m\xED"
                                               "dias/a\xE7\xE3o.txt");
}

TEST(GravaConfiguracao, PathLongerThanTheFieldIsNotRemembered) {
    teste::PastaTemporaria pasta;
    // "/" plus 499 letters is 500 bytes, the whole field; one more byte no longer fits, and the
    // next read gives the program folder.
    const std::string cabe = "/" + std::string(499, 'a');
    GravaConfiguracao(pasta.Caminho(), cabe);
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), cabe);
    GravaConfiguracao(pasta.Caminho(), cabe + "b");
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), pasta.Caminho().string());
}

// A writer killed at any moment leaves the earlier file or the new one whole; the temporary files of the
// killed writers are removed by a later writing once they are old enough.
TEST(GravaConfiguracao, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    teste::PastaTemporaria pasta;
    const auto ini = pasta.Caminho() / "quivelar.ini";
    // The writer alternates a 401-byte path and a short one, so a whole file can hold either
    // besides the first one.
    const std::string caminhos[] = {"/dados/inicial.txt", "/" + std::string(400, 'a'), "/b.txt"};
    GravaConfiguracao(pasta.Caminho(), caminhos[0]);
    for (int vez = 0; vez < 16; ++vez) {
        const pid_t escritor = ::fork();
        ASSERT_GE(escritor, 0);
        // The child never returns; it keeps writing until the parent kills it.
        if (escritor == 0)
            for (bool longo = true;; longo = !longo)
                GravaConfiguracao(pasta.Caminho(), caminhos[longo ? 1 : 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(400 * vez)); // at once, then up to 6 ms in
        ::kill(escritor, SIGKILL);
        ::waitpid(escritor, nullptr, 0);
        const std::string conteudo = LeArquivo(ini);
        // A whole file equals one of the three complete records; a mixed or cut file matches none.
        EXPECT_TRUE(
            std::ranges::any_of(caminhos, [&](const std::string& c) { return conteudo == Configuracao(c); }))
            << "kill " << vez << ": " << conteudo;
    }

    const auto restos = teste::Temporarios(ini);
    EXPECT_FALSE(restos.empty()); // kills that came while a temporary file was being written
    for (const auto& resto : restos)
        teste::Envelhece(resto, std::chrono::minutes(2));
    GravaConfiguracao(pasta.Caminho(), "/final.txt");
    EXPECT_EQ(LeConfiguracao(pasta.Caminho()), "/final.txt");
    EXPECT_TRUE(teste::Temporarios(ini).empty());
}

TEST(GravaConfiguracao, MissingProgramFolderIsIgnored) {
    teste::PastaTemporaria pasta;
    // A write into a missing folder neither creates the folder nor stops the test.
    GravaConfiguracao(pasta.Caminho() / "nao-existe", "/dados/marco.txt");
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "nao-existe"));
}

} // namespace quivelar
