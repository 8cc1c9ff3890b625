#include "reports/criticas.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "reports/pagina.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

constexpr std::size_t kCriticasPorLeitura = 1024;

std::ifstream AbreLeitura(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) throw ErroSistema::DeErrno("Erro ao abrir", caminho.string());
    return entrada;
}

// Reads up to `n` whole findings from `entrada` into `buffer` and returns how many came.
std::size_t LeBloco(std::ifstream& entrada, std::string& buffer, std::size_t n) {
    buffer.resize(n * kTamanhoCritica);
    entrada.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return static_cast<std::size_t>(entrada.gcount()) / kTamanhoCritica;
}

} // namespace

std::filesystem::path PreparaCriticas(TipoRelatorio tipo, const std::filesystem::path& pasta_temp,
                                      const DadosValidacao& dados) {
    const auto log = pasta_temp / kNomeLogCriticas;
    ConfereLogCriticas(log, dados.log_criticas);
    if (tipo == TipoRelatorio::CRITICAS) return log;
    const char status = tipo == TipoRelatorio::CRITICAS_REJEICOES ? static_cast<char>(Status::REJEICAO)
                                                                  : static_cast<char>(Status::ADVERTENCIA);

    std::ifstream entrada = AbreLeitura(log);
    entrada.seekg(static_cast<std::streamoff>(kTamanhoCabecalhoRelatorio));

    const auto selecao = pasta_temp / kNomeSelecaoCriticas;
    ArquivoSaida saida;
    saida.Cria(selecao);
    saida.Escreve(CabecalhoRelatorioDe(static_cast<std::uint8_t>(tipo), dados).Serializa());

    std::string buffer;
    for (std::size_t lidas; (lidas = LeBloco(entrada, buffer, kCriticasPorLeitura)) > 0;) {
        const std::string_view bloco(buffer);
        for (std::size_t i = 0; i < lidas; ++i) {
            const auto critica = bloco.substr(i * kTamanhoCritica, kTamanhoCritica);
            if (critica.front() == status) saida.Escreve(critica);
        }
    }
    if (entrada.bad()) throw ErroSistema::DeErrno("Erro ao ler", log.string());
    saida.Fecha();
    return selecao;
}

void PaginaCriticas(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados) {
    constexpr std::array<double, 6> kC = {2, 10, 13, 19, 26, 35};
    constexpr double kDireita = 130;
    constexpr int kLinhaCabecalhos = 5;

    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeNegrito(alvo, 2, 2, "RELATÓRIO DE CRITICAS DE VALIDAÇÃO DE ARQUIVO "_cp);
    ImprimeNumeroPagina(alvo, 70, 2, estado.pagina_atual, estado.total_paginas);
    ImprimeEm(alvo, 113, 2, "(Quivelar " + std::string(kVersaoQuivelar) + ")");
    alvo.DefineTamanhoFonte(tamanho);

    ImprimeEm(alvo, 3, 3, "- Origem dos dados: " + MinusculasCp1252(SemBrancos(dados.controle.origem_dados)),
              FimItem::JUNTO);
    alvo.Imprime("   " + TextoValidacaoRealizada(dados.controle), FimItem::JUNTO);
    alvo.Imprime("   - Arquivo atual: " + MinusculasCp1252(Utf8ParaCp1252(dados.arquivo_trabalho.string())));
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
        const auto inicio =
            kTamanhoCabecalhoRelatorio +
            static_cast<std::uintmax_t>(estado.pagina_atual - 1) * kCriticasPorPagina * kTamanhoCritica;
        entrada.seekg(static_cast<std::streamoff>(inicio));
        std::string buffer;
        mostradas = entrada ? LeBloco(entrada, buffer, kCriticasPorPagina) : 0;
        for (std::size_t k = 1; k <= mostradas; ++k) {
            const Critica c = Critica::Le(std::string_view(buffer).substr((k - 1) * kTamanhoCritica));
            const double y = kLinhaCabecalhos + static_cast<double>(k);
            if (c.status == Status::REJEICAO) ImprimeEm(alvo, kC[0], y, " REJEIÇÃO"_cp);
            if (c.status == Status::ADVERTENCIA) ImprimeEm(alvo, kC[0], y, " ADVERT");
            ImprimeEm(alvo, kC[1], y, c.tipo + "  ");
            ImprimeNumeroCentrado(alvo, 16, y, c.linha);
            ImprimeCentrado(alvo, 22.5, y,
                            std::to_string(c.posicao_inicial) + " a " + std::to_string(c.posicao_final));
            ImprimeEm(alvo, kC[4], y, c.documento + " ");
            ImprimeEm(alvo, kC[5], y, c.texto + " ");
        }
    }

    if (mostradas == 0) {
        alvo.Linha(kC[0], kLinhaCabecalhos, kDireita, kLinhaCabecalhos);
        return;
    }
    const double ultima = kLinhaCabecalhos + 1 + static_cast<double>(mostradas);
    for (double y = kLinhaCabecalhos; y <= ultima; ++y)
        alvo.Linha(kC[0], y, kDireita, y);
    for (const double x : kC)
        alvo.Linha(x, kLinhaCabecalhos, x, ultima);
    alvo.Linha(kDireita, kLinhaCabecalhos, kDireita, ultima);
}

} // namespace quivelar
