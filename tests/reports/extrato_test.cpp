// The extract of a media on the recording canvas: a whole page against a reviewed file, the transmission line
// of a media sent, and the closing boxes placed under whatever the summary sections drew.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "reports/dados_relatorio.h"
#include "reports/extrato.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/golden.h"

namespace quivelar {

namespace {

const std::filesystem::path kReferencias = std::filesystem::path(__FILE__).parent_path() / "dados";

std::string Pagina(const DadosValidacao& dados) {
    teste::CanvasGravador canvas;
    EstadoRelatorio estado;
    estado.tipo = TipoRelatorio::EXTRATO;
    ContaPaginas(estado);
    DesenhaPagina(canvas, estado, dados, 0);
    return canvas.Registro();
}

// The y of the declaration's first line: where the box's first horizontal line lies.
std::string LinhaDeclaracao(const std::string& registro) {
    const auto texto = registro.find("\"Declaro,");
    const auto inicio = registro.rfind("texto ", texto);
    return registro.substr(inicio, texto - inicio);
}

} // namespace

TEST(PaginaExtrato, MediaNotSent) {
    auto dados = teste::DadosResumo('3', "20050301", "20050331", '1', 21);
    dados.arquivo_trabalho = "/Midias/TV_1234567850_050301_050331.amd";
    dados.inventarios = {{"20041231", 12, 1234567.89}};
    EXPECT_TRUE(teste::IgualAReferencia(Pagina(dados), kReferencias / "extrato_pendente.txt"));
}

TEST(PaginaExtrato, TransmissionLineOfTheLastSending) {
    CabecalhoControle controle;
    EXPECT_EQ(TextoRemessa(controle), "- ARQUIVO/MIDIA PENDENTE DE ENTREGA.");
    controle.situacao_remessa = 2;
    controle.destino_remessa = "TV";
    controle.data_hora_remessa = "14/12/2026 09:05:07";
    controle.protocolo_remessa = "  20261214090507123 ";
    EXPECT_EQ(Cp1252ParaUtf8(TextoRemessa(controle)),
              "- Midia transmitida via internet para TV em 14/12/2026 às 09:05:07 (protocolo nº "
              "20261214090507123 )");
    controle.situacao_remessa = 1;
    EXPECT_EQ(TextoRemessa(controle), "- ARQUIVO/MIDIA PENDENTE DE ENTREGA.");
}

TEST(PaginaExtrato, DeclarationFollowsThePurposeNote) {
    // The undoing note takes two lines; a normal file has none: the declaration moves with it.
    auto normal = teste::DadosResumo('3', "20050301", "20050331", '1', 21);
    auto desfazimento = teste::DadosResumo('3', "20050301", "20050331", '5', 21);
    const std::string y_normal = LinhaDeclaracao(Pagina(normal));
    const std::string y_desfazimento = LinhaDeclaracao(Pagina(desfazimento));
    EXPECT_EQ(y_normal, "texto  3.00 43.00  8.25  ");
    EXPECT_EQ(y_desfazimento, "texto  3.00 46.00  8.25  ");
}

} // namespace quivelar
