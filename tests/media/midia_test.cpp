// The media file: its byte sum, header and proposed name; a media built from a file, laid out byte for byte
// and checked; and its unpacking, which refuses what would write outside its folder.
#include <gtest/gtest.h>

#include <random>

#include "base/arquivo.h"
#include "base/binario.h"
#include "media/compactacao.h"
#include "media/descompactacao.h"
#include "media/escrita_midia.h"
#include "media/formato_midia.h"
#include "media/integridade.h"
#include "support/construtor_registro.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/validacao.h"

namespace quivelar {

namespace {

// The reference sum, adding each byte as unsigned, that SomaBytes is compared with.
std::uint64_t SomaUmAUm(std::string_view dados) {
    std::uint64_t soma = 0;
    for (const char c : dados)
        soma += static_cast<unsigned char>(c);
    return soma;
}

// Checks the media's integrity and ignores the progress reports.
std::optional<CabecalhoMidia> Confere(const std::filesystem::path& midia) {
    return ConfereIntegridade(midia, [](int) {});
}

// A header with the signature, the declared text size and the two records. The sizes of the
// compressed archive and of the media are left as default.
CabecalhoMidia Cabecalho(double tamanho_arquivo) {
    CabecalhoMidia c;
    c.controle.assinatura = "quivelar";
    c.controle.tamanho_arquivo = tamanho_arquivo;
    c.registro10.Preenche(teste::Registro10("20050101", "20050131"));
    c.registro11.Preenche(teste::Registro11());
    return c;
}

struct Midia : ::testing::Test {
    teste::PastaTemporaria pasta;
    std::filesystem::path destino = pasta.Caminho() / "extraido";

    // The media of `texto`, saved as "arquivo.txt", as the program builds it; `zip` gets the archive.
    std::filesystem::path Constroi(const std::string& texto, std::string* zip = nullptr) {
        const auto arquivo = pasta.Grava("arquivo.txt", texto);
        const auto arquivo_zip = pasta.Caminho() / "midia.zip";
        // The archive must report status 0, the full text size and the same checksum that
        // SomaControle gives for the text.
        const Compactacao c = CompactaArquivo(arquivo, texto.size(), arquivo_zip);
        EXPECT_EQ(c.status, 0) << c.erro;
        EXPECT_EQ(c.tamanho, texto.size());
        EXPECT_EQ(c.soma_controle, SomaControle(arquivo));
        if (zip) *zip = LeArquivo(arquivo_zip);
        CabecalhoMidia cabecalho = Cabecalho(static_cast<double>(texto.size()));
        const auto midia = pasta.Caminho() / "midia.amd";
        // GravaMidia writes the header, then the archive, then the sum.
        GravaMidia(cabecalho, arquivo_zip, midia);
        return midia;
    }

    // Each call overwrites the same midia.amd.
    std::filesystem::path Grava(const std::string& conteudo) { return pasta.Grava("midia.amd", conteudo); }

