/*
 * Opens a command session and asks ConsVersao, through a libssh client, whether the server still
 * accepts this version.
 */
#include "cli/comando_conexao.h"

#include <optional>

#include "app/sessao.h"
#include "cli/interacao_terminal.h"
#include "cli/sessao_comando.h"
#include "transmission/cliente_libssh.h"
#include "transmission/teste_conexao.h"

namespace quivelar {

SaidaConexao ComandoTestarConexao(std::ostream& saida) {
    // Resposta::SIM matches the Yes answer the header gives to the question about a newer version.
    InteracaoTerminal interacao(saida, "", Resposta::SIM);
    RelogioSistema relogio;
    std::optional<Sessao> aberta;
    if (!AbreSessaoComando(aberta, interacao, relogio)) return SaidaConexao::RECUSADA;
    ClienteLibssh cliente;
    const DecisaoVersao decisao = ConsVersao(cliente, aberta->pastas, AmbienteProcesso, interacao);
    // Any decision other than SEGUE exits as RECUSADA.
    return decisao == DecisaoVersao::SEGUE ? SaidaConexao::ACEITA : SaidaConexao::RECUSADA;
}

} // namespace quivelar
