// The connection test: whether the state's server can be reached with the connection settings, and whether
// it still accepts this program's version. Nothing is sent.
#pragma once

#include "app/pastas.h"
#include "base/interacao.h"
#include "transmission/conexao_sftp.h"
#include "transmission/parametros_conexao.h"
#include "transmission/versoes.h"

namespace quivelar {

// Reads the connection settings, connects, fetches the server's configuration into the work folder, judges
// this program's version (VerVersaoValida) and disconnects. Any failure on the way is told
// ("   ERRO DURANTE A TENTATIVA DE CONEXAO", "- Erro (code): text") and stops.
[[nodiscard]] DecisaoVersao ConsVersao(ConexaoSftp& conexao, const Pastas& pastas, const Ambiente& ambiente,
                                       Interacao& interacao);

} // namespace quivelar
