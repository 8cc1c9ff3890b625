// Whole files through ValidaArquivo: the pre-read and its cancel messages, the first two records, the line
// reader's findings, the dispatch, the end-of-file findings, the count table and the checksum.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "base/cp1252.h"
#include "support/achado.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/soma_controle.h"
#include "validation/framework/validacao.h"

namespace quivelar {

using teste::Achado;
using teste::ComCRLF;
using teste::ConstrutorRegistro;
using teste::Registro10;
using teste::Registro11;
using teste::Registro90;

namespace {

// A type-56 record that passes its rule: lines that count without findings.
ConstrutorRegistro Veiculo() {
    // The tests below count lines from this builder as read and accepted with no findings: seven
    // of them give column 8 the counts 7, 7, 0, 0.
    return ConstrutorRegistro("56").Em(35, "001").Em(38, "P1").Em(67, "0000");
}

std::vector<Achado> Achados(const teste::ExecucaoValidacao& v) {
    return teste::Achados(v.Criticas());
}

// The closing finding when no type-90 record is read: it carries type "00" and positions 0 and 0,
// and it is put on the last line.
const std::string kSemNoventa =
    "Arquivo não contém registro tipo 90 (veja subitem 7.1.15 do AnexoVI-RICMS/TV).";

} // namespace

// In each case the run is cancelled: Valida returns false and shows one message titled "Atenção",
// compared line by line, with an empty second line. Lines split only at CRLF, so a file with LF
// endings reads as one line over 126 positions. A lone CRLF counts as a single record. The dates
// 20050231 and 2005033A are rejected as impossible dates.
TEST(PreLeitura, CancelMessages) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        std::vector<std::string> mensagem;
    };
    const std::string invalido = "VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO";
    const Caso casos[] = {
        {"empty file", "", {invalido, "", "- O arquivo selecionado não contém dados."}},
        {"one line end only",
         "\r\n",
         {invalido, "", "- O arquivo contém apenas um único registro.",
          "- verifique se o mesmo está de acordo com o subitem 5.1.2 do AnexoVI-RICMS/TV."}},
        {"one type-10 line",
         Registro10() + "\r\n",
         {invalido, "", "- O arquivo contém apenas um único registro.",
          "- verifique se o mesmo está de acordo com o subitem 5.1.2 do AnexoVI-RICMS/TV."}},
        {"line feeds only",
         Registro10() + "\n" + Registro11() + "\n" + Registro90(3) + "\n",
         {invalido, "", "- o arquivo contém apenas uma única linha com mais de 126 posições ",
          "- veja subitem 5.1.2 do AnexoVI-RICMS/TV."}},
        {"two empty lines",
         "\r\n\r\n",
         {invalido, "", "- O primeiro registro do arquivo deve ser do tipo 10."}},
        {"second record not 11",
         ComCRLF({Registro10(), Registro90(2)}),
         {invalido, "", "- O segundo registro do arquivo deve ser do tipo 11."}},
        {"impossible Data Inicial",
         ComCRLF({Registro10("20050231", "20050331"), Registro11()}),
         {invalido, "", "- A Data Inicial('20050231') informada não é uma data válida."}},
        {"impossible Data Final",
         ComCRLF({Registro10("20050301", "2005033A"), Registro11()}),
         {invalido, "", "- A Data Final('2005033A') informada não é uma data válida."}},
    };
    for (const auto& c : casos) {
        // A fresh run for each case, so the messages of one case do not collect into the next.
        teste::ExecucaoValidacao v;
        EXPECT_FALSE(v.Valida(c.conteudo)) << c.nome;
        EXPECT_EQ(v.UnicaMensagem(), c.mensagem) << c.nome;
        EXPECT_EQ(v.interacao.mensagens.at(0).titulo, "Atenção");
    }
}

