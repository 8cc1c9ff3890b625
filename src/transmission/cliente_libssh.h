// The connection to the server over SSH with libssh: the server's key checked against a known-hosts file,
// the account authenticated by key or password, files copied over SFTP. Blocking.
#pragma once

#include "transmission/conexao_sftp.h"

struct ssh_session_struct;
struct sftp_session_struct;

namespace quivelar {

class ClienteLibssh : public ConexaoSftp {
public:
    ClienteLibssh() = default;
    ClienteLibssh(const ClienteLibssh&) = delete;
    ClienteLibssh& operator=(const ClienteLibssh&) = delete;
    ~ClienteLibssh() override { Desconecta(); }

    void Conecta(const ParametrosConexao& parametros) override;
    void Baixa(std::string_view remoto, const std::filesystem::path& local) override;
    void Envia(const std::filesystem::path& local, std::string_view remoto,
               const ProgressoEnvio& progresso) override;
    void Desconecta() noexcept override;

private:
    void ConfereChaveServidor(const ParametrosConexao& parametros);
    void Autentica(const ParametrosConexao& parametros);
    [[noreturn]] void FalhaSftp(std::string_view operacao, std::string_view caminho);

    ssh_session_struct* ssh_ = nullptr;
    sftp_session_struct* sftp_ = nullptr;
};

} // namespace quivelar
