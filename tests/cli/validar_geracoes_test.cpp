// Files of the older layout generations through the command line: archived files, judged at a reference date
// of their own period.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/executa.h"
#include "cli/gerado.h"
#include "support/construtor_registro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

// Fixture whose runs all use the temporary folder's "home" as the program folder.
struct Geracoes : ::testing::Test {
    teste::PastaTemporaria pasta;
    teste::Execucao Executa(const std::vector<std::string>& argumentos) {
        return teste::ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }
};

// The verdict of a file accepted without warnings. It is checked as the second field of batch
// lines and as the first line of a receipt.
constexpr const char* kAceito = "ARQUIVO ACEITO SEM ADVERTÊNCIAS";

} // namespace

TEST_F(Geracoes, ALargeGeneratedFileOfEachOlderGenerationIsAcceptedAtADateOfItsPeriod) {
    struct Caso {
        int geracao;
        char convenio;
        const char* data_referencia;
    };
    // Each case pairs a layout generation with a code character and a reference date inside the
    // generated period. Generation 3 is tried with two codes.
    for (const Caso& c : {Caso{3, '3', "20041231"}, Caso{3, '2', "20041231"}, Caso{2, '2', "20021231"},
                          Caso{1, '1', "20021231"}}) {
        const auto arquivo =
            teste::GravaGerado(pasta.Caminho() / ("g" + std::to_string(c.geracao) + c.convenio + ".txt"),
                               100000, 7, 0, c.geracao, c.convenio);
        const auto e =
            Executa({"validar", "--json", "--data-referencia", c.data_referencia, arquivo.string()});
        EXPECT_EQ(e.status, 0) << c.geracao << e.erro;
        const auto documento = nlohmann::json::parse(e.saida);
        EXPECT_EQ(documento["geracao"], c.geracao);
        EXPECT_EQ(documento["totais"]["lidos"], 100000);
        EXPECT_EQ(documento["criticas"].size(), 0U) << documento["criticas"].dump().substr(0, 2000);

        // Judged at the clock's date, the period is more than five years back.
        const auto hoje = Executa({"validar", arquivo.string()});
        // The same file without --data-referencia is cancelled with 3. Only the tail of the
        // message is matched.
        EXPECT_EQ(hoje.status, 3) << c.geracao;
        EXPECT_NE(hoje.erro.find("') retroage a mais de cinco anos."), std::string::npos) << hoje.erro;
    }
}

TEST_F(Geracoes, RecordTypesAGenerationDoesNotKnowAreInvalidTypes) {
    struct Caso {
        const char* inicio;
        const char* fim;
        char codigo;
        const char* data_referencia;
        const char* tipo;
        const char* critica; // none: the file is accepted
    };
    // The verdict and totals of a four-line file with one rejected record. Each rejecting case
    // appends its own finding line to it.
    const std::string rejeitado = "ARQUIVO REJEITADO\nlidos: 4  aceitos: 3  advertidos: 0  rejeitados: 1\n";
    const Caso casos[] = {
        {"20041201", "20041231", '3', "20041231", "85",
         "R\t3\t85\t1\t2\t\ttipo de registro ('85') inválido (veja item 7 do AnexoVI-RICMS/TV).\n"},
        {"20030101", "20030131", '2', "20031231", "86",
         "R\t3\t86\t1\t2\t\ttipo de registro ('86') inválido (veja item 7 do AnexoVI-RICMS/TV).\n"},
        {"20020101", "20020131", '1', "20021231", "74",
         "R\t3\t74\t1\t2\t\ttipo de registro ('74') inválido (veja item 7 do AnexoVI-RICMS/TV).\n"},
        // Counted only by the oldest layout, declared in the totals like any other.
        {"20020101", "20020131", '1', "20021231", "88", nullptr},
    };
    // Each case writes a header for its period and code, record 11, one bare record of the tested
    // type, and a totals record.
    for (const Caso& c : casos) {
        const bool conhecido = c.critica == nullptr;
        const auto arquivo = pasta.Grava(
            "antigo.txt",
            teste::ComCRLF({teste::Registro10(c.inicio, c.fim, c.codigo), teste::Registro11(),
                            teste::ConstrutorRegistro(c.tipo),
                            conhecido ? teste::Registro90({{"88", 1}, {"99", 4}}) : teste::Registro90(3)}));
        const auto e = Executa({"validar", "--data-referencia", c.data_referencia, arquivo.string()});
        const std::string esperada =
            conhecido
                ? "ARQUIVO ACEITO SEM ADVERTÊNCIAS\nlidos: 4  aceitos: 4  advertidos: 0  rejeitados: 0\n"
                : rejeitado + c.critica;
        // The whole standard output is compared, verdict, totals and findings, so an extra finding
        // in any case fails it.
        EXPECT_EQ(e.saida, esperada) << c.codigo << " " << c.tipo << e.erro;
    }
}

TEST_F(Geracoes, TheReferenceDateReachesTheBatchTheMediaAndTheReceipt) {
    const auto primeiro = teste::GravaGerado(pasta.Caminho() / "um.txt", 2000, 1, 0, 3);
    const auto segundo = teste::GravaGerado(pasta.Caminho() / "dois.txt", 2000, 2, 0, 3);
    const auto lote =
        Executa({"validar", "--data-referencia", "20041231", primeiro.string(), segundo.string()});
    EXPECT_EQ(lote.status, 0) << lote.erro << lote.saida;
    // `rfind(..., 0) == 0` holds only when the output starts with the first file's line, which
    // shows that lines follow argument order.
    EXPECT_EQ(lote.saida.rfind(primeiro.string() + "\t" + kAceito + "\t", 0), 0U) << lote.saida;
    // The second file's line must follow a newline, so it is a whole line of its own.
    EXPECT_NE(lote.saida.find("\n" + segundo.string() + "\t" + kAceito + "\t"), std::string::npos)
        << lote.saida;

    const auto midia = pasta.Caminho() / "antigo.amd";
    // The media is made from the first file with the same reference date. The receipt run below
    // needs it again to accept the period.
    const auto criada =
        Executa({"midia", "--data-referencia", "20041231", primeiro.string(), "--saida", midia.string()});
    ASSERT_EQ(criada.status, 0) << criada.erro;
    const auto recibo = Executa({"recibo", "--data-referencia", "20041231", midia.string()});
    EXPECT_EQ(recibo.status, 0) << recibo.erro;
    // The receipt of a fresh media shows the accepted verdict and that the media is still pending
    // delivery.
    EXPECT_EQ(recibo.saida, std::string(kAceito) + "\n- ARQUIVO/MIDIA PENDENTE DE ENTREGA.\n");
}

TEST_F(Geracoes, AReferenceDateMustBeADayOfTheCalendar) {
    const auto arquivo =
        pasta.Grava("arquivo.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11()}));
    // The refused dates are month 13, 29 February of a non-leap year, seven digits, a letter in
    // the day, and year zero. Each is tried with all three commands.
    for (const char* data : {"20041331", "20050229", "2004123", "2004123a", "00000101"})
        for (const char* comando : {"validar", "midia", "recibo"}) {
            const auto e = Executa({comando, "--data-referencia", data, arquivo.string()});
            // Each bad date is a usage error (4) whose message quotes the date exactly as given.
            EXPECT_EQ(e.status, 4) << comando << " " << data;
            EXPECT_NE(e.erro.find(std::string("--data-referencia: data ") + data + " inválida"),
                      std::string::npos)
                << e.erro;
        }
}

} // namespace quivelar
