// Report files: the bytes of a ".res" body field by field, the reader's refusals, the first format's
// conversion, default names and the text listing of a critique report.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "base/binario.h"
#include "base/cp1252.h"
#include "reports/arquivo_relatorio.h"
#include "reports/dados_relatorio.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// This is the size of a serialized report header. It holds a 3-byte format version, a kind byte,
// 276 bytes of control header and two 126-byte records, which end at 532, then 84 four-byte counts
// (4 × 21) up to 868.
constexpr std::size_t kCabecalho = 868;

// A summary of November 2005 to February 2006 (92 month numbers, 200513 to 200600 among them) with a few
// month sums and two inventories.
DadosValidacao DadosComTotais() {
    DadosValidacao dados = teste::DadosResumo('3', "20051101", "20060228");
    (void)dados.totais_registro_mes.Soma(1, 1, 1, 200511, 7);      // first cell of the body
    (void)dados.totais_registro_mes.Soma(2, 4, 2, 200601, 1234.5); // valor contábil, record 54, saídas
    (void)dados.totais_registro_mes.Soma(4, 9, 2, 200602, -0.25);  // last month of the last kind and group
    // Each inventory is a date, a count and a value, serialized as 20 bytes: 8 characters, an
    // int32 and a double.
    dados.inventarios = {{"20051231", 3, 1500.75}, {"20060131", 1, 2.5}};
    return dados;
}

// The value is decoded with LeitorBinario, so the test takes its byte order from that reader
// instead of assuming one.
double DoubleEm(std::string_view bytes, std::size_t posicao) {
    LeitorBinario leitor(bytes.substr(posicao, 8));
    return leitor.Double();
}

std::int32_t Int32Em(std::string_view bytes, std::size_t posicao) {
    LeitorBinario leitor(bytes.substr(posicao, 4));
    return leitor.Int32();
}

// Offset of a month sum in a report file of `meses` month numbers.
std::size_t PosicaoTotal(int tipo, int grupo, int direcao, int indice_mes, int meses) {
    // Cells run by kind (1 to 4), then group (1 to 9), then direction (1 to 4). For example, kind
    // 2, group 4, direction 2 is cell (1 * 9 + 3) * 4 + 1 = 49.
    const auto celula = static_cast<std::size_t>(((tipo - 1) * 9 + (grupo - 1)) * 4 + (direcao - 1));
    // Inside a cell the month varies fastest. Cell 49 at month index 90 of 92 sits at 868 + (49 *
    // 92 + 90) * 8 = 37652.
    return kCabecalho + (celula * static_cast<std::size_t>(meses) + static_cast<std::size_t>(indice_mes)) * 8;
}

// The whole summary file is built in memory. versao lets a test put another format version in the
// header over the current body.
std::string ArquivoResumo(const DadosValidacao& dados, std::string_view versao = kVersaoFormato) {
    CabecalhoRelatorio cabecalho = CabecalhoDe(TipoRelatorio::RESUMO, dados);
    cabecalho.versao_formato = std::string(versao);
    return cabecalho.Serializa() + CorpoTotais(dados);
}

} // namespace

