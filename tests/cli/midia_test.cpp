// `quivelar midia` and `quivelar recibo` end to end, with Info-ZIP as the other side: our media lists and
// unpacks in `unzip`, and a media whose archive `zip -9` wrote opens in the program.
#include <gtest/gtest.h>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "media/formato_midia.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "support/saida_comando.h"

namespace quivelar {

namespace {

// Standard output of recibo for a media made from the fixture's accepted file.
constexpr const char* kExtratoPendente =
    "ARQUIVO ACEITO SEM ADVERTÊNCIAS\n- ARQUIVO/MIDIA PENDENTE DE ENTREGA.\n";

struct Midia : ::testing::Test {
    teste::PastaTemporaria pasta;
    std::string texto = teste::ArquivoAceito();
    std::filesystem::path arquivo = pasta.Grava("arquivo.txt", texto);
    // The default path where midia stores its media inside the program folder; the first test
    // checks that midia prints it.
    std::filesystem::path padrao = pasta.Caminho() / "home" / "Midias" / "TV_1234567850_261101_261130.amd";

    teste::Execucao Executa(const std::vector<std::string>& argumentos) {
        return teste::ExecutaQuivelar(argumentos, pasta.Caminho() / "home");
    }
    std::string Unzip(const std::string& opcoes, const std::filesystem::path& zip) {
        // Standard error is dropped and the path is quoted, so only unzip's listing or the
        // extracted bytes come back.
        return teste::SaidaComando("unzip " + opcoes + " '" + zip.string() + "' 2>/dev/null");
    }
};

} // namespace

TEST_F(Midia, OurMediaInInfoZipAndBack) {
    const auto criada = Executa({"midia", arquivo.string()});
    ASSERT_EQ(criada.status, 0) << criada.erro;
    EXPECT_EQ(criada.saida, padrao.string() + "\n");
    // unzip must list exactly one entry, with the input file's name.
    EXPECT_NE(Unzip("-l", padrao).find(" arquivo.txt\n"), std::string::npos);
    EXPECT_NE(Unzip("-l", padrao).find(" 1 file\n"), std::string::npos);
    // -p extracts to standard output, which must equal the original text byte for byte.
    EXPECT_EQ(Unzip("-p", padrao), texto);

    const auto pdf = pasta.Caminho() / "extrato.pdf";
#ifdef QUIVELAR_COM_JANELA
    const auto recibo = Executa({"recibo", padrao.string(), "--pdf", pdf.string()});
    EXPECT_NE(teste::SaidaComando("pdftotext '" + pdf.string() + "' -").find("EXTRATO DO ARQUIVO/MIDIA"),
              std::string::npos);
#else
    const auto recibo = Executa({"recibo", padrao.string()});
#endif
    EXPECT_EQ(recibo.status, 0) << recibo.erro;
    EXPECT_EQ(recibo.saida, kExtratoPendente);
}

TEST_F(Midia, AnArchiveOfInfoZipInOurHeader) {
    const auto nossa = pasta.Caminho() / "nossa.amd";
    ASSERT_EQ(Executa({"midia", arquivo.string(), "--saida", nossa.string()}).status, 0);
    const auto zip = pasta.Caminho() / "infozip.zip";
    (void)teste::SaidaComando("zip -9 -j -q '" + zip.string() + "' '" + arquivo.string() + "'");
    // The header of our own media is put in front of Info-ZIP's archive.
    const auto midia =
        pasta.Grava("infozip.amd", teste::MidiaCom(CabecalhoMidia::Le(LeArquivo(nossa)), LeArquivo(zip)));

    const auto recibo = Executa({"recibo", midia.string()});
    EXPECT_EQ(recibo.status, 0) << recibo.erro;
    EXPECT_EQ(recibo.saida, kExtratoPendente);
}

TEST_F(Midia, RefusalsAndBrokenMedia) {
    const auto rejeitado =
        Executa({"midia", pasta.Grava("rejeitado.txt", teste::ArquivoAceito() + "xx\r\n").string()});
    EXPECT_EQ(rejeitado.status, 2);
    EXPECT_NE(rejeitado.erro.find("ARQUIVO REJEITADO"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(padrao));
    // Naming the input file itself as the output is a usage error.
    EXPECT_EQ(Executa({"midia", arquivo.string(), "--saida", arquivo.string()}).status, 4);

    ASSERT_EQ(Executa({"midia", arquivo.string()}).status, 0);
    std::string corrompida = LeArquivo(padrao);
    std::string arquivo_corrompido = corrompida;
    // Byte 100 lies within the first 531 bytes, which the "header only" case treats as the header.
    corrompida[100] ^= 0x20;
    // Halfway between byte 531 and the last eight bytes; for a 1000-byte media that is (531 + 992)
    // / 2 = 761.
    arquivo_corrompido[(531 + arquivo_corrompido.size() - 8) / 2] ^= 0x20; // in the archive's compressed data
    struct Caso {
        const char* nome;
        std::string conteudo;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"one byte changed", corrompida, "ARQUIVO CORROMPIDO"},
        {"one byte of the archive changed", arquivo_corrompido, "ARQUIVO CORROMPIDO"},
        {"plain zip", teste::ArquivoZip({{"arquivo.txt", texto}}, pasta.Caminho()), "Retorno: 0"},
        {"empty", "", "Retorno: -1"},
        {"five bytes", "52 qu", "Retorno: -1"},
        {"header only", LeArquivo(padrao).substr(0, 531), "Retorno: -1"},
    };
    // Each case overwrites the same m.amd; every one must exit with 3, print nothing to standard
    // output, and name its reason in standard error.
    for (const Caso& caso : casos) {
        const auto e = Executa({"recibo", pasta.Grava("m.amd", caso.conteudo).string()});
        EXPECT_EQ(e.status, 3) << caso.nome;
        EXPECT_EQ(e.saida, "") << caso.nome;
        EXPECT_NE(e.erro.find(caso.mensagem), std::string::npos) << caso.nome << ": " << e.erro;
    }
}

} // namespace quivelar
