/*
 * Runs the media command in a fixed order. The output options are checked, a session is opened and
 * the reference date applied. The file is then validated and refused if rejected. Finally the
 * media is built and saved at the destination, and its path printed. Each step that fails returns
 * its own exit status.
 */
#include "cli/comando_midia.h"

#include <optional>

#include "app/cria_midia.h"
#include "app/sessao.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/interacao_terminal.h"
#include "cli/saidas.h"
#include "cli/sessao_comando.h"
#include "media/formato_midia.h"
#include "reports/veredito.h"

namespace quivelar {

SaidaMidia ComandoMidia(const OpcoesMidia& opcoes, std::ostream& saida, std::ostream& erro) {
    const SaidaPedida saidas[] = {{"--saida", opcoes.saida}};
    // Unacceptable outputs are refused before any session is opened.
    if (!SaidasAceitas(opcoes.arquivo, saidas, erro)) return SaidaMidia::USO_INCORRETO;
    InteracaoTerminal interacao(erro, opcoes.arquivo.string());
    RelogioSistema relogio;
    // Declared before the session, so it is destroyed after the session that UsaDataReferencia
    // ties to it.
    std::optional<RelogioReferencia> referencia;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return SaidaMidia::CANCELADO;
    Sessao& sessao = *aberta;
    UsaDataReferencia(sessao, referencia, opcoes.data_referencia);

    // Short-circuit: validation runs only on a readable file.
    if (!ArquivoEscolhidoLegivel(interacao, opcoes.arquivo) || !ValidaArquivoTexto(sessao, opcoes.arquivo))
        return SaidaMidia::CANCELADO;
    if (VereditoDe(sessao.dados) == Veredito::REJEITADO) {
        erro << "quivelar: " << opcoes.arquivo.string()
             << ": ARQUIVO REJEITADO: a mídia só é gerada de um arquivo sem rejeições (veja "
                "`quivelar validar`).\n";
        return SaidaMidia::REJEITADO;
    }
    const std::filesystem::path destino =
        opcoes.saida.empty() ? sessao.pastas.midias / NomePropostoMidia(sessao.dados.registro10)
                             : opcoes.saida;
    const std::filesystem::path midia = ConstroiMidia(sessao, interacao);
    // An empty path from ConstroiMidia stands for a media that was not built.
    if (midia.empty() || !GravaMidiaEm(interacao, midia, destino)) return SaidaMidia::CANCELADO;
    saida << destino.string() << '\n';
    return SaidaMidia::CRIADA;
}

} // namespace quivelar