TEST(ArquivoRelatorio, SummaryFileLayout) {
    const DadosValidacao dados = DadosComTotais();
    const std::string bytes = ArquivoResumo(dados);
    constexpr int kMeses = 92;
    // The file holds the header, then 4 × 9 × 4 × 92 doubles (105984 bytes), then a 4-byte
    // inventory count and two 20-byte inventories.
    ASSERT_EQ(bytes.size(), kCabecalho + 4 * 9 * 4 * kMeses * 8 + 4 + 2 * 20);

    // The format version takes three characters and the kind one byte, which is 1 for a summary.
    EXPECT_EQ(bytes.substr(0, 3), "52 ");
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes.substr(4, 276), dados.controle.Serializa());
    EXPECT_EQ(bytes.substr(280, 126), dados.registro10.Texto());
    EXPECT_EQ(bytes.substr(406, 126), dados.registro11.Texto());
    // Count table: lidos of columns 1 to 21, then aceitos, advertidos, rejeitados.
    EXPECT_EQ(Int32Em(bytes, 532), 101);
    // Index 20 is the 21st count and index 21 already starts the next row. So each row holds 21
    // counts, and four rows fill bytes 532 to 868.
    EXPECT_EQ(Int32Em(bytes, 532 + 20 * 4), 121);
    EXPECT_EQ(Int32Em(bytes, 532 + 21 * 4), 1);
    EXPECT_EQ(Int32Em(bytes, 532 + 63 * 4 + 19 * 4), 40);

    // The month varies fastest, over every number from 200511 to 200602: 200601 is the 91st.
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(1, 1, 1, 0, kMeses)), 7);
    // Month numbers are every yyyymm in between, including 200513 to 200600, so 200601 is at index
    // 200601 - 200511 = 90.
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(2, 4, 2, 90, kMeses)), 1234.5);
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(4, 9, 2, 91, kMeses)), -0.25);
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(2, 4, 2, 89, kMeses)), 0); // 200600 is no month
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(2, 4, 1, 90, kMeses)), 0); // entradas of the same cell
    EXPECT_EQ(DoubleEm(bytes, PosicaoTotal(2, 4, 3, 90, kMeses)), 0); // directions 3 and 4 stay zero

    // The inventory block starts just past the last double, the one for cell (4, 9, 4) at month
    // index 91.
    const std::size_t inventarios = PosicaoTotal(4, 9, 4, kMeses - 1, kMeses) + 8;
    EXPECT_EQ(Int32Em(bytes, inventarios), 2);
    EXPECT_EQ(bytes.substr(inventarios + 4, 8), "20051231");
    // The second inventory starts 20 bytes after the first, at inventarios + 24.
    EXPECT_EQ(Int32Em(bytes, inventarios + 12), 3);
    EXPECT_EQ(DoubleEm(bytes, inventarios + 16), 1500.75);
    EXPECT_EQ(bytes.substr(inventarios + 24, 8), "20060131");
}

TEST(ArquivoRelatorio, ReadsBackWhatWasWritten) {
    const DadosValidacao dados = DadosComTotais();
    const std::string bytes = ArquivoResumo(dados);
    // LeRelatorio parses bytes already in memory rather than a path.
    const auto lido = LeRelatorio(bytes);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Tipo(), TipoRelatorio::RESUMO);
    EXPECT_FALSE(lido->Antigo());
    // Reserializing the parsed header gives back exactly the first 868 bytes.
    EXPECT_EQ(lido->cabecalho.Serializa(), bytes.substr(0, kCabecalho));
    EXPECT_EQ(lido->totais.Valor(2, 4, 2, 200601), 1234.5);
    ASSERT_EQ(lido->inventarios.size(), 2u);
    EXPECT_EQ(lido->inventarios[1].valor, 2.5);

    DadosValidacao relido = dados;
    relido.totais_registro_mes = lido->totais;
    relido.inventarios = lido->inventarios;
    // Rebuilding the body from what was read gives the same bytes, so month sums and inventories
    // survive a round trip.
    EXPECT_EQ(CorpoTotais(relido), CorpoTotais(dados));
}

