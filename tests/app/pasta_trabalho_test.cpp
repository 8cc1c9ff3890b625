// The working folder of a program that shares its program folder with others: the lock holder works in
// "Temp", any other in a private folder that it removes at its end, without touching "Temp".
#include "app/pasta_trabalho.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/sessao.h"
#include "base/arquivo.h"
#include "base/erro.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

namespace fs = std::filesystem;

// A program folder whose "Temp" holds one file, "criticas.tmp" with `conteudo`.
fs::path ProgramaComTemp(const teste::PastaTemporaria& pasta, std::string_view conteudo) {
    // The program folder is "home" under the temporary folder, with a Temp folder holding one
    // file.
    auto programa = pasta.Caminho() / "home";
    fs::create_directories(programa / "Temp");
    GravaArquivoAtomico(programa / "Temp" / "criticas.tmp", conteudo);
    return programa;
}

// The names in a folder.
std::vector<std::string> Nomes(const fs::path& pasta) {
    std::vector<std::string> nomes;
    // The order of the names is not fixed, so callers only compare empty or one-name results.
    for (const auto& entrada : fs::directory_iterator(pasta))
        nomes.push_back(entrada.path().filename().string());
    return nomes;
}

// Sets an environment variable for the life of the object.
class Ambiente {
public:
    // Keeps the previous value, if any, so the destructor can restore it or unset the variable
    // when there was none. nome_ is only a pointer, so the name must outlive the object.
    Ambiente(const char* nome, const std::string& valor) : nome_(nome) {
        if (const char* antes = std::getenv(nome)) antes_ = antes;
        ::setenv(nome, valor.c_str(), 1);
    }
    ~Ambiente() {
        if (antes_)
            ::setenv(nome_, antes_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> antes_;
};

} // namespace

TEST(PastaTrabalho, TheFirstSessionWorksInTempAndASecondInAPrivateFolderOfItsOwn) {
    teste::PastaTemporaria pasta;
    const auto programa = ProgramaComTemp(pasta, "anterior");
    const auto temp = programa / "Temp";
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;

    Sessao primeira(interacao, relogio, programa);
    EXPECT_EQ(primeira.pastas.temp, temp);
    // The lock holder empties Temp at start, so the file named "criticas.tmp" left from before is
    // gone.
    EXPECT_TRUE(Nomes(temp).empty()); // emptied at start
    GravaArquivoAtomico(temp / "criticas.tmp", "da primeira");

    fs::path privada;
    {
        // The second session runs in its own scope so its end, and the removal of its private
        // folder, can be checked below.
        Sessao segunda(interacao, relogio, programa);
        privada = segunda.pastas.temp;
        EXPECT_TRUE(segunda.trabalho.Privada());
        EXPECT_EQ(segunda.trabalho.ErroTrava(), 0);
        EXPECT_TRUE(interacao.mensagens.empty()); // another program holding the lock is no fault
        // The private folder is made under the system's temporary folder, readable, writable and
        // searchable only by its owner. The media and report folders stay shared.
        EXPECT_EQ(privada.parent_path(), fs::temp_directory_path());
        EXPECT_EQ(fs::status(privada).permissions(), fs::perms::owner_all);
        EXPECT_EQ(segunda.pastas.midias, primeira.pastas.midias);
        EXPECT_EQ(segunda.pastas.relatorios, primeira.pastas.relatorios);
        GravaArquivoAtomico(privada / "criticas.tmp", "da segunda");
        // Writing in the private folder leaves the lock holder's Temp file as it was.
        EXPECT_EQ(LeArquivo(temp / "criticas.tmp"), "da primeira");
    }
    // Ending the second session removes its private folder and touches nothing in Temp.
    EXPECT_FALSE(fs::exists(privada));
    EXPECT_EQ(Nomes(temp), std::vector<std::string>{"criticas.tmp"});
    EXPECT_EQ(LeArquivo(temp / "criticas.tmp"), "da primeira");
}

TEST(PastaTrabalho, TheLockIsFreeAgainWhenItsHolderEnds) {
    teste::PastaTemporaria pasta;
    const auto programa = ProgramaComTemp(pasta, "anterior");
    std::optional<PastaTrabalho> primeira(std::in_place, programa);
    GravaArquivoAtomico(programa / "Temp" / "criticas.tmp", "da primeira");
    // Destroying the holder frees the lock, so the next folder takes Temp again and empties it.
    primeira.reset();
    PastaTrabalho seguinte(programa);
    EXPECT_FALSE(seguinte.Privada());
    EXPECT_TRUE(Nomes(programa / "Temp").empty());
}

TEST(PastaTrabalho, ALockThatCannotBeTakenLeadsToAPrivateFolderAndIsTold) {
    teste::PastaTemporaria pasta;
    const auto programa = ProgramaComTemp(pasta, "de outro");
    // A directory stands where the lock file goes, so opening it fails with EISDIR.
    fs::create_directory(programa / "quivelar.lock"); // a lock file that cannot be opened
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    fs::path privada;
    {
        Sessao sessao(interacao, relogio, programa);
        EXPECT_TRUE(sessao.trabalho.Privada());
        privada = sessao.pastas.temp;
        EXPECT_TRUE(fs::is_directory(privada));
        ASSERT_EQ(interacao.mensagens.size(), 1u);
        const auto& linhas = interacao.mensagens[0].linhas;
        ASSERT_EQ(linhas.size(), 4u);
        EXPECT_EQ(linhas[0], "   PASTA DO PROGRAMA SEM GRAVAÇÃO");
        // The third line names the program folder and the system text of EISDIR. The fourth names
        // the private folder in use.
        EXPECT_EQ(linhas[2], "- Não foi possível gravar na pasta do programa " + programa.string() + ": " +
                                 std::strerror(EISDIR) + ".");
        EXPECT_NE(linhas[3].find(privada.string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(privada));
    // A session that could not take the lock leaves Temp as it found it.
    EXPECT_EQ(LeArquivo(programa / "Temp" / "criticas.tmp"), "de outro");
}

TEST(PastaTrabalho, WithTheLockTakenAndNoTemporaryFolderThereIsNoWorkingFolder) {
    teste::PastaTemporaria pasta;
    const auto programa = ProgramaComTemp(pasta, "da primeira");
    PastaTrabalho primeira(programa);
    GravaArquivoAtomico(programa / "Temp" / "criticas.tmp", "da primeira");
    // TMPDIR names a missing folder, so no private folder can be made. The Ambiente object
    // restores the variable at the end of the test.
    const Ambiente sem_temporaria("TMPDIR", (pasta.Caminho() / "nao-existe").string());
    // With the lock held and no private folder possible, the constructor throws ErroSistema
    // instead of sharing Temp.
    EXPECT_THROW(PastaTrabalho segunda(programa), ErroSistema);
    EXPECT_EQ(LeArquivo(programa / "Temp" / "criticas.tmp"), "da primeira");
}

} // namespace quivelar
