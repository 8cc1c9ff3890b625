/*
 * Implements the SFTP connection over libssh with one SSH session and one SFTP session, which
 * Conecta builds in order: options, SSH connect, host-key check, authentication, then SFTP init.
 * Any failure on that path calls Desconecta before throwing ErroSftp, so a failed Conecta leaves
 * both handles null. Baixa and Envia need the SFTP session and copy in 32 KiB blocks. FalhaSftp
 * turns the last SFTP status into a code and text from TextoCodigoSftp. Desconecta frees the SFTP
 * session before the SSH session it runs on.
 */
#include "transmission/cliente_libssh.h"

#include <fcntl.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <memory>
#include <vector>

#include "base/arquivo.h"
#include "base/cp1252.h"

namespace quivelar {

namespace {

// Bytes per SFTP read or write request: what every server accepts.
constexpr std::size_t kBloco = 32 * 1024;
// Seconds a blocking call waits for the server before the connection counts as lost.
constexpr long kEsperaSegundos = 30;

std::string Texto(std::string_view cp1252) {
    return std::string(cp1252);
}

// The SHA-256 fingerprint of the server's key as OpenSSH prints it ("SHA256:..."); empty when unknown.
std::string ImpressaoDigitalServidor(ssh_session ssh) {
    // Once obtained, the key and the hash are freed on every path; a failed hash gives an empty
    // fingerprint rather than an error.
    ssh_key chave = nullptr;
    if (ssh_get_server_publickey(ssh, &chave) != SSH_OK) return {};
    unsigned char* hash = nullptr;
    std::size_t tamanho = 0;
    std::string impressao;
    if (ssh_get_publickey_hash(chave, SSH_PUBLICKEY_HASH_SHA256, &hash, &tamanho) == SSH_OK) {
        char* texto = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, tamanho);
        if (texto != nullptr) impressao = texto;
        ssh_string_free_char(texto);
        ssh_clean_pubkey_hash(&hash);
    }
    ssh_key_free(chave);
    return impressao;
}

// Closes the remote file when an ArquivoSftp leaves scope, so a throw from FalhaSftp in the middle
// of a transfer still releases the handle.
struct FechaArquivoSftp {
    void operator()(sftp_file f) const { sftp_close(f); }
};
using ArquivoSftp = std::unique_ptr<sftp_file_struct, FechaArquivoSftp>;

} // namespace

void ClienteLibssh::Conecta(const ParametrosConexao& parametros) {
    Desconecta();
    ssh_ = ssh_new();
    if (ssh_ == nullptr) throw ErroSftp(SFTP_FALHA, Texto(TextoCodigoSftp(SFTP_FALHA)));
    // The libssh options take pointers (PORT an unsigned int, TIMEOUT a long), so each value lives
    // in a named local.
    const unsigned int porta = static_cast<unsigned int>(parametros.porta);
    const bool nao = false;
    const long espera = kEsperaSegundos;
    const std::string hosts = parametros.servidores_conhecidos.string();
    // Only the settings given here count: no OpenSSH configuration file of the user or the machine, and one
    // known-hosts file for both the user's and the machine's.
    ssh_options_set(ssh_, SSH_OPTIONS_PROCESS_CONFIG, &nao);
    ssh_options_set(ssh_, SSH_OPTIONS_HOST, parametros.servidor.c_str());
    ssh_options_set(ssh_, SSH_OPTIONS_PORT, &porta);
    ssh_options_set(ssh_, SSH_OPTIONS_USER, parametros.usuario.c_str());
    ssh_options_set(ssh_, SSH_OPTIONS_KNOWNHOSTS, hosts.c_str());
    ssh_options_set(ssh_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, hosts.c_str());
    ssh_options_set(ssh_, SSH_OPTIONS_TIMEOUT, &espera);
    // Each SFTP request waits for its answer: without this the small packets wait for delayed
    // acknowledgements, and an upload crawls.
    const int sem_espera = 1;
    ssh_options_set(ssh_, SSH_OPTIONS_NODELAY, &sem_espera);
    if (ssh_connect(ssh_) != SSH_OK) {
        // The message is built before Desconecta, because ssh_get_error reads the session that
        // Desconecta frees.
        const std::string texto = Texto(TextoCodigoSftp(SFTP_ERRO_CONEXAO)) + " com " +
                                  Utf8ParaCp1252(parametros.servidor) + ":" + std::to_string(porta) + ": " +
                                  ssh_get_error(ssh_);
        Desconecta();
        throw ErroSftp(SFTP_ERRO_CONEXAO, texto);
    }
    // The key check and the login throw their own ErroSftp; this only frees the session and
    // rethrows it unchanged.
    try {
        ConfereChaveServidor(parametros);
        Autentica(parametros);
    } catch (...) {
        Desconecta();
        throw;
    }
    sftp_ = sftp_new(ssh_);
    if (sftp_ == nullptr || sftp_init(sftp_) != SSH_OK) {
        const std::string texto =
            Texto("- o servidor não oferece transferência de arquivos (SFTP): "_cp) + ssh_get_error(ssh_);
        Desconecta();
        throw ErroSftp(SFTP_NAO_SUPORTADO, texto);
    }
}

