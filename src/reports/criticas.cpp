/*
 * Builds the source of a critique report and draws its pages. The full report uses the critique
 * log as it is. The rejection and warning reports copy the log's findings whose status byte
 * matches into a selection file, reading the log in blocks. Both kinds of source start with a
 * report header, so PaginaCriticas skips that header and one page of findings per earlier page. It
 * then draws one row per finding under bold headings, followed by the grid.
 */
#include "reports/criticas.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/ajuste_texto.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "reports/pagina.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// Bounds the buffer to 1024 findings per read, however long the log is.
constexpr std::size_t kCriticasPorLeitura = 1024;

std::ifstream AbreLeitura(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) throw ErroSistema::DeErrno("Erro ao abrir", caminho.string());
    return entrada;
}

// Reads up to `n` whole findings from `entrada` into `buffer` and returns how many came.
std::size_t LeBloco(std::ifstream& entrada, std::string& buffer, std::size_t n) {
    // At the end of the file the read is short; only whole findings are counted, and a trailing
    // partial one is dropped.
    buffer.resize(n * kTamanhoCritica);
    entrada.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return static_cast<std::size_t>(entrada.gcount()) / kTamanhoCritica;
}

// Line 3 from column 3: the source path, the validation and the current file, one after the other. When the
// line would pass column `limite`, the paths are cut in their middle to share the room left: a path shorter
// than half of it stays whole and the other gets the rest, two longer ones get half each.
void ImprimeOrigemEArquivo(Canvas& alvo, const DadosValidacao& dados, double limite) {
    constexpr double kInicio = 3;
    const std::string_view rotulo_origem = "- Origem dos dados: ";
    const std::string validacao = "   " + TextoValidacaoRealizada(dados.controle);
    const std::string_view rotulo_arquivo = "   - Arquivo atual: ";
    const std::string_view origem = SemBrancos(dados.controle.origem_dados);
    const std::string arquivo = Utf8ParaCp1252(dados.arquivo_trabalho.string());

    // The room the two paths share, after the start column, both labels and the validation text.
    const double livre = limite - kInicio - alvo.LarguraTexto(rotulo_origem) - alvo.LarguraTexto(validacao) -
                         alvo.LarguraTexto(rotulo_arquivo);
    const double largura_origem = alvo.LarguraTexto(origem);
    const double largura_arquivo = alvo.LarguraTexto(arquivo);
    double para_origem = largura_origem;
    double para_arquivo = largura_arquivo;
    // With 60 columns free: paths of 20 and 70 get 20 and 40; paths of 70 and 20 get 40 and 20;
    // paths of 50 and 50 get 30 each.
    if (largura_origem + largura_arquivo > livre) {
        const double metade = livre / 2;
        para_origem = largura_origem <= metade    ? largura_origem
                      : largura_arquivo <= metade ? livre - largura_arquivo
                                                  : metade;
        para_arquivo = livre - para_origem;
    }
    // JUNTO keeps the validation text and the current file on the same line; only the last item
    // ends the line.
    ImprimeEm(alvo, kInicio, 3, std::string(rotulo_origem) + AbreviaCaminho(alvo, origem, para_origem),
              FimItem::JUNTO);
    alvo.Imprime(validacao, FimItem::JUNTO);
    alvo.Imprime(std::string(rotulo_arquivo) + AbreviaCaminho(alvo, arquivo, para_arquivo));
}

} // namespace

std::filesystem::path PreparaCriticas(TipoRelatorio tipo, const std::filesystem::path& pasta_temp,
                                      const DadosValidacao& dados) {
    const auto log = pasta_temp / kNomeLogCriticas;
    ConfereLogCriticas(log, dados.log_criticas);
    // The full report shows every finding, so the log itself is its source.
    if (tipo == TipoRelatorio::CRITICAS) return log;
    const char status = tipo == TipoRelatorio::CRITICAS_REJEICOES ? static_cast<char>(Status::REJEICAO)
                                                                  : static_cast<char>(Status::ADVERTENCIA);

    std::ifstream entrada = AbreLeitura(log);
    // Skips the log's own header so that only findings are filtered; the selection file gets a
    // fresh header of `tipo` instead.
    entrada.seekg(static_cast<std::streamoff>(kTamanhoCabecalhoRelatorio));

    const auto selecao = pasta_temp / kNomeSelecaoCriticas;
    ArquivoSaida saida;
    saida.Cria(selecao);
    saida.Escreve(CabecalhoRelatorioDe(static_cast<std::uint8_t>(tipo), dados).Serializa());

    std::string buffer;
    // The loop stops when a read yields no whole finding.
    for (std::size_t lidas; (lidas = LeBloco(entrada, buffer, kCriticasPorLeitura)) > 0;) {
        const std::string_view bloco(buffer);
        for (std::size_t i = 0; i < lidas; ++i) {
            const auto critica = bloco.substr(i * kTamanhoCritica, kTamanhoCritica);
            // The first byte of a finding is its status.
            if (critica.front() == status) saida.Escreve(critica);
        }
    }
    // Only `bad()` is an error; the end-of-file and fail bits that close the loop are expected.
    if (entrada.bad()) throw ErroSistema::DeErrno("Erro ao ler", log.string());
    saida.Fecha();
    return selecao;
}