TEST(ArquivoRelatorio, RefusesWhatIsNoReportFile) {
    const DadosValidacao dados = DadosComTotais();
    const std::string resumo = ArquivoResumo(dados);
    // This is the offset of the inventory count: the total size less the 4-byte count and two
    // 20-byte inventories.
    const std::size_t inicio_inventarios = resumo.size() - 4 - 2 * 20;
    // The lambda returns a copy of the summary with trecho written over the bytes at posicao,
    // keeping the size unchanged.
    auto com = [&](std::size_t posicao, std::string_view trecho) {
        std::string bytes = resumo;
        bytes.replace(posicao, trecho.size(), trecho);
        return bytes;
    };
    // A critique file is a header followed by serialized findings, one default finding here.
    std::string criticas = CabecalhoDe(TipoRelatorio::CRITICAS, dados).Serializa() + Critica{}.Serializa();

    // Offset 280 + 107 falls inside the first 126-byte record, where the two 8-character dates of
    // the period start.
    const std::pair<const char*, std::string> casos[] = {
        {"empty", ""},
        {"header cut short", resumo.substr(0, kCabecalho - 1)},
        {"version 53", com(0, "53 ")},
        {"version 00", com(0, "00 ")},
        {"kind 0", com(3, std::string(1, '\0'))},
        {"kind 7", com(3, "\x07")},
        {"kind 8", com(3, "\x08")},
        {"month sums cut short", resumo.substr(0, inicio_inventarios - 1)},
        {"no inventory count", resumo.substr(0, inicio_inventarios)},
        {"last inventory cut short", resumo.substr(0, resumo.size() - 1)},
        {"more inventories than bytes", com(inicio_inventarios, std::string("\x03\0\0\0", 4))},
        {"negative inventory count", com(inicio_inventarios, "\xFF\xFF\xFF\xFF")},
        {"period that is no month", com(280 + 107, "2005AB01")},
        // Periods whose month numbers the body could hold, but that are no period of months.
        {"month 99", com(280 + 107, "2025990120260131")},
        {"month 14", com(280 + 107, "2025140120260131")},
        {"month 00", com(280 + 107, "2025000120250131")},
        {"Data Final before Data Inicial", com(280 + 107, "2006020120051130")},
        {"critique cut inside a finding", criticas.substr(0, criticas.size() - 1)},
    };
    for (const auto& [caso, bytes] : casos)
        EXPECT_FALSE(LeRelatorio(bytes).has_value()) << caso;

    // The same header with a whole finding is accepted, so the cut case is refused for the cut
    // alone.
    EXPECT_TRUE(LeRelatorio(criticas).has_value());
    EXPECT_TRUE(LeRelatorio(com(0, "01 ")).has_value()); // the first format reads its month sums only
    // Kind 6 is accepted while 0, 7 and 8 are refused.
    EXPECT_TRUE(LeRelatorio(com(3, "\x06")).has_value());
}

TEST(ArquivoRelatorio, FileReaderReadsOnlyTheHeaderOfACritiqueFile) {
    teste::PastaTemporaria pasta;
    const DadosValidacao dados = DadosComTotais();
    // Three whole findings follow the header, but the file reader returns only what the header
    // gives.
    std::string bytes = CabecalhoDe(TipoRelatorio::CRITICAS_REJEICOES, dados).Serializa();
    for (int i = 0; i < 3; ++i)
        bytes += Critica{}.Serializa();
    const auto lido = LeArquivoRelatorio(pasta.Grava("a.cri", bytes));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Tipo(), TipoRelatorio::CRITICAS_REJEICOES);
    // One extra byte leaves a partial finding, and the file is refused even though its header is
    // intact.
    EXPECT_FALSE(LeArquivoRelatorio(pasta.Grava("b.cri", bytes + "x")).has_value());
    // A summary file read through the same entry point still yields its inventories.
    EXPECT_EQ(LeArquivoRelatorio(pasta.Grava("c.res", ArquivoResumo(dados)))->inventarios.size(), 2u);
}

TEST(ArquivoRelatorio, FirstFormatHasNoInventoriesNorRecord76) {
    DadosValidacao dados = DadosComTotais();
    (void)dados.totais_registro_mes.Soma(3, 9, 1, 200512, 50); // record 76
    // Columns 14 to 18 of each of the four count rows get the distinct value 1000 * k + c, so the
    // conversion's moves can be traced.
    for (int k = 0; k < 4; ++k)
        for (int c = 14; c <= 18; ++c)
            dados.contagem.contadores[k][c - 1] = 1000 * k + c;
    std::string bytes = ArquivoResumo(dados, "01 ");
    bytes.resize(bytes.size() - 4 - 2 * 20); // that format ends with the month sums

    const auto lido = LeRelatorio(bytes);
    ASSERT_TRUE(lido.has_value());
    EXPECT_TRUE(lido->Antigo());
    DadosValidacao convertido;
    convertido.contagem = lido->cabecalho.contagem;
    convertido.totais_registro_mes = lido->totais;
    convertido.inventarios = {{"20051231", 1, 1}};
    ConverteRelatorioAntigo(convertido);

    // After conversion, columns 14 and 15 are zero and old columns 14 to 16 sit two places right.
    // For example, row 1, column 16 holds 1014.
    for (int k = 0; k < 4; ++k) {
        const auto& contador = convertido.contagem.contadores[k];
        EXPECT_EQ(contador[13], 0);
        EXPECT_EQ(contador[14], 0);
        EXPECT_EQ(contador[15], 1000 * k + 14);
        EXPECT_EQ(contador[16], 1000 * k + 15);
        EXPECT_EQ(contador[17], 1000 * k + 16);
        EXPECT_EQ(contador[12], dados.contagem.contadores[k][12]); // column 13 stays
    }
    // Record 76's sums and the last kind's group 9 are cleared, other sums stay, and the
    // inventories are emptied.
    EXPECT_EQ(convertido.totais_registro_mes.Valor(3, 9, 1, 200512), 0);
    EXPECT_EQ(convertido.totais_registro_mes.Valor(4, 9, 2, 200602), 0);
    EXPECT_EQ(convertido.totais_registro_mes.Valor(2, 4, 2, 200601), 1234.5);
    EXPECT_TRUE(convertido.inventarios.empty());
}

