// `quivelar validar` on several files or a folder: one process and one line per file, the worst status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/executa.h"
#include "support/construtor_registro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {
namespace {

using teste::ComCRLF;

// Splits on '\n' with getline. A final newline adds no empty element, and an empty text gives an
// empty vector.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream fluxo(texto);
    for (std::string linha; std::getline(fluxo, linha);)
        linhas.push_back(linha);
    return linhas;
}

struct Lote : ::testing::Test {
    teste::PastaTemporaria pasta;
    // `aceito` has three lines, and its totals record declares three. `rejeitado` has a third line
    // whose type is invalid and no totals record, so it gives two findings.
    const std::string aceito = ComCRLF({teste::Registro10(), teste::Registro11(), teste::Registro90(3)});
    const std::string rejeitado = ComCRLF({teste::Registro10(), teste::Registro11(), "5\"x"});
    teste::Execucao Executa(std::vector<std::string> argumentos) {
        return teste::ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }
};

TEST_F(Lote, ThreeFilesOneRejectedGiveThreeLinesInOrderAndStatusTwo) {
    const auto a = pasta.Grava("a.txt", aceito);
    const auto b = pasta.Grava("b.txt", rejeitado);
    const auto c = pasta.Grava("c.txt", aceito);
    const std::string totais_aceito = "lidos: 3  aceitos: 3  advertidos: 0  rejeitados: 0";
    // The output must follow argument order (c, b, a) both with one job and with three.
    for (const char* tarefas : {"1", "3"}) {
        const auto e = Executa({"validar", "--jobs", tarefas, c.string(), b.string(), a.string()});
        // The batch status is the worst of its files: one rejection makes it 2.
        EXPECT_EQ(e.status, 2) << e.erro;
        EXPECT_EQ(Linhas(e.saida),
                  (std::vector<std::string>{
                      c.string() + "\tARQUIVO ACEITO SEM ADVERTÊNCIAS\t" + totais_aceito,
                      b.string() + "\tARQUIVO REJEITADO\tlidos: 3  aceitos: 2  advertidos: 0  rejeitados: 1",
                      a.string() + "\tARQUIVO ACEITO SEM ADVERTÊNCIAS\t" + totais_aceito}))
            << tarefas;
    }

    // With --json each file gives one document per line, still in argument order.
    const auto json = Executa({"validar", "--json", a.string(), b.string(), c.string()});
    EXPECT_EQ(json.status, 2);
    const auto linhas = Linhas(json.saida);
    ASSERT_EQ(linhas.size(), 3U) << json.saida;
    const std::pair<std::filesystem::path, const char*> esperados[] = {
        {a, "aceito"}, {b, "rejeitado"}, {c, "aceito"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto documento = nlohmann::json::parse(linhas[i]);
        EXPECT_EQ(documento["arquivo"], esperados[i].first.string());
        EXPECT_EQ(documento["codigo"], esperados[i].second);
    }
    // The rejected file's document holds two findings: the invalid type and the missing type 90
    // record.
    EXPECT_EQ(nlohmann::json::parse(linhas[1])["criticas"].size(), 2U);
}

TEST_F(Lote, AFolderStandsForItsFilesAndACancelledFileIsTheWorst) {
    const auto pasta_lote = pasta.Caminho() / "lote";
    std::filesystem::create_directory(pasta_lote);
    // x is written before w, yet w's line comes first in the output. The empty ".oculto" adds no
    // line.
    const auto x = pasta.Grava("lote/x.txt", rejeitado);
    const auto w = pasta.Grava("lote/w.txt", aceito);
    (void)pasta.Grava("lote/.oculto", "");
    const auto ausente = pasta.Caminho() / "ausente.txt";

    const auto e = Executa({"validar", pasta_lote.string(), ausente.string()});
    // The missing file is cancelled, which makes the worst status 3, and its line comes after the
    // folder's files.
    EXPECT_EQ(e.status, 3);
    EXPECT_EQ(Linhas(e.saida), (std::vector<std::string>{
                                   w.string() + "\tARQUIVO ACEITO SEM ADVERTÊNCIAS\tlidos: 3  aceitos: 3  "
                                                "advertidos: 0  rejeitados: 0",
                                   x.string() + "\tARQUIVO REJEITADO\tlidos: 3  aceitos: 2  advertidos: 0  "
                                                "rejeitados: 1",
                                   ausente.string() + "\tVALIDAÇÃO CANCELADA"}));
    // The cancel message goes to standard error, while standard output only carries the "VALIDAÇÃO
    // CANCELADA" line.
    EXPECT_NE(e.erro.find("quivelar: " + ausente.string() + ": [Atenção]\n   ARQUIVO NÃO ENCONTRADO"),
              std::string::npos)
        << e.erro;

    const auto so_pasta = Executa({"validar", pasta_lote.string()});
    // The folder alone gives status 2 and two lines, so the hidden file is still skipped.
    EXPECT_EQ(so_pasta.status, 2);
    EXPECT_EQ(Linhas(so_pasta.saida).size(), 2U);
}

TEST_F(Lote, ReportsAndTheStandardInputAreForOneFile) {
    const auto a = pasta.Grava("a.txt", aceito);
    const auto b = pasta.Grava("b.txt", aceito);
    // The two refused cases are a PDF report asked for with two input files, and standard input
    // "-" beside a file. Both are usage errors with nothing printed.
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"validar", a.string(), b.string(), "--resumo",
                                   (pasta.Caminho() / "r.pdf").string()},
          std::vector<std::string>{"validar", a.string(), "-"}}) {
        const auto e = Executa(argumentos);
        EXPECT_EQ(e.status, 4) << argumentos.back();
        EXPECT_EQ(e.saida, "");
    }
}

} // namespace
} // namespace quivelar
