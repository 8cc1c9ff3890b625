// `quivelar validar` end to end: the real executable on small files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "cli/versao.h"
#include "support/construtor_registro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

using teste::ComCRLF;
using teste::ExecutaQuivelar;

namespace {

// Fixture for the `validar` command. Every run uses the temporary folder's "home" as its program
// folder.
struct Validar : ::testing::Test {
    teste::PastaTemporaria pasta;
    std::filesystem::path Arquivo(const std::string& conteudo, const char* nome = "arquivo.txt") {
        return pasta.Grava(nome, conteudo);
    }
    // Creates a named pipe with mode 0600. No process in these tests writes to it.
    std::filesystem::path Fifo() {
        const auto caminho = pasta.Caminho() / "canal.txt";
        EXPECT_EQ(::mkfifo(caminho.c_str(), 0600), 0);
        return caminho;
    }
    teste::Execucao Executa(std::vector<std::string> argumentos) {
        return ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }
};

} // namespace

// The example file is taken from the source tree named by QUIVELAR_FONTE.
TEST_F(Validar, TheExampleFileIsAccepted) {
    const auto e = Executa({"validar", std::string(QUIVELAR_FONTE) + "/exemplos/exemplo.txt"});
    EXPECT_EQ(e.status, 0) << e.erro;
    EXPECT_EQ(e.saida,
              "ARQUIVO ACEITO SEM ADVERTÊNCIAS\nlidos: 3  aceitos: 3  advertidos: 0  rejeitados: 0\n");
    // An accepted run also leaves Temp/criticas.tmp and creates the Midias and Relatorios folders
    // in the program folder.
    EXPECT_TRUE(std::filesystem::exists(pasta.Caminho() / "home" / "Temp" / "criticas.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Caminho() / "home" / "Midias"));
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Caminho() / "home" / "Relatorios"));
}

TEST_F(Validar, FindingsOneALineAndAsJson) {
    const auto arquivo = Arquivo(ComCRLF({teste::Registro10(), teste::Registro11(), "5\"x"}));
    const auto texto = Executa({"validar", arquivo.string()});
    EXPECT_EQ(texto.status, 2);
    // The verdict and totals lines come first, then one line per finding with seven tab-separated
    // fields: status, line, type, start, end, document and text.
    EXPECT_EQ(texto.saida,
              "ARQUIVO REJEITADO\n"
              "lidos: 3  aceitos: 2  advertidos: 0  rejeitados: 1\n"
              "R\t3\t5\"\t1\t2\t\ttipo de registro ('5\"') inválido (veja item 7 do AnexoVI-RICMS/TV).\n"
              "R\t3\t00\t0\t0\t\tArquivo não contém registro tipo 90 (veja subitem 7.1.15 do "
              "AnexoVI-RICMS/TV).\n");
    const auto json = Executa({"validar", "--json", arquivo.string()});
    EXPECT_EQ(json.status, 2);
    // The JSON output is a single line holding one document.
    ASSERT_EQ(std::count(json.saida.begin(), json.saida.end(), '\n'), 1) << json.saida;
    const auto documento = nlohmann::json::parse(json.saida);
    EXPECT_EQ(documento["arquivo"], arquivo.string());
    EXPECT_EQ(documento["versao_programa"], kNumeroVersao);
    EXPECT_EQ(documento["versao_esquema"], 2);
    EXPECT_EQ(documento["codigo"], "rejeitado");
    EXPECT_EQ(documento["veredito"], "ARQUIVO REJEITADO");
    // The period is written as ISO dates, and the CNPJ, IE and generation 4 come from the default
    // header builders.
    EXPECT_EQ(documento["periodo"], nlohmann::json({{"inicial", "2026-11-01"}, {"final", "2026-11-30"}}));
    EXPECT_EQ(documento["cnpj"], "11222333000181");
    EXPECT_EQ(documento["ie"], "1234567850");
    EXPECT_EQ(documento["geracao"], 4);
    EXPECT_EQ(documento["totais"],
              nlohmann::json({{"lidos", 3}, {"aceitos", 2}, {"advertidos", 0}, {"rejeitados", 1}}));
    EXPECT_EQ(documento["criticas"], nlohmann::json::parse(R"([
                {"status": "R", "linha": 3, "tipo": "5\"", "posicao_inicial": 1, "posicao_final": 2,
                 "documento": "", "texto": "tipo de registro ('5\"') inválido (veja item 7 do AnexoVI-RICMS/TV)."},
                {"status": "R", "linha": 3, "tipo": "00", "posicao_inicial": 0, "posicao_final": 0,
                 "documento": "", "texto": "Arquivo não contém registro tipo 90 (veja subitem 7.1.15 do AnexoVI-RICMS/TV)."}
              ])"));
}

