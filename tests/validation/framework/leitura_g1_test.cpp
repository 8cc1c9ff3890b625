// The reading of a file of the oldest layout: what its pre-read gathers and refuses, the missing, empty and
// single-record files told by its first-records step, and the cancel messages of a file it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/erro.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "validation/framework/etapas.h"

namespace quivelar {

using teste::ComCRLF;
using teste::ConstrutorRegistro;
using teste::Registro10;
using teste::Registro11;
using teste::Registro90;

namespace {

const std::string kInvalido = "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO";
const std::string kUmaLinhaLonga = "- o arquivo contém apenas uma única linha com mais de 126 posições ";

std::string Cabecalho10() {
    return Registro10("20020801", "20020831", '1');
}

// The steps of a run called one by one on "arquivo.txt", so that a test can act between them.
struct Etapas {
    explicit Etapas(Geracao geracao, std::string_view conteudo)
        : arquivo(v.pasta.Grava("arquivo.txt", conteudo)), ctx(ambiente, v.dados, geracao, arquivo) {
        v.relogio.agora = {2003, 1, 10, 8, 0, 0};
        v.dados.geracao = geracao;
    }

    teste::ExecucaoValidacao v;
    std::filesystem::path arquivo;
    AmbienteValidacao ambiente{v.interacao, v.relogio, v.progresso, v.pasta.Caminho(), v.pasta_temp};
    ContextoValidacao ctx;
};

// The file read from its start again, now a folder: opened, it cannot be read.
void TrocaPorPasta(const std::filesystem::path& arquivo) {
    std::filesystem::remove(arquivo);
    std::filesystem::create_directory(arquivo);
}

} // namespace

TEST(LeituraG1, CancelMessages) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        std::vector<std::string> mensagem;
    };
    const std::vector<std::string> unico = {kInvalido, "", "- O arquivo contém apenas um único registro.",
                                            "- verifique se o mesmo está de acordo com o subitem 5.1.2 do "
                                            "AnexoVI-RICMS/TV."};
    const std::vector<std::string> primeiro = {kInvalido, "",
                                               "- O primeiro registro do arquivo deve ser do tipo 10."};
    const std::vector<std::string> longa = {kInvalido, "", kUmaLinhaLonga,
                                            "- veja subitem 5.1.2 do AnexoVI-RICMS/TV."};
    const Caso casos[] = {
        {"empty file", "", {kInvalido, "", "- O arquivo selecionado não contém dados."}},
        {"one type-10 line", Cabecalho10() + "\r\n", unico},
        {"one type-10 line without its line end", Cabecalho10(), unico},
        // A single line that is no type-10 record is refused as a first record.
        {"one line end only", "\r\n", primeiro},
        {"one type-90 line", Registro90(1) + "\r\n", primeiro},
        {"line feeds only", Cabecalho10() + "\n" + Registro11() + "\n" + Registro90(3) + "\n", longa},
        {"one long line between blanks", "  " + std::string(127, 'X') + "   \r\n", longa},
        // Longer than a record only with its trailing blanks: read as a type-10 record alone.
        {"one type-10 line followed by blanks", Cabecalho10() + std::string(40, ' ') + "\r\n", unico},
        {"second record not 11",
         ComCRLF({Cabecalho10(), Registro90(2)}),
         {kInvalido, "", "- O segundo registro do arquivo deve ser do tipo 11."}},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao v;
        v.relogio.agora = {2003, 1, 10, 8, 0, 0};
        EXPECT_FALSE(v.Valida(c.conteudo, Geracao::G1)) << c.nome;
        EXPECT_EQ(v.UnicaMensagem(), c.mensagem) << c.nome;
    }
}

TEST(LeituraG1, MissingFileToldByTheFirstRecordsStep) {
    Etapas e(Geracao::G1, "");
    std::filesystem::remove(e.arquivo);
    ASSERT_TRUE(PreLeitura(e.ctx));
    EXPECT_FALSE(ValidaRegistrosIniciais(e.ctx));
    EXPECT_EQ(e.v.UnicaMensagem(),
              (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO NÃO ENCONTRADO", "",
                                        "- O arquivo selecionado não foi localizado."}));
}

// The period dates of the oldest layout are judged by the type-10 rule, in its own words.
TEST(LeituraG1, ImpossibleDataInicialJudgedByTheHeaderRule) {
    teste::ExecucaoValidacao v;
    v.relogio.agora = {2003, 1, 10, 8, 0, 0};
    EXPECT_FALSE(v.Valida(ComCRLF({Registro10("20020231", "20020331", '1'), Registro11()}), Geracao::G1));
    const auto mensagem = v.UnicaMensagem();
    ASSERT_EQ(mensagem.size(), 5u);
    EXPECT_EQ(mensagem[2], "   Registro tipo 10 campo Data Inicial (posição 108 a 115): ");
    EXPECT_EQ(mensagem[3], "   - a informação ('20020231') não é uma data válida.");
}