TEST(PreLeitura, MissingFile) {
    teste::ExecucaoValidacao v;
    // A path that does not exist gets its own heading, "ARQUIVO NÃO ENCONTRADO", rather than
    // "ARQUIVO INVÁLIDO".
    EXPECT_FALSE(v.ValidaArquivoExistente(v.pasta.Caminho() / "nao-existe.txt"));
    EXPECT_EQ(v.UnicaMensagem(), (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO NÃO ENCONTRADO", "",
                                                           "- O arquivo selecionado não foi localizado."}));
}

TEST(PreLeitura, TwoEmptyLinesGetTheEmptyLineFindingBeforeTheCancel) {
    teste::ExecucaoValidacao v;
    EXPECT_FALSE(v.Valida("\r\n\r\n"));
    EXPECT_EQ(Achados(v),
              (std::vector<Achado>{{'R', 1, "  ", 0, 0,
                                    "a linha não contém dados (veja subitem 5.1.2 do AnexoVI-RICMS/TV)."}}));
}

TEST(PreLeitura, InventoryDatesInFirstAppearanceOrder) {
    teste::ExecucaoValidacao v;
    auto r74 = [](const char* data) { return ConstrutorRegistro("74").Em(3, data).Texto(); };
    // The three type-74 records carry two distinct dates at column 3. The repeated 20051231 adds
    // no entry, and the dates keep the order in which they first appear, not sorted order. In the
    // totals record, the "99" entry carries the total line count, 6.
    ASSERT_TRUE(v.Valida(ComCRLF({Registro10(), Registro11(), r74("20051231"), r74("20050630"),
                                  r74("20051231"), Registro90({{"74", 3}, {"99", 6}})})));
    ASSERT_EQ(v.dados.inventarios.size(), 2u);
    EXPECT_EQ(v.dados.inventarios[0].data, "20051231");
    EXPECT_EQ(v.dados.inventarios[1].data, "20050630");
}

TEST(ControleCabecalho, FilledByThePreRead) {
    teste::ExecucaoValidacao v;
    const std::string conteudo = ComCRLF({Registro10(), Registro11(), Registro90(3)});
    ASSERT_TRUE(v.Valida(conteudo));
    const auto& c = v.dados.controle;
    EXPECT_EQ(c.assinatura, "quivelar");
    EXPECT_EQ(c.versao, "N52");
    // data_hora_validacao comes from the harness clock, in dd/mm/yyyy hh:mm:ss form.
    // tamanho_arquivo is the file's byte count as a double, and origem_dados is the arquivo.txt
    // that Valida writes in the scratch folder.
    EXPECT_EQ(c.data_hora_validacao, "13/12/2026 10:30:00");
    EXPECT_EQ(c.origem_dados, (v.pasta.Caminho() / "arquivo.txt").string());
    EXPECT_EQ(c.tamanho_arquivo, static_cast<double>(conteudo.size()));
    EXPECT_EQ(c.quantidade_volumes, 1);
    EXPECT_EQ(c.reservado, 1);
    EXPECT_EQ(v.dados.registro10.Texto(), Registro10());
    EXPECT_EQ(v.dados.registro11.Texto(), Registro11());
}

TEST(LeLinha, LineLengthFindings) {
    teste::ExecucaoValidacao v;
    // A 125-character line gets no finding, while the 127-character one is reported with its
    // length. Only lines that are too long or empty are flagged.
    const std::string curta = Veiculo().Texto().substr(0, 125);
    std::string longa = Veiculo().Texto() + "X";
    ASSERT_TRUE(v.Valida(
        ComCRLF({Registro10(), Registro11(), curta, longa, "", Registro90({{"56", 2}, {"99", 5}})})));
    EXPECT_EQ(
        Achados(v),
        (std::vector<Achado>{
            {'R', 4, "56", 0, 0,
             "a linha tem mais de 126 posições ='127' (veja subitem 5.1.2 do AnexoVI-RICMS/TV)."},
            {'R', 5, "  ", 0, 0, "a linha não contém dados (veja subitem 5.1.2 do AnexoVI-RICMS/TV)."}}));
    // Column 8 holds read, accepted, warned and rejected, in that order: 2 type-56 lines read, the
    // short one accepted and the long one rejected.
    EXPECT_EQ(v.Contagem(8), (std::vector<int>{2, 1, 0, 1})); // type 56
}

