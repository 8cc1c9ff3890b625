#include "cli/comando_validar.h"

#include <optional>

#include "app/relatorios.h"
#include "app/sessao.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/interacao_terminal.h"
#include "cli/json.h"
#include "cli/saidas.h"
#include "cli/sessao_comando.h"
#include "reports/resultados.h"
#include "reports/veredito.h"
#include "validation/framework/critica.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/pdf.h"
#endif

namespace quivelar {

namespace {

struct Totais {
    std::int32_t lidos, aceitos, advertidos, rejeitados;
};

Totais TotaisDe(const DadosValidacao& dados) {
    const int c = ColunaTotalDosDados(dados);
    const auto& t = dados.contagem;
    return {t.Valor(Contador::LIDOS, c), t.Valor(Contador::ACEITOS, c), t.Valor(Contador::ADVERTIDOS, c),
            t.Valor(Contador::REJEITADOS, c)};
}

void ImprimeTexto(std::ostream& saida, std::string_view veredito, const Totais& t,
                  const std::vector<Critica>& criticas) {
    saida << veredito << '\n'
          << "lidos: " << t.lidos << "  aceitos: " << t.aceitos << "  advertidos: " << t.advertidos
          << "  rejeitados: " << t.rejeitados << '\n';
    for (const auto& c : criticas)
        saida << static_cast<char>(c.status) << '\t' << c.linha << '\t' << Cp1252ParaUtf8(c.tipo) << '\t'
              << int{c.posicao_inicial} << '\t' << int{c.posicao_final} << '\t' << Cp1252ParaUtf8(c.documento)
              << '\t' << Cp1252ParaUtf8(c.texto) << '\n';
}

void ImprimeJson(std::ostream& saida, std::string_view veredito, const Totais& t,
                 const std::vector<Critica>& criticas) {
    saida << "{\"veredito\": " << TextoJson(veredito) << ",\n \"totais\": {\"lidos\": " << t.lidos
          << ", \"aceitos\": " << t.aceitos << ", \"advertidos\": " << t.advertidos
          << ", \"rejeitados\": " << t.rejeitados << "},\n \"criticas\": [";
    const char* separador = "\n  ";
    for (const auto& c : criticas) {
        saida << separador << "{\"status\": \"" << static_cast<char>(c.status) << "\", \"linha\": " << c.linha
              << ", \"tipo\": " << TextoJson(Cp1252ParaUtf8(c.tipo))
              << ", \"posicao_inicial\": " << int{c.posicao_inicial}
              << ", \"posicao_final\": " << int{c.posicao_final}
              << ", \"documento\": " << TextoJson(Cp1252ParaUtf8(c.documento))
              << ", \"texto\": " << TextoJson(Cp1252ParaUtf8(c.texto)) << "}";
        separador = ",\n  ";
    }
    saida << "]}\n";
}

bool PedePdf(const OpcoesValidar& opcoes) {
    return !opcoes.resumo_pdf.empty() || !opcoes.criticas_pdf.empty() || !opcoes.cfop_pdf.empty() ||
           !opcoes.gia_pdf.empty();
}

#ifdef QUIVELAR_COM_JANELA
TipoRelatorio TipoCriticas(SelecaoCriticas selecao) {
    switch (selecao) {
    case SelecaoCriticas::REJEICOES:
        return TipoRelatorio::CRITICAS_REJEICOES;
    case SelecaoCriticas::ADVERTENCIAS:
        return TipoRelatorio::CRITICAS_ADVERTENCIAS;
    case SelecaoCriticas::TODAS:
        break;
    }
    return TipoRelatorio::CRITICAS;
}

// Writes the requested reports of the validation in `sessao` as PDF files; false (the error shown) when one
// could not be written, or when the GIA summary is asked of a file the results window does not offer it for:
// then none is written.
bool GravaPdfs(Sessao& sessao, const OpcoesValidar& opcoes, std::ostream& erro) {
    if (!opcoes.gia_pdf.empty() && !ResumoGIADisponivel(sessao.dados)) {
        erro << "quivelar: o resumo da GIA só existe para arquivos de CFOP com quatro algarismos ou de "
                "período a partir de 2003; nenhum PDF foi gravado.\n";
        return false;
    }
    std::vector<PedidoPdf> pedidos;
    try {
        if (!opcoes.resumo_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::RESUMO);
            pedidos.push_back({sessao.relatorio, opcoes.resumo_pdf});
        }
        if (!opcoes.criticas_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoCriticas(opcoes.selecao));
            pedidos.push_back({sessao.relatorio, opcoes.criticas_pdf});
        }
        if (!opcoes.cfop_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::CFOP);
            pedidos.push_back({sessao.relatorio, opcoes.cfop_pdf});
        }
        if (!opcoes.gia_pdf.empty()) {
            PreparaRelatorioAtual(sessao, TipoRelatorio::GIA);
            pedidos.push_back({sessao.relatorio, opcoes.gia_pdf});
        }
    } catch (const ErroSistema& e) {
        MostraErroInesperado(sessao.interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return false;
    }
    if (const std::string falha = GravaRelatoriosPdf(pedidos, sessao.dados); !falha.empty()) {
        erro << "quivelar: " << falha << '\n';
        return false;
    }
    return true;
}
#endif

} // namespace

