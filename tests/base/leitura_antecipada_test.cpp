#include "base/leitura_antecipada.h"

#include <gtest/gtest.h>

#include "base/erro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

// Bytes 0, 1, ..., 255, 0, 1, ...: a misplaced or repeated block changes what is read.
std::string Conteudo(std::size_t tamanho) {
    std::string conteudo(tamanho, '\0');
    for (std::size_t i = 0; i < tamanho; ++i)
        conteudo[i] = static_cast<char>(i % 251);
    return conteudo;
}

} // namespace

TEST(LeituraAntecipada, GivesTheWholeFileInOrderAndShowsEveryByteToTheObserver) {
    teste::PastaTemporaria pasta;
    // Sizes around the block size and past the number of blocks that are read ahead, so the blocks are
    // reused.
    for (const std::size_t tamanho : {0, 1, 6, 7, 8, 28, 29, 1000}) {
        const auto conteudo = Conteudo(tamanho);
        const auto arquivo = pasta.Grava("f.bin", conteudo);
        LeituraAntecipada leitura(7);
        std::string observado;
        leitura.Abre(arquivo, [&observado](std::string_view bloco) { observado += bloco; });
        std::string lido;
        for (std::string_view bloco = leitura.Proximo(); !bloco.empty(); bloco = leitura.Proximo())
            lido += bloco;
        EXPECT_TRUE(leitura.Proximo().empty()) << "the end stays the end";
        leitura.Fecha();
        EXPECT_EQ(lido, conteudo) << tamanho;
        EXPECT_EQ(observado, conteudo) << tamanho;
    }
}

TEST(LeituraAntecipada, ClosesWhileTheReadingIsAheadAndReopens) {
    teste::PastaTemporaria pasta;
    const auto grande = pasta.Grava("grande.bin", Conteudo(100000));
    const auto pequeno = pasta.Grava("pequeno.bin", "abc");
    LeituraAntecipada leitura(16);
    leitura.Abre(grande);
    EXPECT_EQ(leitura.Proximo(), Conteudo(16));
    leitura.Abre(pequeno); // stops the reading of the first file
    EXPECT_EQ(leitura.Proximo(), "abc");
    EXPECT_TRUE(leitura.Proximo().empty());
    leitura.Fecha();
    EXPECT_FALSE(leitura.Aberto());
    EXPECT_TRUE(leitura.Proximo().empty());
}

TEST(LeituraAntecipada, AReadErrorReachesTheReader) {
    teste::PastaTemporaria pasta;
    LeituraAntecipada leitura;
    EXPECT_THROW(leitura.Abre(pasta.Caminho() / "nao-existe"), ErroSistema);
    leitura.Abre(pasta.Caminho()); // a folder opens, but cannot be read
    EXPECT_THROW((void)leitura.Proximo(), ErroSistema);
}

} // namespace quivelar
