// The critique report: page count from the source's length, the selections' work file, and the pages read
// 40 findings at a time.
#include <gtest/gtest.h>

#include <fstream>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/criticas.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/golden.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// The reference files are found in a "dados" folder beside this source through __FILE__, so the
// tests do not depend on the working directory.
const std::filesystem::path kReferencias = std::filesystem::path(__FILE__).parent_path() / "dados";

// Every field is fixed except the line (1000 + k), the document ("NF" + k) and the text ending in
// k. Two findings built with the same k and status therefore compare equal, which the read-back
// checks against Achado(10, ...) and Achado(85, ...) rely on.
Critica Achado(int k, Status status) {
    Critica c;
    c.status = status;
    c.linha = 1000 + k;
    c.tipo = "50";
    c.documento = "NF" + std::to_string(k);
    c.posicao_inicial = 57;
    c.posicao_final = 69;
    c.texto = std::string("crítica "_cp) + std::to_string(k);
    return c;
}

// A critique log in `pasta` with `n` findings; finding k (from 1) is a rejection when `rejeicao(k)`.
std::filesystem::path GravaLog(const std::filesystem::path& pasta, int n, bool (*rejeicao)(int) = nullptr) {
    // The log is a default header followed by each serialized finding, back to back. With n = 0 it
    // holds only the header, which ContaPaginas counts as zero pages.
    std::string conteudo = CabecalhoRelatorio{}.Serializa();
    for (int k = 1; k <= n; ++k)
        conteudo += Achado(k, rejeicao != nullptr && rejeicao(k) ? Status::REJEICAO : Status::ADVERTENCIA)
                        .Serializa();
    // Every call writes the same name in `pasta`, so the page-count loop overwrites one log per
    // case instead of piling up files.
    const auto caminho = pasta / kNomeLogCriticas;
    // Binary mode keeps newline translation from changing the byte length that the pages are
    // counted from.
    std::ofstream(caminho, std::ios::binary) << conteudo;
    return caminho;
}

// ContaPaginas fills total_paginas, pagina_atual, largura_pagina and altura_pagina from the kind
// and the source, as the tests below check.
EstadoRelatorio Estado(TipoRelatorio tipo, const std::filesystem::path& fonte) {
    EstadoRelatorio estado;
    estado.tipo = tipo;
    estado.fonte = fonte;
    ContaPaginas(estado);
    return estado;
}

// Page `pagina` as recorded with every character one column wide.
std::string Pagina(EstadoRelatorio estado, int pagina, const DadosValidacao& dados) {
    teste::CanvasGravador canvas;
    estado.pagina_atual = pagina;
    DesenhaPagina(canvas, estado, dados, 7); // the critique page ignores the margin
    return canvas.Registro();
}

// The findings shown on a recorded page: the texts that start with "crítica".
int FindingsShown(const std::string& registro) {
    int n = 0;
    // After each hit, ++p moves the search one byte on, so every quoted text that starts with
    // "crítica " is counted once.
    for (std::size_t p = 0; (p = registro.find("\"crítica ", p)) != std::string::npos; ++p)
        ++n;
    return n;
}

} // namespace

TEST(ContaPaginas, CritiquePagesFromTheSourceLength) {
    teste::PastaTemporaria pasta;
    // The pages are the findings divided by 40, rounded up: 40 gives 1, 41 gives 2, 81 gives 3,
    // and no finding gives no page.
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}};
    for (const auto& [criticas, paginas] : casos) {
        const auto estado = Estado(TipoRelatorio::CRITICAS, GravaLog(pasta.Caminho(), criticas));
        EXPECT_EQ(estado.total_paginas, paginas) << criticas;
        // The current page starts at 1 even when there is no page at all.
        EXPECT_EQ(estado.pagina_atual, 1);
        // The critique report is landscape, 133 by 48, against the portrait 90 by 69 of the
        // summary below.
        EXPECT_EQ(estado.largura_pagina, 133);
        EXPECT_EQ(estado.altura_pagina, 48);
    }
    // A partial finding at the end is not a finding.
    const auto log = GravaLog(pasta.Caminho(), 40);
    std::ofstream(log, std::ios::binary | std::ios::app) << std::string(100, 'R');
    EXPECT_EQ(Estado(TipoRelatorio::CRITICAS, log).total_paginas, 1);
    // A source that does not exist gives zero pages rather than an error.
    EXPECT_EQ(Estado(TipoRelatorio::CRITICAS, pasta.Caminho() / "nenhum.tmp").total_paginas, 0);
}