TEST(ArquivoRelatorio, DefaultNamesTakeTheFirstFreeNumber) {
    teste::PastaTemporaria pasta;
    // The lowest free number is taken, not one past the highest, so with Resumo1 and Resumo3
    // present the name is Resumo2.
    const FormaArquivo resumo = *FormaArquivoDe(TipoRelatorio::RESUMO);
    EXPECT_EQ(NomePadrao(pasta.Caminho(), resumo), "Resumo1.res");
    (void)pasta.Grava("Resumo1.res", "");
    (void)pasta.Grava("Resumo3.res", "");
    EXPECT_EQ(NomePadrao(pasta.Caminho(), resumo), "Resumo2.res");
    // With texto1 to texto300 taken, the search goes on to 301.
    for (int i = 1; i <= 300; ++i)
        (void)pasta.Grava("texto" + std::to_string(i) + ".txt", "");
    EXPECT_EQ(NomePadrao(pasta.Caminho(), FormaTexto()), "texto301.txt");

    // The filter pairs a description with a pattern, separated by |, and is compared in CP-1252
    // bytes via _cp.
    EXPECT_EQ(FiltroArquivo(*FormaArquivoDe(TipoRelatorio::CRITICAS_ADVERTENCIAS)),
              "relatório de criticas (*.cri)|*.cri|todos os arquivos (*.*)|*.*"_cp);
    EXPECT_EQ(FormaArquivoDe(TipoRelatorio::EXTRATO_NACIONAL)->extensao, "rec");
    // CFOP and GIA reports have no file form.
    EXPECT_FALSE(FormaArquivoDe(TipoRelatorio::CFOP).has_value());
    EXPECT_FALSE(FormaArquivoDe(TipoRelatorio::GIA).has_value());
}

TEST(ArquivoRelatorio, TextListingOfTheFindings) {
    teste::PastaTemporaria pasta;
    const DadosValidacao dados = teste::DadosResumo('3', "20050301", "20050331");
    std::string fonte = CabecalhoDe(TipoRelatorio::CRITICAS, dados).Serializa();
    fonte +=
        Critica{Status::REJEICAO, 12, "50", "NF123", 57, 69, std::string("Valor inválido"_cp)}.Serializa();
    // A line number too wide for its column pushes the rest one blank further.
    fonte += Critica{Status::ADVERTENCIA, 1234567, "54", "", 0, 126, "Ordem"}.Serializa();
    fonte += Critica{}.Serializa().replace(0, 1, "X"); // a status of neither kind has no status text
    // A trailing fragment shorter than one finding adds no line to the listing.
    fonte += "partial";

    // TextoCriticas yields CP-1252 text with CRLF line ends. Converting it lets the expectation
    // keep its accents as written.
    const std::string texto = Cp1252ParaUtf8(TextoCriticas(pasta.Grava("f.cri", fonte), dados));
    EXPECT_EQ(texto, "- Origem dos dados: /dados/entrada/arquivo.txt\r\n"
                     "- Validação realizada pelo programa Quivelar versão 5.2 em 13/12/2026 às 10:30:00\r\n"
                     "\r\n"
                     "status    tipo  linha  posição   documento  descrição da crítica\r\n"
                     "REJEIÇÃO  50    12     57 a 69   NF123      Valor inválido\r\n"
                     "ADVERT    54    1234567  0 a 126" +
                         std::string(12, ' ') + "Ordem\r\n" + std::string(15, ' ') + " 0      0 a 0" +
                         std::string(16, ' ') + "\r\n");
}

} // namespace quivelar
