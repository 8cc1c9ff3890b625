/*
 * Runs the transmitir command. After checking the receipt option, it opens a session and checks
 * that the media is readable. It then hands TransmiteMidia a set of means built here: the SSH
 * client, the process environment, a question callback answered from the options or the terminal,
 * a callback that writes the receipt PDF, and a drawn instance. A successful send prints the
 * protocol and the new path on standard output. A refusal, a No or a system error ends as
 * NAO_ENVIADA after its message.
 */
#include "cli/comando_transmitir.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "app/sessao.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/interacao_terminal.h"
#include "cli/saidas.h"
#include "cli/sessao_comando.h"
#include "reports/formato.h"
#include "transmission/cliente_libssh.h"
#include "transmission/protocolo.h"
#include "transmission/transmite_midia.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/pdf.h"
#endif

namespace quivelar {

namespace {

// The answer typed on the terminal: "s" or "sim" (any case) is Yes; anything else, or nothing, is No.
Resposta RespostaDigitada(std::istream& entrada, std::ostream& erro) {
    // The prompt goes to standard error, so standard output carries only the protocol and the
    // path.
    erro << "Responda s (sim) ou n (não): " << std::flush;
    std::string linha;
    // End of input, such as standard input closed or empty, answers No with a hint about --sim.
    if (!std::getline(entrada, linha)) {
        erro << "\nquivelar: sem resposta; use --sim para confirmar o envio sem pergunta.\n";
        return Resposta::NAO;
    }
    // Blanks are trimmed and the text lowercased first, so " SIM " counts as Yes.
    const std::string resposta = MinusculasCp1252(std::string(SemBrancos(linha)));
    return resposta == "s" || resposta == "sim" ? Resposta::SIM : Resposta::NAO;
}

} // namespace

SaidaTransmitir ComandoTransmitir(const OpcoesTransmitir& opcoes, std::istream& entrada, std::ostream& saida,
                                  std::ostream& erro) {
    const SaidaPedida saidas[] = {{"--recibo", opcoes.recibo}};
    if (PdfSemQt(!opcoes.recibo.empty(), "--recibo", erro) || !SaidasAceitas(opcoes.midia, saidas, erro))
        return SaidaTransmitir::USO_INCORRETO;
    // Questions not answered by the callback default to NAO; the progress line is drawn only when
    // standard error is a terminal.
    InteracaoTerminal interacao(erro, opcoes.midia.string(), Resposta::NAO, ::isatty(STDERR_FILENO) == 1);
    RelogioSistema relogio;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return SaidaTransmitir::NAO_ENVIADA;
    Sessao& sessao = *aberta;
    if (!ArquivoEscolhidoLegivel(interacao, opcoes.midia)) return SaidaTransmitir::NAO_ENVIADA;

    // Each question is first shown as a message. The receipt question is answered by whether
    // --recibo was given; every other one is answered by --sim or by the terminal.
    const Pergunta pergunta = [&](PerguntaTransmissao qual, const std::vector<std::string>& linhas) {
        (void)interacao.Mensagem(kTituloAtencao, linhas, Botoes::OK);
        if (qual == PerguntaTransmissao::ABRIR_RECIBO)
            return opcoes.recibo.empty() ? Resposta::NAO : Resposta::SIM;
        return opcoes.sim ? Resposta::SIM : RespostaDigitada(entrada, erro);
    };
    // A receipt that cannot be written only prints a message; the send still counts as done.
    const MostraRelatorio mostra = [&](Sessao& s) {
#ifdef QUIVELAR_COM_JANELA
        if (const std::string falha = GravaRelatoriosPdf({{s.relatorio, opcoes.recibo}}, s.dados);
            !falha.empty())
            erro << "quivelar: " << falha << '\n';
#else
        (void)s;
#endif
    };
    ClienteLibssh cliente;
    const MeiosTransmissao meios{cliente, AmbienteProcesso, pergunta, mostra, SorteiaInstancia()};
    std::optional<MidiaEnviada> enviada;
    // A system error is shown and leaves `enviada` empty, which ends as not sent.
    try {
        enviada = TransmiteMidia(sessao, meios, opcoes.midia);
    } catch (const ErroSistema& e) {
        MostraErroInesperado(interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
    }
    if (!enviada) return SaidaTransmitir::NAO_ENVIADA;
    saida << enviada->protocolo << '\n' << enviada->caminho.string() << '\n';
    return SaidaTransmitir::ENVIADA;
}

} // namespace quivelar