TEST(ContaPaginas, PortraitKinds) {
    teste::PastaTemporaria pasta;
    // The summary needs no source: an empty path still gives one page.
    EXPECT_EQ(Estado(TipoRelatorio::RESUMO, {}).total_paginas, 1);
    EXPECT_EQ(Estado(TipoRelatorio::RESUMO, {}).largura_pagina, 90);
    EXPECT_EQ(Estado(TipoRelatorio::RESUMO, {}).altura_pagina, 69);
    EXPECT_EQ(Estado(TipoRelatorio::CFOP, pasta.Grava("cfop.tmp", std::string(56 * 90, ' '))).total_paginas,
              2);
    // A GIA work file holds one 425-byte record per month and gets one page each, so 3 × 425 bytes
    // gives 3 pages.
    EXPECT_EQ(Estado(TipoRelatorio::GIA, pasta.Grava("gia.tmp", std::string(3 * 425, ' '))).total_paginas, 3);
    EXPECT_FALSE(EhPaisagem(TipoRelatorio::RESUMO));
    EXPECT_TRUE(EhPaisagem(TipoRelatorio::CRITICAS_ADVERTENCIAS));
}

// With 41 findings, page 1 shows findings 1 to 40 and page 2 only the 41st, drawn in the first row
// at y 6.
TEST(PaginaCriticas, FortyToAPage) {
    teste::PastaTemporaria pasta;
    const auto dados = teste::DadosResumo('3', "20050301", "20050331");
    const auto estado = Estado(TipoRelatorio::CRITICAS, GravaLog(pasta.Caminho(), 41));
    ASSERT_EQ(estado.total_paginas, 2);
    const std::string primeira = Pagina(estado, 1, dados);
    EXPECT_EQ(FindingsShown(primeira), 40);
    EXPECT_NE(primeira.find("\"crítica 40 \""), std::string::npos);
    const std::string segunda = Pagina(estado, 2, dados);
    EXPECT_EQ(FindingsShown(segunda), 1);
    EXPECT_NE(segunda.find("texto  35.00 6.00  8.25  \"crítica 41 \""), std::string::npos);
    // The grid closes under the one line: horizontal lines at 5, 6 and 7.
    EXPECT_NE(segunda.find("linha  2.00 7.00  130.00 7.00"), std::string::npos);
    // No rule at y 8 shows that the grid ends right under the last row drawn, not at the bottom of
    // a full page.
    EXPECT_EQ(segunda.find("linha  2.00 8.00"), std::string::npos);
}

// The page mixes a rejection, a file-level warning (kind "00", no document, positions 0 to 126)
// and a finding whose status letter is neither.
TEST(PaginaCriticas, PageWithFindingsAgainstReference) {
    teste::PastaTemporaria pasta;
    std::string conteudo = CabecalhoRelatorio{}.Serializa();
    conteudo += Achado(1, Status::REJEICAO).Serializa();
    Critica arquivo = Achado(2, Status::ADVERTENCIA);
    arquivo.tipo = "00";
    arquivo.documento.clear();
    arquivo.posicao_inicial = 0;
    arquivo.posicao_final = 126;
    arquivo.linha = 7;
    conteudo += arquivo.Serializa();
    std::string outra = Achado(3, Status::REJEICAO).Serializa();
    // Byte 0 of a serialized finding holds its status, so overwriting it changes only the status.
    outra[0] = 'X'; // neither rejection nor warning: an empty status cell
    conteudo += outra;
    const auto fonte = pasta.Grava("criticas.tmp", conteudo);

    auto dados = teste::DadosResumo('3', "20050301", "20050331");
    const auto estado = Estado(TipoRelatorio::CRITICAS, fonte);
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(estado, 1, dados), kReferencias / "criticas_pagina.txt"));
}