void ClienteLibssh::ConfereChaveServidor(const ParametrosConexao& parametros) {
    // Only SSH_KNOWN_HOSTS_OK passes. A changed or other-type key, an unknown server or a missing
    // file each refuse with the fingerprint and the known-hosts path; any other state reports the
    // libssh error. This code never adds a key to the file.
    const ssh_known_hosts_e estado = ssh_session_is_known_server(ssh_);
    if (estado == SSH_KNOWN_HOSTS_OK) return;
    const std::string impressao = ImpressaoDigitalServidor(ssh_);
    const std::string arquivo = Utf8ParaCp1252(parametros.servidores_conhecidos.string());
    if (estado == SSH_KNOWN_HOSTS_CHANGED || estado == SSH_KNOWN_HOSTS_OTHER)
        throw ErroSftp(
            SFTP_ERRO_CONEXAO,
            Texto("- a chave do servidor mudou (agora "_cp) + impressao +
                Texto("): conexão recusada. Confira a nova chave com o estado antes de trocá-la em "_cp) +
                arquivo);
    if (estado == SSH_KNOWN_HOSTS_UNKNOWN || estado == SSH_KNOWN_HOSTS_NOT_FOUND)
        throw ErroSftp(SFTP_ERRO_CONEXAO,
                       Texto("- chave do servidor desconhecida ("_cp) + impressao +
                           Texto("): conexão recusada. Confira a chave com o estado e acrescente-a a "_cp) +
                           arquivo);
    throw ErroSftp(SFTP_ERRO_CONEXAO, Texto("- não foi possível conferir a chave do servidor em "_cp) +
                                          arquivo + ": " + ssh_get_error(ssh_));
}

void ClienteLibssh::Autentica(const ParametrosConexao& parametros) {
    int resultado = SSH_AUTH_DENIED;
    // A configured key wins: the password is tried only when no key path is set, and a key file
    // that fails to load is refused at once.
    if (!parametros.chave.empty()) {
        ssh_key chave = nullptr;
        if (ssh_pki_import_privkey_file(parametros.chave.c_str(), nullptr, nullptr, nullptr, &chave) !=
            SSH_OK)
            throw ErroSftp(SFTP_NAO_PERMITIDO, Texto("- chave privada ilegível: "_cp) +
                                                   Utf8ParaCp1252(parametros.chave.string()));
        resultado = ssh_userauth_publickey(ssh_, nullptr, chave);
        ssh_key_free(chave);
    } else {
        resultado = ssh_userauth_password(ssh_, nullptr, parametros.senha.c_str());
    }
    if (resultado == SSH_AUTH_SUCCESS) return;
    // SSH_AUTH_ERROR means the exchange broke and is reported as a lost connection; any other
    // non-success result names the account but never the password.
    if (resultado == SSH_AUTH_ERROR)
        throw ErroSftp(SFTP_CONEXAO_PERDIDA,
                       Texto(TextoCodigoSftp(SFTP_CONEXAO_PERDIDA)) + ": " + ssh_get_error(ssh_));
    throw ErroSftp(SFTP_NAO_PERMITIDO, Texto("- o servidor recusou a conta "_cp) +
                                           Utf8ParaCp1252(parametros.usuario) +
                                           Texto(" com a senha ou a chave configurada"_cp));
}

