// `quivelar testar-conexao`: reaches the state's server with the connection settings and tells whether it
// still accepts this program's version. The server's messages go to standard output; the question whether to
// go on with a transmission, asked when a newer version exists, is answered Yes (this version is still
// accepted).
#pragma once

#include <ostream>

namespace quivelar {

// Exit statuses: the version is acceptable; it is not, or the server could not be reached (a message says
// why).
enum class SaidaConexao : int { ACEITA = 0, RECUSADA = 3 };

[[nodiscard]] SaidaConexao ComandoTestarConexao(std::ostream& saida);

} // namespace quivelar