// Zero pages are counted, yet page 1 can still be drawn: only the headings and no rows.
TEST(PaginaCriticas, NoFindingsDrawTheHeadingsOnly) {
    teste::PastaTemporaria pasta;
    const auto dados = teste::DadosResumo('3', "20050301", "20050331");
    const auto estado = Estado(TipoRelatorio::CRITICAS, GravaLog(pasta.Caminho(), 0));
    EXPECT_EQ(estado.total_paginas, 0);
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(estado, 1, dados), kReferencias / "criticas_vazio.txt"));
}

// With 85 findings, the full selection gives 40 + 40 + 5 over 3 pages, the rejections give 3 on 1
// page, and the warnings give 82, that is 40 + 40 + 2 over 3 pages.
TEST(PreparaCriticas, SelectionsCopyTheirFindingsInOrder) {
    teste::PastaTemporaria pasta;
    // 85 findings, rejections at 10, 50 and 85.
    const auto log = GravaLog(pasta.Caminho(), 85, [](int k) { return k == 10 || k == 50 || k == 85; });
    auto dados = teste::DadosResumo('3', "20050301", "20050331");
    dados.log_criticas = IdentidadeDe(log); // as the validation that wrote it left it

    const auto todas = PreparaCriticas(TipoRelatorio::CRITICAS, pasta.Caminho(), dados);
    // Each selection has a work file of its own: criticas.tmp for all the findings, criticas2.tmp
    // for the rejections.
    EXPECT_EQ(todas, pasta.Caminho() / "criticas.tmp");
    const auto estado_todas = Estado(TipoRelatorio::CRITICAS, todas);
    EXPECT_EQ(estado_todas.total_paginas, 3);
    EXPECT_EQ(FindingsShown(Pagina(estado_todas, 3, dados)), 5);

    const auto rejeicoes = PreparaCriticas(TipoRelatorio::CRITICAS_REJEICOES, pasta.Caminho(), dados);
    EXPECT_EQ(rejeicoes, pasta.Caminho() / "criticas2.tmp");
    // The findings read back keep the log's order, with finding 10 first and finding 85 last.
    const auto lidas = LeCriticas(rejeicoes);
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas[0], Achado(10, Status::REJEICAO));
    EXPECT_EQ(lidas[2], Achado(85, Status::REJEICAO));
    const auto estado = Estado(TipoRelatorio::CRITICAS_REJEICOES, rejeicoes);
    EXPECT_EQ(estado.total_paginas, 1);
    EXPECT_EQ(FindingsShown(Pagina(estado, 1, dados)), 3);

    // The header carries the kind and the data in memory.
    const auto cabecalho = CabecalhoRelatorio::Le(LeArquivo(rejeicoes));
    EXPECT_EQ(cabecalho.versao_formato, "52 ");
    // The header records the selection: 3 for the rejections here, 4 for the warnings below.
    EXPECT_EQ(cabecalho.tipo_relatorio, 3);
    EXPECT_EQ(cabecalho.registro10.Texto(), dados.registro10.Texto());
    EXPECT_EQ(cabecalho.contagem, dados.contagem);

    // Rebuilt from the log at each choice: it never grows.
    const auto tamanho = std::filesystem::file_size(rejeicoes);
    (void)PreparaCriticas(TipoRelatorio::CRITICAS_REJEICOES, pasta.Caminho(), dados);
    EXPECT_EQ(std::filesystem::file_size(rejeicoes), tamanho);

    const auto advertencias = PreparaCriticas(TipoRelatorio::CRITICAS_ADVERTENCIAS, pasta.Caminho(), dados);
    EXPECT_EQ(LeCriticas(advertencias).size(), 82u);
    EXPECT_EQ(CabecalhoRelatorio::Le(LeArquivo(advertencias)).tipo_relatorio, 4);
    EXPECT_EQ(Estado(TipoRelatorio::CRITICAS_ADVERTENCIAS, advertencias).total_paginas, 3);
}

TEST(PreparaCriticas, MissingLogIsAnError) {
    teste::PastaTemporaria pasta;
    const auto dados = teste::DadosResumo('3', "20050301", "20050331");
    // Without a log in the folder, the selection throws ErroSistema instead of returning a path.
    EXPECT_THROW((void)PreparaCriticas(TipoRelatorio::CRITICAS_REJEICOES, pasta.Caminho(), dados),
                 ErroSistema);
}

} // namespace quivelar
