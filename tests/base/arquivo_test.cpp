#include "base/arquivo.h"

#include <gtest/gtest.h>

#include "base/erro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

TEST(GravaArquivoAtomico, ReplacesTheWholeFile) {
    teste::PastaTemporaria pasta;
    const auto alvo = pasta.Grava("a.bin", "conteudo antigo e longo");
    GravaArquivoAtomico(alvo, "novo");
    EXPECT_EQ(LeArquivo(alvo), "novo");
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "a.bin.novo"));
}

TEST(GravaArquivoAtomico, AFailedWriteLeavesNothingBehind) {
    teste::PastaTemporaria pasta;
    const auto alvo = pasta.Caminho() / "pasta";
    std::filesystem::create_directories(alvo / "dentro"); // a folder that holds something cannot be replaced
    EXPECT_THROW(GravaArquivoAtomico(alvo, "x"), ErroSistema);
    EXPECT_TRUE(std::filesystem::is_directory(alvo / "dentro"));
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "pasta.novo"));
    EXPECT_THROW(GravaArquivoAtomico(pasta.Caminho() / "nao-existe" / "a.bin", "x"), ErroSistema);
}

} // namespace quivelar
