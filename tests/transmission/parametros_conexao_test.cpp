/*
 * Tests LeParametrosConexao, which reads transmissao.ini from the program folder and then the
 * QUIVELAR_SFTP_* variables through a lookup function. The cases cover comments, CR LF and blanks,
 * paths resolved against the folder, the priority of the environment, the default port, refusals
 * and their messages, and the rule that a file holding a password must not be readable by others.
 */
#include "transmission/parametros_conexao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "base/cp1252.h"
#include "support/pasta_temporaria.h"

namespace quivelar {
namespace {

using teste::PastaTemporaria;

// Reads the settings of `pasta` with `variaveis` as the whole environment.
ParametrosConexao Le(const PastaTemporaria& pasta, std::map<std::string, std::string> variaveis = {}) {
    // The lambda captures the by-value map, which lives for this whole call; names missing from it
    // read as unset.
    return LeParametrosConexao(pasta.Caminho(), [&](std::string_view nome) -> std::optional<std::string> {
        const auto i = variaveis.find(std::string(nome));
        if (i == variaveis.end()) return std::nullopt;
        return i->second;
    });
}

void GravaIni(const PastaTemporaria& pasta, std::string_view conteudo, mode_t modo = 0600) {
    const auto arquivo = pasta.Grava("transmissao.ini", conteudo);
    // The mode is set after writing, so each case chooses the permissions the reader checks.
    ASSERT_EQ(chmod(arquivo.c_str(), modo), 0);
}

TEST(ParametrosConexao, ArquivoLidoComNomesRelativosAPastaDoPrograma) {
    PastaTemporaria pasta;
    // Lines starting with # or ; are comments, CR before LF and blank lines are skipped, and
    // spaces around keys and values are trimmed.
    GravaIni(pasta, "# servidor do estado\n"
                    "servidor = sftp.exemplo.tv\r\n"
                    "\n"
                    "; conta\n"
                    "  porta=2222  \n"
                    "usuario = contribuinte\n"
                    "chave = chaves/id_ed25519\n"
                    "hosts = /etc/quivelar/hosts");
    const ParametrosConexao p = Le(pasta);
    EXPECT_EQ(p.servidor, "sftp.exemplo.tv");
    EXPECT_EQ(p.porta, 2222);
    EXPECT_EQ(p.usuario, "contribuinte");
    EXPECT_EQ(p.senha, "");
    // A relative key path is joined to the program folder; the absolute hosts path stays as
    // written.
    EXPECT_EQ(p.chave, pasta.Caminho() / "chaves/id_ed25519");
    EXPECT_EQ(p.servidores_conhecidos, "/etc/quivelar/hosts");
}

TEST(ParametrosConexao, AmbienteSobrepoeOArquivo) {
    PastaTemporaria pasta;
    GravaIni(pasta, "servidor = a\nporta = 2222\nusuario = b\nsenha = s1\n");
    // Variables replace file values key by key; keys without a variable keep the file's value.
    const ParametrosConexao p = Le(pasta, {{"QUIVELAR_SFTP_SERVIDOR", "outro"},
                                           {"QUIVELAR_SFTP_PORTA", "22"},
                                           {"QUIVELAR_SFTP_SENHA", "s2"},
                                           {"QUIVELAR_SFTP_USUARIO", ""}}); // empty: the file's value stays
    EXPECT_EQ(p.servidor, "outro");
    EXPECT_EQ(p.porta, 22);
    EXPECT_EQ(p.usuario, "b");
    EXPECT_EQ(p.senha, "s2");

    PastaTemporaria sem_arquivo;
    const ParametrosConexao q = Le(sem_arquivo, {{"QUIVELAR_SFTP_SERVIDOR", "h"},
                                                 {"QUIVELAR_SFTP_USUARIO", "u"},
                                                 {"QUIVELAR_SFTP_CHAVE", "/k"},
                                                 {"QUIVELAR_SFTP_HOSTS", "hosts_do_estado"}});
    // With no port anywhere, 22 is the default.
    EXPECT_EQ(q.porta, 22);
    EXPECT_EQ(q.chave, "/k");
    // Relative paths from the environment are resolved against the program folder, like those from
    // the file.
    EXPECT_EQ(q.servidores_conhecidos, sem_arquivo.Caminho() / "hosts_do_estado");
}

TEST(ParametrosConexao, SemArquivoNemAmbienteNaoHaServidor) {
    PastaTemporaria pasta;
    try {
        (void)Le(pasta);
        ADD_FAILURE() << "settings from nowhere";
    } catch (const ErroSftp& erro) {
        EXPECT_NE(Cp1252ParaUtf8(erro.what()).find("servidor do estado não configurado"), std::string::npos);
    }
}

TEST(ParametrosConexao, Recusas) {
    struct Caso {
        const char* conteudo;
        mode_t modo;
        const char* trecho; // UTF-8
    };
    // Each case fails for one reason; ports must be all digits from 1 to 65535, and a file with a
    // password readable by the group or by others is refused.
    const Caso casos[] = {
        {"usuario = u\nsenha = segredo9\n", 0600, "servidor do estado não configurado"},
        {"servidor = h\nsenha = segredo9\n", 0600, "conta não configurada"},
        {"servidor = h\nusuario = u\n", 0600, "nem senha nem chave"},
        {"servidor = h\nusuario = u\nchave = k\nporta = 22x\n", 0600, "porta inválida"},
        {"servidor = h\nusuario = u\nchave = k\nporta = 0\n", 0600, "porta inválida"},
        {"servidor = h\nusuario = u\nchave = k\nporta = 65536\n", 0600, "porta inválida"},
        {"servidor = h\nsevidor = segredo9\n", 0600, "linha 2 não entendida"},
        {"servidor = h\nsenha: segredo9\n", 0600, "linha 2 não entendida"},
        {"servidor = h\nusuario = u\nsenha = segredo9\n", 0644, "chmod 600"},
        {"servidor = h\nusuario = u\nsenha = segredo9\n", 0640, "chmod 600"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conteudo);
        PastaTemporaria pasta;
        GravaIni(pasta, caso.conteudo, caso.modo);
        try {
            (void)Le(pasta);
            ADD_FAILURE() << "accepted";
        } catch (const ErroSftp& erro) {
            const std::string texto = Cp1252ParaUtf8(erro.what());
            // Every refusal uses SFTP_FALHA, and no message may quote the password, not even from
            // a line that was not understood.
            EXPECT_EQ(erro.Codigo(), SFTP_FALHA);
            EXPECT_NE(texto.find(caso.trecho), std::string::npos) << texto;
            EXPECT_EQ(texto.find("segredo9"), std::string::npos) << texto;
        }
    }
}

TEST(ParametrosConexao, ArquivoLegivelPorOutrosSemSenhaServe) {
    PastaTemporaria pasta;
    // Without a password, mode 0644 is accepted.
    GravaIni(pasta, "servidor = h\nusuario = u\nchave = k\n", 0644);
    EXPECT_EQ(Le(pasta).servidor, "h");
}

} // namespace
} // namespace quivelar