    // The files the unpacking left in the destination folder.
    std::vector<std::string> Extraidos() const {
        std::vector<std::string> nomes;
        std::error_code erro;
        // A missing folder gives an empty list. The order is the directory's own, and each case
        // here expects at most one file.
        for (std::filesystem::directory_iterator it(destino, erro), fim; !erro && it != fim;
             it.increment(erro))
            nomes.push_back(it->path().filename().string());
        return nomes;
    }
};

} // namespace

TEST(SomaBytes, IsTheSumOfTheUnsignedBytes) {
    std::mt19937 aleatorio(7);
    // The sizes are 0 and values on and beside multiples of 8 and 1024.
    for (const std::size_t tamanho : {0, 1, 7, 8, 9, 1023, 1024, 1031, 3 * 1024 + 5}) {
        std::string dados(tamanho, '\0');
        for (char& c : dados)
            c = static_cast<char>(aleatorio());
        EXPECT_EQ(SomaBytes(dados), SomaUmAUm(dados)) << tamanho;
        const std::string maximos(tamanho, '\xFF');
        // With every byte 0xFF the sum is 255 times the size: 1024 bytes give 261120.
        EXPECT_EQ(SomaBytes(maximos), 255 * tamanho) << tamanho;
    }
    // 300 times 255 is 76500, which a double holds exactly.
    EXPECT_EQ(static_cast<double>(SomaBytes(std::string(300, '\xFF'))), 76500.0);
}

TEST(CabecalhoMidia, TakesTheBytesBeforeTheArchive) {
    const CabecalhoMidia c = Cabecalho(10000);
    const std::string bytes = c.Serializa();
    // Byte layout of the 531 header bytes: "52 " at 0 to 2, the signature at 3 to 10, registro10
    // at 279 to 404 and registro11 at 405 to 530, the two records being 126 bytes each.
    ASSERT_EQ(bytes.size(), 531u);
    EXPECT_EQ(bytes.substr(0, 3), "52 ");
    EXPECT_EQ(bytes.substr(3, 8), "quivelar");
    EXPECT_EQ(bytes.substr(279, 126), c.registro10.Texto());
    EXPECT_EQ(bytes.substr(405, 126), c.registro11.Texto());
    EXPECT_EQ(CabecalhoMidia::Le(bytes).controle, c.controle);
    // One byte short of the header makes Le throw out_of_range.
    EXPECT_THROW((void)CabecalhoMidia::Le(bytes.substr(0, 530)), std::out_of_range);
}

TEST(NomePropostoMidia, UfRegistrationAndPeriod) {
    auto nome = [](std::string_view ie) {
        Registro r10;
        // The registration goes at offset 17 of registro10.
        r10.Preenche(teste::ConstrutorRegistro(teste::Registro10("20050101", "20050131")).Em(17, ie).Texto());
        return NomePropostoMidia(r10);
    };
    // The name is "TV_", the trimmed registration, then each period date as yymmdd. For example
    // 20050101 becomes 050101.
    EXPECT_EQ(nome("    123456    "), "TV_123456_050101_050131.amd");
    EXPECT_EQ(nome("1234567850    "), "TV_1234567850_050101_050131.amd");
    // Each slash becomes an underscore.
    EXPECT_EQ(nome("  ../../x/y   "), "TV_.._.._x_y_050101_050131.amd"); // never a path
}

TEST_F(Midia, HeaderArchiveAndSumByteForByte) {
    std::string texto;
    // The line numbers vary with i*7919 % 10007, so the text is not one repeated line. It is then
    // cut to exactly 10000 bytes.
    for (int i = 0; texto.size() < 10000; ++i)
        texto += "linha " + std::to_string(i * 7919 % 10007) + "\r\n";
    texto.resize(10000);
    std::string zip;
    const auto midia = Constroi(texto, &zip);
    const std::string bytes = LeArquivo(midia);
    const std::size_t z = zip.size();

    // The file is the 531-byte header, the z bytes of the archive and an 8-byte sum.
    ASSERT_EQ(bytes.size(), 531 + z + 8);
    EXPECT_EQ(bytes.substr(531, z), zip);
    const CabecalhoMidia lido = CabecalhoMidia::Le(bytes);
    EXPECT_EQ(lido.controle.tamanho_compactado, static_cast<double>(z));
    // The header records the archive size z and a media size of 531 + z + 40. For z = 3000 that is
    // 3571.
    EXPECT_EQ(lido.controle.tamanho_midia, static_cast<double>(531 + z + 40));
    // The last 8 bytes read as a double equal the unsigned byte sum of every byte before them.
    EXPECT_EQ(LeitorBinario(bytes.substr(531 + z)).Double(),
              static_cast<double>(SomaUmAUm(bytes.substr(0, 531 + z))));

    std::vector<int> progresso;
    const auto conferido = ConfereIntegridade(midia, [&](int p) { progresso.push_back(p); });
    ASSERT_TRUE(conferido);
    EXPECT_EQ(conferido->controle, lido.controle);
    EXPECT_EQ(conferido->registro10.Texto(), lido.registro10.Texto());
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso.back(), 101); // the display caps it at 100

    // The unpacking gives back one file, named as in the archive, with the text's bytes.
    const Descompactacao d = DescompactaMidia(midia, destino);
    EXPECT_EQ(d.status, kMidiaExtraida);
    ASSERT_EQ(d.extraidos, std::vector<std::filesystem::path>{destino / "arquivo.txt"});
    EXPECT_EQ(LeArquivo(d.extraidos[0]), texto);
}