CodigoSaida ComandoValidar(const OpcoesValidar& opcoes, std::ostream& saida, std::ostream& erro) {
    if (PdfSemQt(PedePdf(opcoes), "--resumo, --criticas, --cfop, --gia", erro))
        return CodigoSaida::USO_INCORRETO;
    const SaidaPedida saidas[] = {{"--resumo", opcoes.resumo_pdf},
                                  {"--criticas", opcoes.criticas_pdf},
                                  {"--cfop", opcoes.cfop_pdf},
                                  {"--gia", opcoes.gia_pdf}};
    if (!SaidasAceitas(opcoes.arquivo, saidas, erro)) return CodigoSaida::USO_INCORRETO;
    InteracaoTerminal interacao(erro);
    RelogioSistema relogio;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return CodigoSaida::CANCELADO;
    Sessao& sessao = *aberta;

    if (!ArquivoEscolhidoLegivel(interacao, opcoes.arquivo) || !ValidaArquivoTexto(sessao, opcoes.arquivo))
        return CodigoSaida::CANCELADO;

    std::vector<Critica> criticas;
    try {
        const auto log = sessao.pastas.temp / kNomeLogCriticas;
        ConfereLogCriticas(log, sessao.dados.log_criticas);
        criticas = LeCriticas(log);
    } catch (const ErroSistema& e) {
        MostraErroInesperado(interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return CodigoSaida::CANCELADO;
    }
#ifdef QUIVELAR_COM_JANELA
    // Before the verdict: a run whose reports could not be written prints none.
    if (PedePdf(opcoes) && !GravaPdfs(sessao, opcoes, erro)) return CodigoSaida::CANCELADO;
#endif
    const Veredito veredito = VereditoDe(sessao.dados);
    const std::string texto = Cp1252ParaUtf8(TextoVeredito(veredito));
    if (opcoes.json)
        ImprimeJson(saida, texto, TotaisDe(sessao.dados), criticas);
    else
        ImprimeTexto(saida, texto, TotaisDe(sessao.dados), criticas);

    switch (veredito) {
    case Veredito::ACEITO_SEM_ADVERTENCIAS:
        return CodigoSaida::ACEITO_SEM_ADVERTENCIAS;
    case Veredito::ACEITO_COM_ADVERTENCIAS:
        return CodigoSaida::ACEITO_COM_ADVERTENCIAS;
    case Veredito::REJEITADO:
        break;
    }
    return CodigoSaida::REJEITADO;
}

} // namespace quivelar
