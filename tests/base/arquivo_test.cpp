/*
 * Exercises the file helpers in a fresh temporary folder per test: replacing a whole file
 * atomically, copying bytes, an output file that can be discarded, and GravacaoAtomica, which
 * keeps its text in a temporary file beside the destination until Conclui. Most tests list the
 * folder afterwards, so a temporary file left behind fails them.
 */
#include "base/arquivo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <vector>

#include "base/erro.h"
#include "support/pasta_temporaria.h"
#include "support/temporarios.h"

namespace quivelar {

namespace {

// Sorted because directory_iterator gives no fixed order, so the result can be compared with a
// vector literal.
std::vector<std::string> Nomes(const std::filesystem::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta))
        nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

} // namespace

TEST(GravaArquivoAtomico, ReplacesTheWholeFile) {
    teste::PastaTemporaria pasta;
    // The old content is longer than the new one, so a write that kept the old tail would show
    // here.
    const auto alvo = pasta.Grava("a.bin", "conteudo antigo e longo");
    GravaArquivoAtomico(alvo, "novo");
    EXPECT_EQ(LeArquivo(alvo), "novo");
    EXPECT_EQ(Nomes(pasta.Caminho()), std::vector<std::string>{"a.bin"});
}

TEST(GravaArquivoAtomico, AFailedWriteLeavesNothingBehind) {
    teste::PastaTemporaria pasta;
    const auto alvo = pasta.Caminho() / "pasta";
    std::filesystem::create_directories(alvo / "dentro"); // a folder that holds something cannot be replaced
    EXPECT_THROW(GravaArquivoAtomico(alvo, "x"), ErroSistema);
    EXPECT_TRUE(std::filesystem::is_directory(alvo / "dentro"));
    // Only the folder is left, so the failed write removed its temporary file.
    EXPECT_EQ(Nomes(pasta.Caminho()), std::vector<std::string>{"pasta"});
    // A missing parent folder also raises ErroSistema rather than being created.
    EXPECT_THROW(GravaArquivoAtomico(pasta.Caminho() / "nao-existe" / "a.bin", "x"), ErroSistema);
}

TEST(CopiaArquivo, CopiesEveryByteOverAnyFileThereAndNamesTheFileThatFailed) {
    teste::PastaTemporaria pasta;
    std::string bytes(200'000, '\0'); // several blocks, the last one partial
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    const auto origem = pasta.Grava("origem.bin", bytes);
    // The destination already holds 300000 bytes, more than the source, so the copy must also cut
    // the file short.
    const auto copia = pasta.Grava("copia.bin", std::string(300'000, 'x'));
    CopiaArquivo(origem, copia);
    EXPECT_EQ(LeArquivo(copia), bytes);

    const auto ausente = pasta.Caminho() / "ausente.bin";
    try {
        CopiaArquivo(ausente, pasta.Caminho() / "outra.bin");
        ADD_FAILURE() << "copied a missing file";
    } catch (const ErroSistema& e) {
        // The message names the missing source path.
        EXPECT_NE(std::string(e.what()).find(ausente.string()), std::string::npos) << e.what();
    }
    // A failed copy creates no destination.
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "outra.bin"));
}

TEST(ArquivoSaida, ADiscardedFileIsRemovedUnlessAnotherTookItsName) {
    teste::PastaTemporaria pasta;
    const auto caminho = pasta.Caminho() / "log.tmp";
    ArquivoSaida saida;
    saida.Cria(caminho);
    saida.Escreve("pela metade");
    saida.Descarta();
    EXPECT_FALSE(std::filesystem::exists(caminho));

    saida.Cria(caminho);
    // After Cria, another file is renamed onto the same path; Descarta must then leave that file
    // alone, so it judges by more than the name.
    std::filesystem::rename(pasta.Grava("outro.tmp", "de outro"), caminho);
    saida.Descarta();
    EXPECT_EQ(LeArquivo(caminho), "de outro");
}

TEST(GravacaoAtomica, TheDestinationKeepsItsContentUntilTheWritingIsConcluded) {
    teste::PastaTemporaria pasta;
    const auto alvo = pasta.Grava("a.txt", "antigo");
    {
        GravacaoAtomica abandonada(alvo);
        abandonada.Escreve("meio");
        EXPECT_EQ(LeArquivo(alvo), "antigo");
        EXPECT_EQ(Nomes(pasta.Caminho()).size(), 2u);
    }
    // Leaving the scope without Conclui removes the temporary file and keeps the old content.
    EXPECT_EQ(Nomes(pasta.Caminho()), std::vector<std::string>{"a.txt"});

    // Two writings at once have temporary files of their own; the last concluded wins.
    GravacaoAtomica primeira(alvo);
    GravacaoAtomica segunda(alvo);
    primeira.Escreve("primeira");
    segunda.Escreve("segunda");
    primeira.Conclui();
    segunda.Conclui();
    EXPECT_EQ(LeArquivo(alvo), "segunda");
    EXPECT_EQ(Nomes(pasta.Caminho()), std::vector<std::string>{"a.txt"});
}

TEST(GravacaoAtomica, TemporaryFilesOfKilledWritersAreRemovedByTheNextWriting) {
    teste::PastaTemporaria pasta;
    const auto alvo = pasta.Caminho() / "a.txt";
    // These names follow the pattern of temporary files for a.txt; morto and outro are aged an
    // hour below, while recente stays new.
    const auto morto = pasta.Grava(".a.txt.novo-AbC123", "pela metade");
    const auto recente = pasta.Grava(".a.txt.novo-XyZ789", "acabou de ser criado");
    const auto outro = pasta.Grava(".b.txt.novo-AbC123", "de outro destino");
    for (const auto& arquivo : {morto, outro})
        teste::Envelhece(arquivo, std::chrono::hours(1));
    GravacaoAtomica viva(alvo); // locked while it is written, however old
    viva.Escreve("em curso");
    std::filesystem::path temporario_vivo;
    // The live writer's temporary file is the one match of the pattern that the test did not
    // create.
    for (const auto& nome : Nomes(pasta.Caminho()))
        if (nome != morto.filename() && nome != recente.filename() && nome.starts_with(".a.txt.novo-"))
            temporario_vivo = pasta.Caminho() / nome;
    ASSERT_FALSE(temporario_vivo.empty());
    teste::Envelhece(temporario_vivo, std::chrono::hours(1));

    // This writing sweeps only morto: recente is too new, outro belongs to b.txt, and viva's file
    // stays although it was aged too.
    GravaArquivoAtomico(alvo, "inteiro");
    EXPECT_FALSE(std::filesystem::exists(morto));
    EXPECT_TRUE(std::filesystem::exists(recente));
    EXPECT_TRUE(std::filesystem::exists(outro));
    EXPECT_TRUE(std::filesystem::exists(temporario_vivo));
    viva.Conclui();
    EXPECT_EQ(LeArquivo(alvo), "em curso");
}

} // namespace quivelar