TEST_F(Midia, OneByteChangedAnywhereIsCorrupt) {
    const auto midia = Constroi(teste::ArquivoAceito());
    const std::string original = LeArquivo(midia);
    const std::size_t n = original.size();
    // The positions are the first byte, the signature, the byte just before registro10, a byte
    // inside registro10, the first archive byte, a middle byte, the last archive byte, the first
    // sum byte and the last sum byte. At each one the lowest bit is flipped.
    for (const std::size_t posicao : {std::size_t{0}, std::size_t{3}, std::size_t{278}, std::size_t{300},
                                      std::size_t{531}, (531 + n) / 2, n - 9, n - 8, n - 1}) {
        std::string alterado = original;
        alterado[posicao] = static_cast<char>(alterado[posicao] ^ 0x01);
        EXPECT_FALSE(Confere(Grava(alterado))) << posicao;
    }
    // The unaltered media passes, so each failure above comes from the flipped byte.
    EXPECT_TRUE(Confere(Grava(original)));
}

TEST_F(Midia, TooShortForAHeaderAndASumIsCorrupt) {
    // Eight zero bytes hold the sum (0) of the none before them: only the length refuses them.
    for (const std::size_t tamanho : {0, 5, 8, 538})
        EXPECT_FALSE(Confere(Grava(std::string(tamanho, '\0')))) << tamanho;
    // A default header over an empty archive, with its sum, is accepted.
    EXPECT_TRUE(Confere(Grava(teste::MidiaCom({}, ""))));
}

TEST_F(Midia, UnpackingStatuses) {
    const std::string texto = teste::ArquivoAceito();
    const CabecalhoMidia cabecalho = Cabecalho(static_cast<double>(texto.size()));
    // Wraps a zip built from the given entries in the same header, whose declared size is that of
    // the text.
    auto midia_de = [&](const std::vector<teste::EntradaZip>& entradas) {
        return teste::MidiaCom(cabecalho, teste::ArquivoZip(entradas, pasta.Caminho()));
    };
    const std::string valida = midia_de({{"apt.aut", texto}});
    struct Caso {
        const char* nome;
        std::string conteudo;
        std::int32_t status;
        std::vector<std::string> extraidos;
    };
    // Statuses: 1 means extracted, 0 a plain zip that is no media, -1 an unreadable media, -2 an
    // unsafe or oversized entry. Any unsafe entry, even after a good one, leaves nothing
    // extracted. Folder entries are dropped and their file lands directly in the destination, and
    // only the first file is taken. An entry one byte larger than the header's declared size is
    // refused.
    const Caso casos[] = {
        {"media", valida, 1, {"apt.aut"}},
        {"plain zip", teste::ArquivoZip({{"apt.aut", texto}}, pasta.Caminho()), 0, {}},
        {"empty file", "", -1, {}},
        {"foreign file", std::string(4000, 'x'), -1, {}},
        {"truncated", valida.substr(0, valida.size() / 2), -1, {}},
        {"absolute name", midia_de({{"/tmp/apt.aut", texto}}), -2, {}},
        {"climbing name", midia_de({{"../apt.aut", texto}}), -2, {}},
        {"climbing inside", midia_de({{"a/../../apt.aut", texto}}), -2, {}},
        {"backslashes", midia_de({{"a\\..\\..\\apt.aut", texto}}), -2, {}},
        {"drive", midia_de({{"C:apt.aut", texto}}), -2, {}},
        {"link", midia_de({{"apt.aut", "/etc/passwd", true}}), -2, {}},
        {"later entry unsafe", midia_de({{"apt.aut", texto}, {"../x", "x"}}), -2, {}},
        {"folders only", midia_de({{"pasta/", ""}}), -2, {}},
        {"folders dropped", midia_de({{"pasta/", ""}, {"pasta/sub/apt.aut", texto}}), 1, {"apt.aut"}},
        {"first file only", midia_de({{"um.txt", texto}, {"dois.txt", texto}}), 1, {"um.txt"}},
        {"larger than declared", midia_de({{"apt.aut", texto + " "}}), -2, {}},
    };
    for (const Caso& caso : casos) {
        // Clearing the destination before each case makes Extraidos list only that case's files.
        std::filesystem::remove_all(destino);
        const Descompactacao d = DescompactaMidia(Grava(caso.conteudo), destino);
        EXPECT_EQ(d.status, caso.status) << caso.nome;
        EXPECT_EQ(Extraidos(), caso.extraidos) << caso.nome;
        // The returned list must count the same files as the folder holds.
        EXPECT_EQ(d.extraidos.size(), caso.extraidos.size()) << caso.nome;
    }
    // Neither the climbing names nor the absolute name left a file beside the destination or in
    // /tmp.
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "apt.aut"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/apt.aut"));
}

} // namespace quivelar