void PaginaCriticas(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados) {
    constexpr std::array<double, 6> kC = {2, 10, 13, 19, 26, 35};
    constexpr double kDireita = 130;
    constexpr int kLinhaCabecalhos = 5;

    const double tamanho = alvo.TamanhoFonte();
    // The title is drawn in a larger size, which is restored at once so the rest of the page uses
    // the caller's size.
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeNegrito(alvo, 2, 2, "RELATÓRIO DE CRITICAS DE VALIDAÇÃO DE ARQUIVO "_cp);
    ImprimeNumeroPagina(alvo, 70, 2, estado.pagina_atual, estado.total_paginas);
    ImprimeEm(alvo, 113, 2, "(Quivelar " + std::string(kVersaoQuivelar) + ")");
    alvo.DefineTamanhoFonte(tamanho);

    ImprimeOrigemEArquivo(alvo, dados, kDireita);
    alvo.Linha(2, 3, kDireita, 3);

    constexpr std::array<std::string_view, 6> kCabecalhos = {
        "  status", " tipo", "    linha", "  posição"_cp, " documento", " descrição da crítica"_cp};
    alvo.DefineNegrito(true);
    for (std::size_t i = 0; i < kCabecalhos.size(); ++i)
        ImprimeEm(alvo, kC[i], kLinhaCabecalhos, kCabecalhos[i]);
    alvo.DefineNegrito(false);

    std::size_t mostradas = 0;
    if (estado.total_paginas > 0 && estado.pagina_atual >= 1) {
        std::ifstream entrada(estado.fonte, std::ios::binary);
        // Page n starts after the header and the findings of the n − 1 pages before it.
        const auto inicio =
            kTamanhoCabecalhoRelatorio +
            static_cast<std::uintmax_t>(estado.pagina_atual - 1) * kCriticasPorPagina * kTamanhoCritica;
        entrada.seekg(static_cast<std::streamoff>(inicio));
        std::string buffer;
        // A page past the end leaves the stream failed, so no finding is shown.
        mostradas = entrada ? LeBloco(entrada, buffer, kCriticasPorPagina) : 0;
        for (std::size_t k = 1; k <= mostradas; ++k) {
            const Critica c = Critica::Le(std::string_view(buffer).substr((k - 1) * kTamanhoCritica));
            const double y = kLinhaCabecalhos + static_cast<double>(k);
            // A status other than these two leaves the status cell blank.
            if (c.status == Status::REJEICAO) ImprimeEm(alvo, kC[0], y, " REJEIÇÃO"_cp);
            if (c.status == Status::ADVERTENCIA) ImprimeEm(alvo, kC[0], y, " ADVERT");
            ImprimeNaCelula(alvo, kC[1], y, c.tipo + "  ", kC[2]);
            ImprimeNumeroCentrado(alvo, kC[2], kC[3], 16, y, c.linha);
            ImprimeCentrado(alvo, kC[3], kC[4], 22.5, y,
                            std::to_string(c.posicao_inicial) + " a " + std::to_string(c.posicao_final));
            ImprimeNaCelula(alvo, kC[4], y, c.documento + " ", kC[5]);
            ImprimeNaCelula(alvo, kC[5], y, c.texto + " ", kDireita);
        }
    }

    // With no findings, only the line above the headings is drawn.
    if (mostradas == 0) {
        alvo.Linha(kC[0], kLinhaCabecalhos, kDireita, kLinhaCabecalhos);
        return;
    }
    const double ultima = kLinhaCabecalhos + 1 + static_cast<double>(mostradas);
    for (double y = kLinhaCabecalhos; y <= ultima; ++y)
        alvo.Linha(kC[0], y, kDireita, y);
    // A vertical line at each column start, with the right edge drawn separately.
    for (const double x : kC)
        alvo.Linha(x, kLinhaCabecalhos, x, ultima);
    alvo.Linha(kDireita, kLinhaCabecalhos, kDireita, ultima);
}

} // namespace quivelar
