/*
 * Tests choosing a text file and checking that a file can be written. The text chooser opens its
 * dialog in a starting folder derived from a remembered location. It falls back to the home folder
 * or the program folder, and it remembers the chosen name across sessions through the
 * configuration file. VerificaGravacao runs against the real filesystem and also against
 * OperacoesRoteirizadas. The scripted errnos of OperacoesRoteirizadas steer each of its three
 * steps and the retry question for a write-protected medium.
 */
#include "app/escolha_arquivo.h"

#include <cerrno>
#include <cstdlib>
#include <deque>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/configuracao.h"
#include "app/pastas.h"
#include "base/arquivo.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

// The four lines of the "Atenção" message shown when the chosen file does not exist.
const std::vector<std::string> kNaoEncontrado = {"   ARQUIVO NÃO ENCONTRADO", "",
                                                 "- Não foi possível localizar o arquivo", "  selecionado."};

// The three steps of the writability test answer from scripts: each call takes the next errno (0 when empty).
class OperacoesRoteirizadas final : public OperacoesGravacao {
public:
    int PermiteGravacao(const std::filesystem::path&) override { return Proximo(permite); }
    int PermissaoGravacao(const std::filesystem::path&) override { return Proximo(permissao); }
    int RegravaPrimeiroByte(const std::filesystem::path&) override { return Proximo(regrava); }

    // Public so each test fills the scripts directly, one errno per expected call, in call order.
    std::deque<int> permite, permissao, regrava;

private:
    static int Proximo(std::deque<int>& roteiro) {
        if (roteiro.empty()) return 0;
        const int erro = roteiro.front();
        roteiro.pop_front();
        return erro;
    }
};

} // namespace

// The remembered location may be a folder, a file, or a missing file in an existing folder, and
// each yields that folder. A missing folder or an empty string yields the default.
TEST(PastaInicial, FolderOfTheRememberedLocation) {
    teste::PastaTemporaria pasta;
    const auto arquivo = pasta.Grava("marco.txt", "10");
    const auto padrao = std::filesystem::path("/padrao");
    const std::string dir = pasta.Caminho().string();
    EXPECT_EQ(PastaInicial(dir, padrao), pasta.Caminho());
    EXPECT_EQ(PastaInicial(arquivo.string(), padrao), pasta.Caminho());
    EXPECT_EQ(PastaInicial(dir + "/apagado.txt", padrao), pasta.Caminho());
    EXPECT_EQ(PastaInicial(dir + "/sumiu/apagado.txt", padrao), padrao);
    EXPECT_EQ(PastaInicial("", padrao), padrao);
}

// HOME is pointed at a fresh folder so the first start's dialog folder is known. The first session
// runs in its own scope, and its remembered name is written with GravaConfiguracao before a second
// session reads it back.
TEST(EscolheArquivoTexto, FirstStartOpensInTheHomeFolderAndTheNextInTheChosenFilesFolder) {
    teste::PastaTemporaria programa;
    teste::PastaTemporaria dados;
    teste::PastaTemporaria pessoal;
    const auto arquivo = dados.Grava("marco.txt", "10");
    const std::string home_antes = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", pessoal.Caminho().c_str(), 1);
    {
        teste::InteracaoRoteirizada interacao;
        teste::RelogioFixo relogio;
        Sessao sessao(interacao, relogio, programa.Caminho());
        sessao.ultimo_arquivo_texto = LeConfiguracao(programa.Caminho());
        interacao.arquivos.push_back(arquivo);
        EXPECT_EQ(EscolheArquivoTexto(sessao), arquivo);
        ASSERT_EQ(interacao.pedidos_arquivo.size(), 1u);
        // With nothing remembered yet (the configuration is read from an empty program folder),
        // the dialog starts in HOME.
        EXPECT_EQ(interacao.pedidos_arquivo[0].pasta, pessoal.Caminho());
        EXPECT_EQ(interacao.pedidos_arquivo[0].filtro,
                  "arquivos textos (*.txt)|*.txt|todos os arquivos (*.*)|*.*");
        EXPECT_EQ(sessao.ultimo_arquivo_texto, arquivo.string());
        GravaConfiguracao(programa.Caminho(), sessao.ultimo_arquivo_texto);
    }
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao(interacao, relogio, programa.Caminho());
    sessao.ultimo_arquivo_texto = LeConfiguracao(programa.Caminho());
    // No scripted file answers the dialog, so it is cancelled: the result is empty, the name read
    // from the configuration stays, and no message appears.
    EXPECT_TRUE(EscolheArquivoTexto(sessao).empty()); // cancelled
    ASSERT_EQ(interacao.pedidos_arquivo.size(), 1u);
    // The second start opens in the folder of the file chosen in the first session.
    EXPECT_EQ(interacao.pedidos_arquivo[0].pasta, dados.Caminho());
    EXPECT_EQ(sessao.ultimo_arquivo_texto, arquivo.string());
    EXPECT_TRUE(interacao.mensagens.empty());
    ::setenv("HOME", home_antes.c_str(), 1);
}

TEST(PastaUsuario, TheHomeFolderOrTheProgramFolder) {
    teste::PastaTemporaria programa;
    const std::string home_antes = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Both an empty HOME and a HOME that names no folder fall back to the program folder.
    for (const char* home : {"", "/nao/existe"}) {
        ::setenv("HOME", home, 1);
        EXPECT_EQ(PastaUsuario(programa.Caminho()), programa.Caminho()) << home;
    }
    ::setenv("HOME", home_antes.c_str(), 1);
}