TEST_F(Validar, ControlBytesInAFieldKeepTheSevenFieldsOfALine) {
    // The type field holds a tab, and the line ends with an ESC byte.
    const auto arquivo = Arquivo(ComCRLF({teste::Registro10(), teste::Registro11(), "5\tx\x1b"}));
    const auto e = Executa({"validar", arquivo.string()});
    EXPECT_EQ(e.status, 2);
    std::istringstream linhas(e.saida);
    std::string linha;
    for (int i = 0; i < 3; ++i)
        std::getline(linhas, linha);
    // Six tabs mean seven fields. The tab inside the type is printed as backslash-t, so it splits
    // nothing, both in the type field and in the quoted text.
    EXPECT_EQ(std::count(linha.begin(), linha.end(), '\t'), 6) << linha;
    EXPECT_TRUE(linha.starts_with("R\t3\t5\\t\t1\t2\t\t")) << linha;
    EXPECT_NE(linha.find("('5\\t')"), std::string::npos) << linha;
}

TEST_F(Validar, TheStandardInputIsValidatedThroughACopy) {
    const auto arquivo = Arquivo(ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)}));
    const auto home = pasta.Caminho() / "home";
    // The file is fed as standard input, and the "-" argument makes the command read it.
    const auto texto = teste::Espera(teste::IniciaQuivelar({"validar", "-"}, home, home, {}, arquivo));
    EXPECT_EQ(texto.status, 0) << texto.erro;
    EXPECT_EQ(texto.saida,
              "ARQUIVO ACEITO SEM ADVERTÊNCIAS\nlidos: 3  aceitos: 3  advertidos: 0  rejeitados: 0\n");
    const auto json =
        teste::Espera(teste::IniciaQuivelar({"validar", "--json", "-"}, home, home, {}, arquivo));
    EXPECT_EQ(json.status, 0) << json.erro;
    // In JSON the input is named "-", not the path of any copy.
    EXPECT_EQ(nlohmann::json::parse(json.saida)["arquivo"], "-");
}

TEST_F(Validar, AFileWithLfLineEndsGetsAHint) {
    const std::vector<std::string> linhas = {teste::Registro10(), teste::Registro11(), teste::Registro90(3)};
    std::string so_lf;
    for (const auto& linha : linhas)
        so_lf += linha + "\n";
    const auto lf = Arquivo(so_lf, "lf.txt");
    // Only a lower bound is placed on the status of the LF file. What is checked is the hint on
    // standard error.
    const auto e = Executa({"validar", lf.string()});
    EXPECT_GE(e.status, 2);
    EXPECT_NE(
        e.erro.find("quivelar: " + lf.string() + ": o arquivo termina as linhas com LF; o layout pede CR LF"),
        std::string::npos)
        << e.erro;
    const auto crlf = Executa({"validar", Arquivo(ComCRLF(linhas), "crlf.txt").string()});
    // The same lines ending in CR LF are accepted, with standard error empty.
    EXPECT_EQ(crlf.status, 0);
    EXPECT_EQ(crlf.erro, "");
}

TEST_F(Validar, RefusalsAndCancelsExitWithThree) {
    struct Caso {
        const char* nome;
        std::filesystem::path arquivo;
        const char* mensagem;
    };
    // Each case must be cancelled before validation. The missing file case is reused for the JSON
    // check below.
    const Caso casos[] = {
        {"missing file", pasta.Caminho() / "nao-existe.txt", "   ARQUIVO NÃO ENCONTRADO"},
        {"name with a blank", Arquivo(ComCRLF({teste::Registro10(), teste::Registro11()}), "com branco.txt"),
         "VALIDAÇÃO CANCELADA - NOME DO ARQUIVO INVÁLIDO"},
        {"a named pipe, which would be read forever", Fifo(), "   ARQUIVO INVÁLIDO"},
        {"a device", "/dev/zero", "   ARQUIVO INVÁLIDO"},
        {"empty file", Arquivo("", "vazio.txt"), "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO"},
        {"binary with NUL bytes", Arquivo(std::string("\0\x01\xFF\r\n\0\0", 7), "binario.bin"),
         "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO"},
    };
    // Every case exits with 3, prints nothing on standard output, and writes "[Atenção]" and its
    // message to standard error.
    for (const auto& c : casos) {
        const auto e = Executa({"validar", c.arquivo.string()});
        EXPECT_EQ(e.status, 3) << c.nome;
        EXPECT_EQ(e.saida, "") << c.nome;
        EXPECT_NE(e.erro.find("quivelar: " + c.arquivo.string() + ": [Atenção]\n" + c.mensagem + "\n"),
                  std::string::npos)
            << c.nome << e.erro;
    }
    // As JSON, a cancelled run is a document too, with the messages shown.
    const auto json = Executa({"validar", "--json", casos[0].arquivo.string()});
    EXPECT_EQ(json.status, 3);
    const auto documento = nlohmann::json::parse(json.saida);
    EXPECT_EQ(documento["codigo"], "cancelado");
    EXPECT_EQ(documento["arquivo"], casos[0].arquivo.string());
    // The JSON document carries the same title and message line that the text run wrote to
    // standard error.
    EXPECT_EQ(documento["mensagens"][0]["titulo"], "Atenção");
    EXPECT_EQ(documento["mensagens"][0]["linhas"][0], casos[0].mensagem);
}