void ClienteLibssh::FalhaSftp(std::string_view operacao, std::string_view caminho) {
    // Without a session the code is SFTP_SEM_CONEXAO; a status that TextoCodigoSftp has no text
    // for, such as 0, becomes SFTP_FALHA (4), so the message always opens with a known text.
    int codigo = sftp_ != nullptr ? sftp_get_error(sftp_) : SFTP_SEM_CONEXAO;
    if (TextoCodigoSftp(codigo).empty()) codigo = SFTP_FALHA;
    throw ErroSftp(codigo, Texto(TextoCodigoSftp(codigo)) + " (" + std::string(operacao) + " '" +
                               std::string(caminho) + "')");
}

void ClienteLibssh::Baixa(std::string_view remoto, const std::filesystem::path& local) {
    const std::string caminho(remoto);
    if (sftp_ == nullptr) FalhaSftp("leitura", caminho);
    ArquivoSftp arquivo(sftp_open(sftp_, caminho.c_str(), O_RDONLY, 0));
    if (!arquivo) FalhaSftp("leitura", caminho);
    // Conclui runs only after a zero-byte read ends the copy. A throw before it leaves
    // GravacaoAtomica unconcluded, and this is what lets `local` keep its earlier content, as
    // ConexaoSftp::Baixa states.
    GravacaoAtomica destino(local);
    std::vector<char> bloco(kBloco);
    for (;;) {
        const ssize_t lidos = sftp_read(arquivo.get(), bloco.data(), bloco.size());
        if (lidos < 0) FalhaSftp("leitura", caminho);
        if (lidos == 0) break;
        destino.Escreve(std::string_view(bloco.data(), static_cast<std::size_t>(lidos)));
    }
    destino.Conclui();
}

void ClienteLibssh::Envia(const std::filesystem::path& local, std::string_view remoto_pedido,
                          const ProgressoEnvio& progresso) {
    const std::string remoto(remoto_pedido);
    if (sftp_ == nullptr) FalhaSftp("gravação"_cp, remoto);
    ArquivoEntrada origem;
    origem.Abre(local);
    std::error_code sem_tamanho;
    // A size that cannot be read is not an error: total becomes the error value of file_size, and
    // it is passed to the callback as it is.
    const std::uint64_t total = std::filesystem::file_size(local, sem_tamanho);
    ArquivoSftp arquivo(sftp_open(sftp_, remoto.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!arquivo) FalhaSftp("gravação"_cp, remoto);
    std::vector<char> bloco(kBloco);
    std::uint64_t enviados = 0;
    // Progress is reported once at zero before any block, then after each block; an empty file
    // gives a single (0, 0) call.
    if (progresso) progresso(enviados, total);
    for (;;) {
        const std::size_t lidos = origem.Le(bloco.data(), bloco.size());
        if (lidos == 0) break;
        if (sftp_write(arquivo.get(), bloco.data(), lidos) != static_cast<ssize_t>(lidos))
            FalhaSftp("gravação"_cp, remoto);
        enviados += lidos;
        if (progresso) progresso(enviados, total);
    }
    // The handle is taken from the guard so that the result of sftp_close is checked; the guard's
    // deleter ignores it.
    if (sftp_close(arquivo.release()) != SSH_NO_ERROR) FalhaSftp("gravação"_cp, remoto);
}

void ClienteLibssh::Desconecta() noexcept {
    // Both pointers are reset, so a second call, or the destructor after a failed Conecta, does
    // nothing.
    if (sftp_ != nullptr) sftp_free(sftp_);
    sftp_ = nullptr;
    if (ssh_ != nullptr) {
        ssh_disconnect(ssh_);
        ssh_free(ssh_);
    }
    ssh_ = nullptr;
}

} // namespace quivelar
