// Where the state's server is and how to log in: the file "transmissao.ini" in the program folder, one
// "name = value" a line ('#' or ';' starts a comment line), each name overridden by an environment variable:
//
//   servidor  QUIVELAR_SFTP_SERVIDOR  host name or address of the server (required)
//   porta     QUIVELAR_SFTP_PORTA     SSH port (22)
//   usuario   QUIVELAR_SFTP_USUARIO   account (required)
//   senha     QUIVELAR_SFTP_SENHA     password, when no key is given
//   chave     QUIVELAR_SFTP_CHAVE     private key file (OpenSSH format, without passphrase)
//   hosts     QUIVELAR_SFTP_HOSTS     known-hosts file that pins the server's key ("known_hosts")
//
// Relative file names are taken from the program folder. The program has no server, account or password of
// its own. A file that holds a password must be readable by its owner only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "transmission/conexao_sftp.h"

namespace quivelar {

inline constexpr std::string_view kNomeParametrosConexao = "transmissao.ini";

// The value of an environment variable, or nothing when it is not set.
using Ambiente = std::function<std::optional<std::string>(std::string_view nome)>;

// The process's environment.
[[nodiscard]] std::optional<std::string> AmbienteProcesso(std::string_view nome);

// The connection settings. Throws ErroSftp (code SFTP_FALHA) with a message saying what to fix when the file
// cannot be read, has a line it does not understand, holds a password others can read, or the settings lack
// the server, the account, or both the password and the key; the message never repeats a value of the file.
[[nodiscard]] ParametrosConexao LeParametrosConexao(const std::filesystem::path& pasta_programa,
                                                    const Ambiente& ambiente);

} // namespace quivelar