TEST(EscolheArquivoTexto, NameOfNoFileIsRememberedAndRefused) {
    teste::PastaTemporaria programa;
    teste::InteracaoRoteirizada interacao;
    teste::RelogioFixo relogio;
    Sessao sessao(interacao, relogio, programa.Caminho());
    const auto inexistente = programa.Caminho() / "Midias" / "a\xC3\xA7\xC3\xA3o.txt"; // UTF-8 on disk
    // The dialog returns a file in a folder that was never created.
    interacao.arquivos.push_back(inexistente);
    EXPECT_TRUE(EscolheArquivoTexto(sessao).empty());
    // A refused name is still remembered, in the byte form this expectation spells out for the
    // file name part.
    EXPECT_EQ(sessao.ultimo_arquivo_texto, (programa.Caminho() / "Midias").string() + "/a\xE7\xE3o.txt");
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].titulo, "Atenção");
    EXPECT_EQ(interacao.mensagens[0].linhas, kNaoEncontrado);
}

TEST(VerificaGravacao, WritableAndReadOnlyFilesOfTheirOwnerAreWritten) {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    const auto gravavel = pasta.Grava("a.amd", "ABC");
    const auto somente_leitura = pasta.Grava("b.amd", "XYZ");
    const auto vazio = pasta.Grava("c.amd", "");
    // Only the owner's read bit is left, so the file starts read-only for its owner.
    std::filesystem::permissions(somente_leitura, std::filesystem::perms::owner_read);
    EXPECT_TRUE(VerificaGravacao(interacao, gravavel));
    EXPECT_TRUE(VerificaGravacao(interacao, somente_leitura));
    EXPECT_TRUE(VerificaGravacao(interacao, vazio));
    EXPECT_EQ(LeArquivo(gravavel), "ABC");
    EXPECT_EQ(LeArquivo(somente_leitura), "XYZ");
    EXPECT_EQ(LeArquivo(vazio), "");
    // The read-only file ends with the owner's write bit set, so the check grants write permission
    // rather than just reporting. All three contents above show nothing was changed.
    EXPECT_NE(std::filesystem::status(somente_leitura).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_TRUE(interacao.mensagens.empty());
}

TEST(VerificaGravacao, MissingFileShowsTheErrorAndCannotBeWritten) {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    EXPECT_FALSE(VerificaGravacao(interacao, pasta.Caminho() / "sumiu.amd"));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].titulo, "");
    // The message has an empty title and one line formatted as the errno number, a colon and its
    // system text.
    EXPECT_EQ(interacao.mensagens[0].linhas, std::vector<std::string>{"2: No such file or directory"});
}

TEST(VerificaGravacao, FileThatStaysReadOnlyIsNotWritable) {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    OperacoesRoteirizadas operacoes;
    // Permission to write is refused with EPERM and granting it fails with EACCES. The check
    // answers false, and the message reports the first errno, 1, not EACCES.
    operacoes.permite = {EPERM}; // another user's file
    operacoes.permissao = {EACCES};
    EXPECT_FALSE(VerificaGravacao(interacao, pasta.Grava("a.amd", "A"), operacoes));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].linhas, std::vector<std::string>{"1: Operation not permitted"});
    EXPECT_EQ(operacoes.regrava.size(), 0u);
}

TEST(VerificaGravacao, WriteProtectedMediumAsksToTryAgain) {
    teste::PastaTemporaria pasta;
    const auto midia = pasta.Grava("a.amd", "A");
    const std::string inicio =
        "Não é possivel gravar no disco porque ele está protegido contra gravação. Remova a "
        "proteção contra gravação da unidade '";
    const std::string fim = "'. Tentar novamente?";
    struct Caso {
        std::deque<int> permite, regrava;
        std::deque<Resposta> respostas;
        bool resultado;
        std::size_t perguntas;
    };
    // Each case lists the scripted errnos, the answers, the expected result and the number of
    // questions. In the second case, two EROFS rewrites are each answered Yes and the third
    // rewrite gets 0 from the empty script, so the check passes after two questions. EROFS from
    // the permission step also leads to the question, and an EIO after a retry ends in false
    // without asking again.
    const Caso casos[] = {
        {{}, {EROFS}, {Resposta::NAO}, false, 1},
        {{}, {EROFS, EROFS}, {Resposta::SIM, Resposta::SIM}, true, 2},
        {{EROFS}, {}, {Resposta::SIM}, true, 1}, // the permission cannot be changed on the protected medium
        {{}, {EROFS, EIO}, {Resposta::SIM}, false, 1},
    };
    for (const auto& c : casos) {
        teste::InteracaoRoteirizada interacao;
        interacao.respostas = c.respostas;
        OperacoesRoteirizadas operacoes;
        operacoes.permite = c.permite;
        operacoes.regrava = c.regrava;
        EXPECT_EQ(VerificaGravacao(interacao, midia, operacoes), c.resultado);
        ASSERT_EQ(interacao.mensagens.size(), c.perguntas);
        for (const auto& m : interacao.mensagens) {
            EXPECT_EQ(m.titulo, "");
            EXPECT_EQ(m.botoes, Botoes::SIM_NAO);
            ASSERT_EQ(m.linhas.size(), 1u);
            const std::string& pergunta = m.linhas[0];
            ASSERT_TRUE(pergunta.starts_with(inicio) && pergunta.ends_with(fim)) << pergunta;
            // The drive name is the text between the fixed start and end of the question. It must
            // be a leading part of the file's path.
            const std::string unidade =
                pergunta.substr(inicio.size(), pergunta.size() - inicio.size() - fim.size());
            EXPECT_TRUE(midia.string().starts_with(unidade)) << unidade; // the mount point holding the file
        }
    }
}

} // namespace quivelar
