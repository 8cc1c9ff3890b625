// Every report drawn with the widths of the real report font for a large file: counts of six and seven
// digits, amounts in the billions, long paths. No text may run over another, and the header lines end before
// the page's right edge.
#include <gtest/gtest.h>

#include <string>

#include "reports/cfop.h"
#include "reports/dados_relatorio.h"
#include "reports/gia.h"
#include "reports/pagina.h"
#include "support/canvas_gravador.h"
#include "support/metricas_arial.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

// The counts of a file of 2 000 000 lines in every column of the count table, and month sums in the billions.
DadosValidacao DadosGrandes() {
    DadosValidacao dados = teste::DadosResumo('3', "20050101", "20051231");
    constexpr int kTotal = 21;
    for (int c = 1; c < kTotal; ++c) {
        dados.contagem.Valor(Contador::LIDOS, c) = 1000000 + 45678 * c;
        dados.contagem.Valor(Contador::ACEITOS, c) = 245196 + c;
        dados.contagem.Valor(Contador::ADVERTIDOS, c) = 138792 + c;
        dados.contagem.Valor(Contador::REJEITADOS, c) = 736019 + c;
    }
    dados.contagem.Valor(Contador::LIDOS, kTotal) = 2000000;
    dados.contagem.Valor(Contador::ACEITOS, kTotal) = 1245196;
    dados.contagem.Valor(Contador::ADVERTIDOS, kTotal) = 754804;
    dados.contagem.Valor(Contador::REJEITADOS, kTotal) = 0;
    auto& totais = dados.totais_registro_mes;
    for (int mes = 200501; mes <= 200512; ++mes)
        for (int grupo = 1; grupo <= kGruposRegistro; ++grupo)
            for (int direcao = 1; direcao <= kDirecoes; ++direcao)
                (void)totais.SomaDocumento(grupo, direcao, mes, 9876543210.98, 8765432109.87, 1234567890.12);
    for (int i = 0; i < 400000; ++i)
        (void)totais.Soma(1, 1, 2, 200503, 1); // 400 000 type-50 exits in one month
    dados.inventarios = {{"20041231", 1234567, 98765432109.87}};
    dados.cfop_quatro_digitos = true;
    dados.totais_cfop.Aloca(200501, 200512);
    for (const char* codigo : {"1102", "5102", "6108"}) {
        dados.lista_cfop.Acrescenta(codigo);
        for (int mes = 200501; mes <= 200512; ++mes)
            (void)dados.totais_cfop.SomaDocumento(codigo[0] == '1' ? 1 : 2, std::stoi(codigo), mes,
                                                  987654321098.76, 876543210987.65, 123456789012.34);
    }
    return dados;
}

// A path of `n` characters: folders of ten, and the file's name at its end.
std::string Caminho(std::size_t n) {
    std::string caminho;
    while (caminho.size() + 10 < n)
        caminho += "/Pasta" + std::to_string(1000 + caminho.size() % 9000).substr(0, 3);
    caminho += "/DADOS.TXT";
    return caminho.substr(caminho.size() - n);
}

struct Relatorio {
    TipoRelatorio tipo;
    double direita; // the right edge of the page's header rule
};

} // namespace

TEST(Legibilidade, LargeFileWithLongPathsKeepsEveryTextApart) {
    teste::PastaTemporaria pasta;
    DadosValidacao dados = DadosGrandes();
    dados.controle.origem_dados = "/" + Caminho(139);
    dados.arquivo_trabalho = Caminho(300);
    const auto cfop = PreparaCFOP(pasta.Caminho(), dados);
    const auto gia = PreparaGIA(pasta.Caminho(), dados);
    const auto criticas = pasta.Grava("criticas.cri", teste::ArquivoCriticas(dados, 40));

    const Relatorio relatorios[] = {{TipoRelatorio::RESUMO, 86},
                                    {TipoRelatorio::EXTRATO, 86},
                                    {TipoRelatorio::CRITICAS, 130},
                                    {TipoRelatorio::CFOP, 85},
                                    {TipoRelatorio::GIA, 83}};
    for (const auto& relatorio : relatorios) {
        EstadoRelatorio estado;
        estado.tipo = relatorio.tipo;
        estado.fonte = relatorio.tipo == TipoRelatorio::CFOP  ? cfop
                       : relatorio.tipo == TipoRelatorio::GIA ? gia
                                                              : criticas;
        ContaPaginas(estado);
        teste::CanvasGravador canvas(teste::LarguraArial());
        DesenhaPagina(canvas, estado, dados, 0);
        const auto tipo = static_cast<int>(relatorio.tipo);
        EXPECT_EQ(teste::TextosSobrepostos(canvas), "") << tipo;
        for (const auto& texto : canvas.TextosDesenhados())
            EXPECT_LE(texto.direita, relatorio.direita) << tipo << " " << texto.registro;
    }
}

} // namespace quivelar
