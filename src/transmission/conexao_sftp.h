// The connection to the state's server: an SFTP session, blocking, on the caller's thread. The workflows talk
// to it through this interface; ClienteLibssh implements it, a test may put a fake in its place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/erro.h"

namespace quivelar {

// Where and as whom to connect. The password is held only here, on its way to the server.
struct ParametrosConexao {
    std::string servidor;
    int porta = 22;
    std::string usuario;
    std::string senha;                           // empty when a private key is used
    std::filesystem::path chave;                 // private key file; empty when the password is used
    std::filesystem::path servidores_conhecidos; // known-hosts file that pins the server's key
};

// Codes of the errors of a connection: the SFTP status codes (1 end of file ... 8 operation not supported),
// and the failures before the file protocol starts.
enum CodigoSftp : int {
    SFTP_FIM_ARQUIVO = 1,
    SFTP_NAO_ENCONTRADO = 2,
    SFTP_NAO_PERMITIDO = 3,
    SFTP_FALHA = 4,
    SFTP_ERRO_CONEXAO = 5,
    SFTP_SEM_CONEXAO = 6,
    SFTP_CONEXAO_PERDIDA = 7,
    SFTP_NAO_SUPORTADO = 8,
};

// The short text of a code ("- arquivo ou pasta não encontrado"), Windows-1252; empty for other codes.
[[nodiscard]] std::string_view TextoCodigoSftp(int codigo);

// A failure of the connection; the text (Windows-1252) never holds a secret.
class ErroSftp : public ErroSistema {
public:
    ErroSftp(int codigo, const std::string& texto) : ErroSistema(codigo, texto) {}
};

// Told the bytes sent so far and the file's length while a file is uploaded.
using ProgressoEnvio = std::function<void(std::uint64_t enviados, std::uint64_t total)>;

class ConexaoSftp {
public:
    virtual ~ConexaoSftp() = default;

    // Opens the session: the server's key must match the known-hosts file, then the account authenticates
    // with its key or its password. Throws ErroSftp.
    virtual void Conecta(const ParametrosConexao& parametros) = 0;
    // Copies the remote file `remoto` to the local file `local`, which keeps its earlier content unless the
    // copy is whole. Throws ErroSftp (ErroSistema for the local file).
    virtual void Baixa(std::string_view remoto, const std::filesystem::path& local) = 0;
    // Copies the local file to the remote path `remoto` (a file there is replaced), telling `progresso` as it
    // goes. Throws ErroSftp (ErroSistema for the local file).
    virtual void Envia(const std::filesystem::path& local, std::string_view remoto,
                       const ProgressoEnvio& progresso) = 0;
    // Closes the session, if open; never fails.
    virtual void Desconecta() noexcept = 0;
};

} // namespace quivelar
