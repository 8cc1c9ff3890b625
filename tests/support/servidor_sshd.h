// A private OpenSSH server for the transmission tests: sshd on 127.0.0.1 at a free port, with its own host
// key, configuration, authorized key of the current account and SFTP start folder, stopped at the end of the
// test. When it cannot run (no sshd, no ssh-keygen, no privilege-separation folder for root) Motivo() says
// why and the test skips.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/pasta_temporaria.h"
#include "transmission/conexao_sftp.h"
#include "transmission/parametros_conexao.h"

namespace quivelar::teste {

class ServidorSshd {
public:
    ServidorSshd();
    ~ServidorSshd();
    ServidorSshd(const ServidorSshd&) = delete;
    ServidorSshd& operator=(const ServidorSshd&) = delete;

    // Empty when the server runs; else why it could not start.
    [[nodiscard]] const std::string& Motivo() const { return motivo_; }
    // What a client needs to log in with the authorized key and trust this server's key.
    [[nodiscard]] ParametrosConexao Parametros() const;
    // The same as the QUIVELAR_SFTP_* variables of the connection settings, by name.
    [[nodiscard]] std::map<std::string, std::string> VariaveisAmbiente() const;
    // The SFTP start folder on the server's side ("." of the session).
    [[nodiscard]] std::filesystem::path Raiz() const { return pasta_.Caminho() / "raiz"; }
    // A known-hosts file that names this server with another key.
    [[nodiscard]] std::filesystem::path HostsComOutraChave() const {
        return pasta_.Caminho() / "hosts_outra";
    }
    // A private key the server does not accept.
    [[nodiscard]] std::filesystem::path ChaveDesconhecida() const {
        return pasta_.Caminho() / "chave_estranha";
    }

private:
    void Inicia();
    void EsperaPorta();
    PastaTemporaria pasta_;
    int porta_ = 0;
    pid_t pid_ = -1;
    std::string usuario_;
    std::string motivo_;
};

// An environment that holds `variaveis` (kept by reference) and nothing else.
[[nodiscard]] Ambiente AmbienteDe(const std::map<std::string, std::string>& variaveis);

} // namespace quivelar::teste
