/*
 * Tests the connection and the server's acceptance of this program's version, without sending
 * anything.
 */
#include "transmission/teste_conexao.h"

#include <string>

#include "transmission/config_servidor.h"

namespace quivelar {

DecisaoVersao ConsVersao(ConexaoSftp& conexao, const Pastas& pastas, const Ambiente& ambiente,
                         Interacao& interacao) {
    try {
        conexao.Conecta(LeParametrosConexao(pastas.programa, ambiente));
        const ConfigServidor config = AbreArquivoConfiguracao(conexao, pastas.temp, pastas.programa);
        // The decision rests on the server's configuration, or on the defaults when the server has
        // none.
        const DecisaoVersao decisao = VerVersaoValida(config, kVersaoPrograma, interacao);
        conexao.Desconecta();
        return decisao;
    } catch (const ErroSistema& erro) {
        conexao.Desconecta();
        (void)interacao.Mensagem("",
                                 {"   ERRO DURANTE A TENTATIVA DE CONEXAO",
                                  "- Erro (" + std::to_string(erro.Codigo()) + "): " + erro.what()},
                                 Botoes::OK);
        return DecisaoVersao::PARA;
    }
}

} // namespace quivelar
