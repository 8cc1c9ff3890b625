/*
 * Opens a media through AbreReciboMidia and prints its verdict and remittance lines in UTF-8. A
 * PDF is written only in the window build, and only when --pdf is given.
 */
#include "cli/comando_recibo.h"

#include <optional>

#include "app/recibo_midia.h"
#include "app/sessao.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/interacao_terminal.h"
#include "cli/saidas.h"
#include "cli/sessao_comando.h"
#include "reports/extrato.h"
#include "reports/veredito.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/pdf.h"
#endif

namespace quivelar {

SaidaRecibo ComandoRecibo(const OpcoesRecibo& opcoes, std::ostream& saida, std::ostream& erro) {
    const SaidaPedida saidas[] = {{"--pdf", opcoes.pdf}};
    // Either check failing, including a --pdf request in a build that has no PDF writer, exits as
    // USO_INCORRETO before a session opens.
    if (PdfSemQt(!opcoes.pdf.empty(), "--pdf", erro) || !SaidasAceitas(opcoes.midia, saidas, erro))
        return SaidaRecibo::USO_INCORRETO;
    InteracaoTerminal interacao(erro, opcoes.midia.string());
    RelogioSistema relogio;
    std::optional<RelogioReferencia> referencia;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return SaidaRecibo::FALHOU;
    Sessao& sessao = *aberta;
    UsaDataReferencia(sessao, referencia, opcoes.data_referencia);
    if (!ArquivoEscolhidoLegivel(interacao, opcoes.midia)) return SaidaRecibo::FALHOU;

    bool gravado = true;
    // AbreReciboMidia calls this with the session. The lambda returns nothing, so a PDF failure is
    // recorded in gravado instead.
    const auto mostra = [&](Sessao& s) {
#ifdef QUIVELAR_COM_JANELA
        if (opcoes.pdf.empty()) return;
        if (const std::string falha = GravaRelatoriosPdf({{s.relatorio, opcoes.pdf}}, s.dados);
            !falha.empty()) {
            erro << "quivelar: " << falha << '\n';
            gravado = false;
        }
#else
        (void)s;
#endif
    };
    // A failed PDF makes the command fail even when the media itself opened.
    if (!AbreReciboMidia(sessao, opcoes.midia, mostra) || !gravado) return SaidaRecibo::FALHOU;
    // Both texts are Windows-1252 in the core and are converted for the terminal.
    saida << Cp1252ParaUtf8(TextoVeredito(VereditoDe(sessao.dados))) << '\n'
          << Cp1252ParaUtf8(TextoRemessa(sessao.dados.controle)) << '\n';
    return SaidaRecibo::MOSTRADO;
}

} // namespace quivelar