TEST(LeituraG1, PreReadFlagsByGeneration) {
    struct Caso {
        Geracao geracao;
        bool existe_60a, existe_77, existe_88ecf, inventarios;
    };
    const std::string conteudo = ComCRLF({
        Cabecalho10(),
        Registro11(),
        ConstrutorRegistro("51").Texto(),
        ConstrutorRegistro("60").Em(3, "M").Texto(),
        ConstrutorRegistro("71").Texto(),
        ConstrutorRegistro("74").Em(3, "20020831").Texto(),
        ConstrutorRegistro("77").Texto(),
        ConstrutorRegistro("88").Em(3, "ECF").Texto(),
    });
    const Caso casos[] = {
        {Geracao::G1, true, false, false, false},
        {Geracao::G2, false, false, true, true},
        {Geracao::G3, false, true, true, true},
        {Geracao::G4, false, true, true, true},
    };
    for (const auto& c : casos) {
        Etapas e(c.geracao, conteudo);
        ASSERT_TRUE(PreLeitura(e.ctx));
        const auto g = static_cast<int>(c.geracao);
        EXPECT_TRUE(e.ctx.existe_50a54) << g;
        EXPECT_TRUE(e.ctx.existe_71) << g;
        EXPECT_EQ(e.ctx.existe_60a, c.existe_60a) << g;
        EXPECT_EQ(e.ctx.existe_77, c.existe_77) << g;
        EXPECT_EQ(e.ctx.existe_88ecf, c.existe_88ecf) << g;
        EXPECT_EQ(e.v.dados.inventarios.size(), c.inventarios ? 1u : 0u) << g;
    }
}

// A file that can no longer be read when the first records are read again: the oldest layout tells it as an
// invalid file; the others leave it to the driver's handler.
TEST(LeituraG1, ReadErrorOfTheFirstRecords) {
    Etapas e(Geracao::G1, ComCRLF({Cabecalho10(), Registro11(), Registro90(3)}));
    ASSERT_TRUE(PreLeitura(e.ctx));
    TrocaPorPasta(e.arquivo);
    EXPECT_FALSE(ValidaRegistrosIniciais(e.ctx));
    const auto mensagem = e.v.UnicaMensagem();
    ASSERT_EQ(mensagem.size(), 4u);
    EXPECT_EQ(mensagem[0], kInvalido);
    EXPECT_EQ(mensagem[1], "");
    EXPECT_EQ(mensagem[2].rfind("- Erro (21): ", 0), 0u) << mensagem[2]; // EISDIR
    EXPECT_EQ(mensagem[2].back(), '.');
    EXPECT_EQ(mensagem[3], "- Verifique se o arquivo selecionado é um arquivo texto.");

    Etapas g4(Geracao::G4, ComCRLF({Registro10(), Registro11(), Registro90(3)}));
    ASSERT_TRUE(PreLeitura(g4.ctx));
    TrocaPorPasta(g4.arquivo);
    EXPECT_THROW((void)ValidaRegistrosIniciais(g4.ctx), ErroSistema);
}

// The main pass of the oldest layout ends at a line it cannot read, naming it. A read error in the middle of
// a file cannot be provoked here: the lines are taken from a folder, which fails at its first line.
TEST(LeituraG1, ReadErrorOfTheMainPassNamesTheLine) {
    Etapas e(Geracao::G1, ComCRLF({Cabecalho10(), Registro11(), Registro90(3)}));
    ASSERT_TRUE(PreLeitura(e.ctx));
    ASSERT_TRUE(ValidaRegistrosIniciais(e.ctx));
    e.v.interacao.mensagens.clear();
    TrocaPorPasta(e.arquivo);
    e.ctx.linhas.Abre(e.arquivo, Geracao::G1, e.ctx.indices, false);
    EXPECT_FALSE(ValidaRegistros(e.ctx));
    const auto mensagem = e.v.UnicaMensagem();
    ASSERT_EQ(mensagem.size(), 5u);
    EXPECT_EQ(mensagem[0], "VALIDAÇÃO CANCELADA - ERRO AO LER LINHA 1");
    EXPECT_EQ(mensagem[1], "");
    EXPECT_EQ(mensagem[2].rfind("- Erro (21): ", 0), 0u) << mensagem[2];
    EXPECT_NE(mensagem[2].back(), '.');
    EXPECT_EQ(mensagem[3], "- Verifique se a linha 1 contém caracteres inválidos.");
    EXPECT_EQ(mensagem[4], "- Verifique se o arquivo selecionado é um arquivo texto.");
}

} // namespace quivelar