TEST(ValidaRegistros, InvalidTypesAndTheMissingTotals) {
    teste::ExecucaoValidacao v;
    // "99" is the type an empty line is given; a line that holds it is a record of no known type.
    ASSERT_TRUE(v.Valida(
        ComCRLF({Registro10(), Registro11(), ConstrutorRegistro("5x"), ConstrutorRegistro("60").Em(3, "Q"),
                 ConstrutorRegistro("99"), ConstrutorRegistro("88")})));
    EXPECT_EQ(Achados(v),
              (std::vector<Achado>{
                  {'R', 3, "5x", 1, 2, "tipo de registro ('5x') inválido (veja item 7 do AnexoVI-RICMS/TV)."},
                  {'R', 4, "60", 3, 3,
                   "Identificação Mestre/Analítico ('Q') inválido (veja subitens 16.1.1.4 e 16.2.1.3 do "
                   "AnexoVI-RICMS/TV)."},
                  {'R', 5, "99", 1, 2, "tipo de registro ('99') inválido (veja item 7 do AnexoVI-RICMS/TV)."},
                  {'R', 6, "88", 3, 5,
                   "Subtipo ('   ') inválido, informe 'ECF' (veja campo 2 da tabela do subitem 20-A do "
                   "AnexoVI-RICMS/TV)."},
                  {'R', 6, "00", 0, 0, kSemNoventa}}));
    // The closing finding carries the last line's number and counts in the unknown-type column, where that
    // line, rejected in column 19 (88), is not counted again: the total holds 2 accepted and 4 rejected lines
    // out of 6.
    EXPECT_EQ(v.Contagem(19), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(v.Contagem(21), (std::vector<int>{6, 2, 0, 4}));
    // A run with rejections records no checksum, so soma_arquivo stays at 0.
    EXPECT_EQ(v.dados.controle.soma_arquivo, 0.0);
}

TEST(ValidaRegistros, ASecondHeaderCancelsNamingItsLine) {
    // The 2 headers plus 54 type-56 lines make 56 lines, so the extra 10 or 11 is record 57, and
    // that number appears in the cancel message.
    for (const char* tipo : {"10", "11"}) {
        teste::ExecucaoValidacao v;
        std::vector<std::string> linhas{Registro10(), Registro11()};
        while (linhas.size() < 56)
            linhas.push_back(Veiculo());
        linhas.push_back(tipo == std::string("10") ? Registro10() : Registro11());
        linhas.push_back(Registro90(58));
        EXPECT_FALSE(v.Valida(ComCRLF(linhas)));
        EXPECT_EQ(v.UnicaMensagem(),
                  (std::vector<std::string>{"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "",
                                            std::string("- O registro número 57 é do tipo ") + tipo + ":",
                                            std::string("  só pode existir um registro tipo ") + tipo +
                                                " por arquivo."}));
    }
}

// The file has 2 headers, 7 type-56 lines and the totals record, 10 lines in all, each accepted.
// Column 21 holds the total over all types.
TEST(ValidaArquivo, CountTableOfACleanFile) {
    teste::ExecucaoValidacao v;
    std::vector<std::string> linhas{Registro10(), Registro11()};
    while (linhas.size() < 9)
        linhas.push_back(Veiculo());
    linhas.push_back(Registro90({{"56", 7}, {"99", 10}}));
    ASSERT_TRUE(v.Valida(ComCRLF(linhas)));
    // 868 is the size of the report header alone, so no finding was written to the log.
    EXPECT_EQ(v.TamanhoLog(), 868u);
    EXPECT_EQ(v.Contagem(21), (std::vector<int>{10, 10, 0, 0}));
    EXPECT_EQ(v.Contagem(1), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(v.Contagem(8), (std::vector<int>{7, 7, 0, 0}));
    EXPECT_EQ(v.Contagem(20), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(v.interacao.mensagens.empty());
}

// A run cancelled before its type-10 record was read leaves its counts and no convention code behind: the
// next run still starts from an empty count table.
TEST(ValidaArquivo, ACancelledRunLeavesNoCountsToTheNext) {
    teste::ExecucaoValidacao v;
    ASSERT_FALSE(v.Valida("\r\n\r\n"));
    // The empty-line rejection of the cancelled run lands in column 21.
    ASSERT_EQ(v.Contagem(21)[3], 1);
    ASSERT_TRUE(v.Valida(ComCRLF({Registro10(), Registro11(), Registro90(3)})));
    EXPECT_EQ(v.Contagem(21), (std::vector<int>{3, 3, 0, 0}));
    // A nonzero checksum shows that the second run saw no rejection carried over from the first.
    EXPECT_NE(v.dados.controle.soma_arquivo, 0.0);
}

TEST(ValidaArquivo, RepeatedDigitCpfWarningUntilAugust2006) {
    struct Caso {
        const char* inicio;
        const char* fim;
        bool aviso;
    };
    // A period that starts 20060801 gets the warning, and one that starts 20060901 gets no finding
    // at all from the flag.
    for (const Caso c : {Caso{"20060801", "20060831", true}, Caso{"20060901", "20060930", false}}) {
        teste::ExecucaoValidacao v;
        v.relogio.agora = {2007, 1, 15, 9, 0, 0}; // a present in which a 2006 period is within five years
        v.dados.cpf_repetido = true;              // as the CPF check leaves it
        ASSERT_TRUE(v.Valida(ComCRLF({Registro10(c.inicio, c.fim), Registro11(), Registro90(3)})));
        const auto achados = Achados(v);
        if (!c.aviso) {
            EXPECT_TRUE(achados.empty()) << c.inicio;
            continue;
        }
        EXPECT_EQ(achados,
                  (std::vector<Achado>{
                      {'A', 3, "  ", 0, 0,
                       "Foi encontrado pelo menos um CPF com dígitos repetidos (ex.: 111.111.111-11). Após "
                       "01/09/2006, arquivos com esse tipo de ocorrência serão rejeitados."}}));
    }
}

TEST(ValidaArquivo, TheChecksumOfAFileOfManyReadBlocksIsTheWholeFiles) {
    // Over 2 MiB of accepted lines: the file is read ahead in several blocks, and the checksum the reading
    // computes on its own thread must be the one of the whole file.
    teste::ExecucaoValidacao v;
    std::vector<std::string> linhas{Registro10(), Registro11()};
    // A 126-character line plus CRLF takes 128 bytes, so 20000 type-56 lines alone come to
    // 2,560,000 bytes.
    constexpr int kRegistros56 = 20000;
    for (int i = 0; i < kRegistros56; ++i)
        linhas.push_back(Veiculo().Em(3, std::to_string(10000000 + i)));
    linhas.push_back(Registro90({{"56", kRegistros56}, {"99", kRegistros56 + 3}}));
    const std::string conteudo = ComCRLF(linhas);
    ASSERT_TRUE(v.Valida(conteudo));
    ASSERT_EQ(v.Contagem(21)[3], 0) << "no rejection, so the checksum is recorded";
    teste::PastaTemporaria pasta;
    // The expected checksum is computed in one pass over an identical copy written in another
    // folder.
    EXPECT_EQ(v.dados.controle.soma_arquivo, SomaControle(pasta.Grava("mesmo.txt", conteudo)));
    EXPECT_NE(v.dados.controle.soma_arquivo, 0.0);
}

// The checksum adds, as doubles, the little-endian signed 32-bit integers of each whole 128-byte
// block. Here 300 bytes make 2 blocks plus a 44-byte tail that is left out. The 0x10 at byte 11 of
// block 2 is the top byte of its third integer, which gives 1 - 1 + 268435456.
TEST(SomaControle, OnlyWhole128ByteBlocksCount) {
    teste::PastaTemporaria pasta;
    std::string conteudo(300, '\0');
    conteudo[0] = 1;            // block 1, first integer: 1
    conteudo[128 + 4] = '\xFF'; // block 2, second integer: -1 (0xFFFFFFFF)
    conteudo[128 + 5] = '\xFF';
    conteudo[128 + 6] = '\xFF';
    conteudo[128 + 7] = '\xFF';
    conteudo[128 + 8 + 3] = 0x10; // block 2, third integer: 0x10000000
    conteudo[256] = 100;          // the last 44 bytes do not count
    EXPECT_EQ(SomaControle(pasta.Grava("s.bin", conteudo)), 1.0 - 1.0 + 268435456.0);
}

// The parts end at offsets 1, 128, 178, 300, 428, 728 and 1000, so most of them split a block. The
// accumulator must still give the one-pass result: 7 whole blocks, with the last 104 bytes left
// out.
TEST(SomaControle, PartsOfAnySizeGiveTheSameSum) {
    teste::PastaTemporaria pasta;
    std::string conteudo(1000, '\0');
    for (std::size_t i = 0; i < conteudo.size(); ++i)
        conteudo[i] = static_cast<char>(i * 37 + 11);
    const double esperado = SomaControle(pasta.Grava("s.bin", conteudo));
    AcumuladorSoma soma;
    std::size_t posicao = 0;
    for (std::size_t parte : {1u, 127u, 50u, 122u, 128u, 300u, 272u}) {
        soma.Acrescenta(conteudo.data() + posicao, parte);
        posicao += parte;
    }
    ASSERT_EQ(posicao, conteudo.size());
    EXPECT_EQ(soma.Soma(), esperado);
    EXPECT_NE(esperado, 0.0);
}

// 6,291,456 integers of about 2.1e9 each add up to about 1.35e16, past 2^53
// (9,007,199,254,740,992). The expected value is built one addition at a time, so the checksum
// must round each step exactly as sequential double addition does.
TEST(SomaControle, SumsPastTwoToThe53AsADoubleDoes) {
    // 24 MiB of the largest integers: the running sum passes 2^53, where a double starts rounding.
    teste::PastaTemporaria pasta;
    std::string conteudo(24u << 20, '\0');
    for (std::size_t i = 0; i < conteudo.size(); i += 4) {
        // Every seventh integer is one smaller, so not all the values added are equal.
        conteudo[i] = static_cast<char>(i % 28 == 0 ? 0xFE : 0xFF); // 2147483646 or 2147483647
        conteudo[i + 1] = conteudo[i + 2] = '\xFF';
        conteudo[i + 3] = 0x7F;
    }
    double esperado = 0;
    for (std::size_t i = 0; i < conteudo.size(); i += 4) {
        std::int32_t v;
        std::memcpy(&v, conteudo.data() + i, 4);
        esperado += v;
    }
    ASSERT_GT(esperado, 9007199254740992.0);
    EXPECT_EQ(SomaControle(pasta.Grava("grande.bin", conteudo)), esperado);
}

// Past 2^53 a stretch is summed on integers that round as the doubles do: from sums in several binades and
// either sign, near their edges and across them, with integers of every size and sign, in parts of awkward
// sizes, the sum is the one of the doubles added one by one.
TEST(SomaControle, PastTwoToThe53TheSumRoundsAsTheDoublesDo) {
    constexpr double k2a53 = 9007199254740992.0;
    std::uint64_t semente = 12345;
    // A fixed seed and a 64-bit linear congruential step, returning the top 32 bits, give the same
    // data on every run.
    const auto aleatorio = [&] {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(semente >> 32);
    };
    struct Dados {
        const char* nome;
        std::uint32_t (*valor)(std::uint32_t);
    };
    // Four kinds of value: any 32-bit value; values within 255 of INT32_MAX; negative values from
    // -2147483648 up to -2147418113; and odd values from 1 to 15.
    const Dados dados[] = {
        {"any", [](std::uint32_t a) { return a; }},
        {"large", [](std::uint32_t a) { return 0x7FFFFF00u | (a & 0xFF); }},
        {"negative", [](std::uint32_t a) { return 0x80000000u | (a & 0xFFFF); }},
        {"odd small", [](std::uint32_t a) { return (a & 0xF) | 1u; }},
    };
    // The starting sums sit just below, at and above powers of two times 2^53, on both signs, up
    // to 4e18. There, with a gap of 512 between doubles, adding a value of 15 or less can be lost
    // to rounding.
    for (const double inicio :
         {k2a53 - 1e12, k2a53, k2a53 + 2, 2 * k2a53 - 6e13, 2 * k2a53, 3 * k2a53 + 4, 256 * k2a53 + 512,
          511 * k2a53, 512 * k2a53, -k2a53, -2 * k2a53 + 6e13, -5 * k2a53 - 8, 4e18})
        for (const Dados& d : dados) {
            SCOPED_TRACE(std::to_string(inicio) + " " + d.nome);
            std::string conteudo(1u << 20, '\0');
            for (std::size_t i = 0; i < conteudo.size(); i += 4) {
                const std::uint32_t v = d.valor(aleatorio());
                std::memcpy(conteudo.data() + i, &v, 4);
            }
            double esperado = inicio;
            for (std::size_t i = 0; i < conteudo.size(); i += 4) {
                std::int32_t v;
                std::memcpy(&v, conteudo.data() + i, 4);
                esperado += v;
            }
            // The accumulator starts from inicio, just as esperado does.
            AcumuladorSoma soma(inicio);
            std::size_t posicao = 0;
            // The part sizes run 1, 8, 57, 400, 2801 and so on (each size times 7, mod 300007,
            // plus 1), with the last part cut to the bytes left, so the parts split blocks at
            // changing offsets.
            for (std::size_t parte = 1; posicao < conteudo.size(); parte = parte * 7 % 300007 + 1) {
                const std::size_t n = std::min(parte, conteudo.size() - posicao);
                soma.Acrescenta(conteudo.data() + posicao, n);
                posicao += n;
            }
            EXPECT_EQ(soma.Soma(), esperado);
        }
}

TEST(ValidaArquivo, AcceptedFileGetsItsChecksum) {
    teste::ExecucaoValidacao v;
    const std::string conteudo = ComCRLF({Registro10(), Registro11(), Registro90(3)});
    ASSERT_TRUE(v.Valida(conteudo));
    // In an accepted run, soma_arquivo equals SomaControle of the validated file itself.
    EXPECT_EQ(v.dados.controle.soma_arquivo, SomaControle(v.pasta.Caminho() / "arquivo.txt"));
    EXPECT_NE(v.dados.controle.soma_arquivo, 0.0);
}

TEST(ValidaArquivo, BinaryGarbageEndsInFindings) {
    teste::ExecucaoValidacao v;
    std::string lixo;
    // 5000 bytes that follow a fixed pattern, including CR and LF bytes, so they break into lines
    // of any content.
    for (int i = 0; i < 5000; ++i)
        lixo += static_cast<char>((i * 7919) % 256);
    // Garbage after the headers does not cancel the run: Valida returns true, and the last finding
    // is the missing type 90.
    ASSERT_TRUE(v.Valida(ComCRLF({Registro10(), Registro11()}) + lixo));
    const auto achados = Achados(v);
    ASSERT_FALSE(achados.empty());
    EXPECT_EQ(achados.back().texto, kSemNoventa);
}

TEST(ValidaArquivo, AnUnreadableFileIsAnUnexpectedError) {
    teste::ExecucaoValidacao v;
    // Passing the folder itself makes reading fail, and the third message line carries the error
    // number.
    EXPECT_FALSE(v.ValidaArquivoExistente(v.pasta.Caminho()));
    const auto mensagem = v.UnicaMensagem();
    ASSERT_EQ(mensagem.size(), 3u);
    EXPECT_EQ(mensagem[0], "VALIDAÇÃO CANCELADA - ERRO NÃO PREVISTO");
    EXPECT_EQ(mensagem[2].rfind("- Erro (21): ", 0), 0u) << mensagem[2]; // EISDIR
}

} // namespace quivelar

namespace quivelar {

namespace {

long long DispositivoDe(const std::filesystem::path& p) {
    // The result is the device id of the path's filesystem, or -1 when stat fails, so two paths
    // are on the same filesystem when their results match.
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 ? static_cast<long long>(info.st_dev) : -1;
}

} // namespace

// A file on another filesystem than the program folder's and the root's (removable media) is validated from a
// working copy "apt.aut"; a file on the root filesystem is read in place wherever the program folder lies.
TEST(PreLeitura, WorkingCopyOfAFileOnAnotherFilesystem) {
    const std::filesystem::path outro = "/dev/shm";
    // The test is skipped unless /dev/shm exists on a device other than the root's, and the
    // temporary folder is on the root's device.
    if (DispositivoDe(outro) < 0 || DispositivoDe(outro) == DispositivoDe("/") ||
        DispositivoDe(std::filesystem::temp_directory_path()) != DispositivoDe("/"))
        GTEST_SKIP() << "needs /dev/shm on a filesystem of its own and the temporary folder on the root's";

    const std::string conteudo = ComCRLF({Registro10(), Registro11(), Registro90(3)});
    // The process id in the name keeps parallel runs from sharing a file.
    const auto arquivo_removivel = outro / ("quivelar-teste-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(arquivo_removivel, std::ios::binary) << conteudo;
    {
        teste::ExecucaoValidacao v; // program folder under the temporary folder, on the root filesystem
        // With the file on /dev/shm and the program folder on the root filesystem, a copy named
        // apt.aut of the same size appears in pasta_temp, while origem_dados still names the
        // original file.
        EXPECT_TRUE(v.ValidaArquivoExistente(arquivo_removivel));
        const auto copia = v.pasta_temp / "apt.aut";
        ASSERT_TRUE(std::filesystem::exists(copia));
        EXPECT_EQ(std::filesystem::file_size(copia), conteudo.size());
        EXPECT_EQ(v.dados.controle.origem_dados, arquivo_removivel.string());
    }
    std::filesystem::remove(arquivo_removivel);

    teste::ExecucaoValidacao v;
    const auto programa_removivel = outro / ("quivelar-programa-" + std::to_string(::getpid()));
    std::filesystem::create_directories(programa_removivel / "Temp");
    AmbienteValidacao ambiente{v.interacao, v.relogio, v.progresso, programa_removivel,
                               programa_removivel / "Temp"};
    // With the program folder on /dev/shm and the file on the root filesystem, the file is read in
    // place: no apt.aut is made.
    EXPECT_TRUE(ValidaArquivo(ambiente, v.dados, Geracao::G4, v.pasta.Grava("local.txt", conteudo)));
    EXPECT_FALSE(std::filesystem::exists(programa_removivel / "Temp" / "apt.aut"));
    std::filesystem::remove_all(programa_removivel);
}

} // namespace quivelar

namespace quivelar {

// Findings that the totals rule records on its own line at the end of the input, after an empty line got
// its finding, leave every line counted once.
TEST(ValidaArquivo, LinesRevisitedAtTheEndAreCountedOnce) {
    teste::ExecucaoValidacao v;
    // The four lines are: the type-10 and type-11 headers, the totals record, and an empty line.
    ASSERT_TRUE(v.Valida(ComCRLF({Registro10(), Registro11(), teste::Registro90({{"99", 4}}, ' '), ""})));
    ASSERT_FALSE(v.Criticas().empty());
    EXPECT_EQ(v.Contagem(20)[1], 0); // the type-90 line: read once, rejected once
    const auto total = v.Contagem(21);
    EXPECT_EQ(total[0], 4);
    // Each of the 4 lines lands in exactly one of accepted, warned or rejected.
    EXPECT_EQ(total[1] + total[2] + total[3], 4);
}

} // namespace quivelar
