/*
 * Maps the connection's error codes to the short Windows-1252 texts that open ErroSftp messages.
 */
#include "transmission/conexao_sftp.h"

#include <array>

#include "base/cp1252.h"

namespace quivelar {

std::string_view TextoCodigoSftp(int codigo) {
    static constexpr std::array<std::string_view, 8> kTextos = {
        "- fim de arquivo"_cp,
        "- arquivo ou pasta não encontrado"_cp,
        "- comunicação não permitida: verifique a configuração da sua rede"_cp,
        "- falha geral"_cp,
        "- erro de conexão"_cp,
        "- sem conexão"_cp,
        "- conexão perdida"_cp,
        "- operação não suportada"_cp,
    };
    // Codes start at 1, so code 5 reads kTextos[4], "- erro de conexão"; 0, negatives and codes
    // above 8 give an empty view.
    if (codigo < 1 || codigo > static_cast<int>(kTextos.size())) return {};
    return kTextos[static_cast<std::size_t>(codigo - 1)];
}

} // namespace quivelar