TEST_F(Validar, AListingThatCannotBeWrittenIsNoResult) {
    const auto arquivo = Arquivo(ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)}));
    const auto home = pasta.Caminho() / "home";
    // Standard output is /dev/full, where every write fails with ENOSPC. The listing cannot be
    // written, so the run ends with 3 and names the error.
    const auto e =
        teste::Espera(teste::IniciaQuivelar({"validar", arquivo.string()}, home, home, "/dev/full"));
    EXPECT_EQ(e.status, 3);
    EXPECT_NE(e.erro.find(std::string("saída padrão: ") + std::strerror(ENOSPC)), std::string::npos)
        << e.erro;
}

TEST_F(Validar, UsageErrorsExitWithFour) {
    // A missing file argument and an unknown command are both usage errors. --help exits with 0
    // and lists `validar`.
    EXPECT_EQ(Executa({"validar"}).status, 4);
    EXPECT_EQ(Executa({"desconhecido"}).status, 4);
    const auto ajuda = Executa({"--help"});
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_NE(ajuda.saida.find("validar"), std::string::npos);
}

TEST_F(Validar, OutputsThatWouldReplaceTheInputOrEachOtherAreRefusedBeforeTheRun) {
    const std::string conteudo = ComCRLF({teste::Registro10(), teste::Registro11()});
    const auto arquivo = Arquivo(conteudo);
    std::filesystem::create_directory(pasta.Caminho() / "sub");
    // The hard link makes "outro-nome.txt" a second name of the input file.
    std::filesystem::create_hard_link(arquivo, pasta.Caminho() / "outro-nome.txt");
    const std::string entrada = arquivo.string();
    const std::string pdf = (pasta.Caminho() / "a.pdf").string();
    // "sub/../a.pdf" names the same file as "a.pdf" through another spelling.
    const std::string mesmo_pdf = (pasta.Caminho() / "sub" / ".." / "a.pdf").string();
    // The cases are an output equal to the input, written as the same path, through "..", or by
    // the hard link; two outputs on one file; an output that is a folder; and a path beneath the
    // input file.
    const std::vector<std::string> casos[] = {
        {"--resumo", entrada},
        {"--criticas", (pasta.Caminho() / "sub" / ".." / "arquivo.txt").string()},
        {"--cfop", (pasta.Caminho() / "outro-nome.txt").string()},
        {"--resumo", pdf, "--criticas", mesmo_pdf},
        {"--criticas", pdf, "--cfop", pdf},
        {"--gia", (pasta.Caminho() / "outro-nome.txt").string()},
        {"--cfop", pdf, "--gia", mesmo_pdf},
        {"--gia", (pasta.Caminho() / "sub").string()},
        {"--criticas", (pasta.Caminho() / "arquivo.txt" / "a.pdf").string()},
    };
    for (const auto& opcoes : casos) {
        std::vector<std::string> argumentos = {"validar", entrada};
        argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
        const auto e = Executa(argumentos);
        // Each case is refused as usage with nothing printed, and the message names the first
        // option of the case.
        EXPECT_EQ(e.status, 4) << opcoes[1];
        EXPECT_EQ(e.saida, "") << opcoes[1];
        EXPECT_NE(e.erro.find(opcoes[0]), std::string::npos) << e.erro;
    }
    // After all the refusals the input is unchanged and no PDF exists.
    EXPECT_EQ(LeArquivo(arquivo), conteudo);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Validar, A100MegabyteLineWithoutLineEndNeedsLittleMemory) {
    const auto arquivo = pasta.Caminho() / "grande.txt";
    {
        std::ofstream f(arquivo, std::ios::binary);
        f << ComCRLF({teste::Registro10(), teste::Registro11()});
        // One hundred blocks of 1 << 20 = 1 048 576 'x' bytes, with no line end, make 104 857 600
        // bytes, the number quoted in the expected finding.
        const std::string bloco(1 << 20, 'x');
        for (int i = 0; i < 100; ++i)
            f << bloco;
    }
    const auto e = Executa({"validar", arquivo.string()});
    EXPECT_EQ(e.status, 2) << e.erro;
    EXPECT_NE(e.saida.find("a linha tem mais de 126 posições ='104857600'"), std::string::npos) << e.saida;
    // The run's peak memory must stay under 64 * 1024 KB, that is 64 MiB, less than the 100 MiB
    // line itself.
    EXPECT_LT(e.memoria_maxima_kb, 64 * 1024);
}

} // namespace quivelar
