/*
 * Starts a private sshd for the tests. The constructor checks the tools and the account; Inicia
 * makes keys, known-hosts files and a configuration in a temporary folder, forks and executes
 * sshd, and EsperaPorta polls until the port answers or sshd exits. A failure leaves its reason in
 * motivo_ instead of throwing. The destructor stops and reaps the child; pasta_ is destroyed after
 * that body, so the folder goes only once sshd has stopped.
 */
#include "support/servidor_sshd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace quivelar::teste {

namespace {

constexpr const char* kSshd = "/usr/sbin/sshd";
constexpr const char* kSshKeygen = "/usr/bin/ssh-keygen";

std::string LeTexto(const std::filesystem::path& caminho) {
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a program to its end, its output discarded; its exit status, or -1.
int Executa(std::vector<std::string> argumentos) {
    std::vector<char*> argv;
    for (auto& a : argumentos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // File descriptors 1 and 2 of the child are opened on /dev/null, so the tool's output stays
    // out of the test log.
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int erro = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    // A spawn that fails, or a child ended by a signal, gives -1, which GeraChave counts as
    // failure.
    if (erro != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool GeraChave(const std::filesystem::path& arquivo) {
    // With -f, ssh-keygen writes the private key at `arquivo` and the public key at `arquivo`.pub,
    // the file Inicia reads afterwards.
    return Executa({kSshKeygen, "-q", "-t", "ed25519", "-N", "", "-C", "teste", "-f", arquivo.string()}) == 0;
}

// A port that was free a moment ago on 127.0.0.1.
int PortaLivre() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    // The zeroed sin_port asks the kernel for any free port, read back by getsockname; the socket
    // is closed at once so sshd can bind that port. 0 means none was found.
    if (bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    close(s);
    return porta;
}

bool AceitaConexao(int porta) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(static_cast<std::uint16_t>(porta));
    const bool aceita = connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    close(s);
    return aceita;
}

} // namespace

ServidorSshd::ServidorSshd() {
    // Reasons are set in order: missing programs first, then an account without a name; Inicia
    // runs only when both checks pass.
    if (const passwd* conta = getpwuid(getuid()); conta != nullptr) usuario_ = conta->pw_name;
    if (access(kSshd, X_OK) != 0 || access(kSshKeygen, X_OK) != 0)
        motivo_ = "no OpenSSH server here (/usr/sbin/sshd and /usr/bin/ssh-keygen are needed)";
    else if (usuario_.empty())
        motivo_ = "the current account has no name";
    else
        Inicia();
}

void ServidorSshd::Inicia() {
    const auto& d = pasta_.Caminho();
    std::filesystem::create_directory(d / "raiz");
    if (!GeraChave(d / "chave_servidor") || !GeraChave(d / "chave_cliente") ||
        !GeraChave(d / "chave_estranha") || !GeraChave(d / "chave_outra")) {
        motivo_ = "ssh-keygen could not generate the test keys";
        return;
    }
    porta_ = PortaLivre();
    if (porta_ == 0) {
        motivo_ = "no free port on 127.0.0.1";
        return;
    }
    // known_hosts names a server on a port other than 22 as [host]:port, matching the address the
    // client uses; hosts_outra pairs the same name with another key, so the client sees a changed
    // host key.
    const std::string nome = "[127.0.0.1]:" + std::to_string(porta_) + " ";
    std::ofstream(d / "hosts") << nome << LeTexto(d / "chave_servidor.pub");
    std::ofstream(d / "hosts_outra") << nome << LeTexto(d / "chave_outra.pub");
    std::filesystem::copy_file(d / "chave_cliente.pub", d / "authorized_keys");
    // StrictModes no stops sshd checking the ownership and modes of files in the temporary folder;
    // AllowUsers admits only the current account, and PasswordAuthentication lets a wrong password
    // reach the server.
    std::ofstream(d / "sshd_config") << "Port " << porta_ << "\nListenAddress 127.0.0.1\n"
                                     << "HostKey " << (d / "chave_servidor").string() << "\n"
                                     << "AuthorizedKeysFile " << (d / "authorized_keys").string() << "\n"
                                     << "PidFile none\nStrictModes no\nUsePAM no\nPermitRootLogin yes\n"
                                     << "PasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                                     << "AllowUsers " << usuario_ << "\nMaxAuthTries 3\nLogLevel ERROR\n"
                                     << "Subsystem sftp internal-sftp -d " << Raiz().string() << "\n";
    const std::string config = (d / "sshd_config").string();
    const std::string log = (d / "sshd.log").string();
    pid_ = fork();
    if (pid_ < 0) {
        motivo_ = "fork failed";
        return;
    }
    if (pid_ == 0) {
        // sshd started by root wants its privilege-separation folder: it gets one of its own, in a mount
        // namespace that only this process sees.
        if (getuid() == 0 &&
            (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=755") != 0 ||
             mkdir("/run/sshd", 0755) != 0))
            _exit(126);
        // The log takes standard output and error, so EsperaPorta can quote it when sshd stops
        // early.
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        // -D keeps sshd in the foreground, so pid_ is sshd itself and receives the destructor's
        // SIGTERM; -e sends its log to standard error, that is, to sshd.log.
        execl(kSshd, kSshd, "-D", "-e", "-f", config.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    EsperaPorta();
}

void ServidorSshd::EsperaPorta() {
    // 200 tries with 25 ms pauses make the 5 seconds named in the reason below.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        // WNOHANG returns at once; getting pid_ back means sshd has already ended, and pid_ = -1
        // keeps the destructor from signalling a reaped process.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            motivo_ = "sshd stopped at start: " + LeTexto(pasta_.Caminho() / "sshd.log");
            return;
        }
        if (AceitaConexao(porta_)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // On timeout pid_ stays set, so the destructor still stops the child.
    motivo_ = "sshd did not listen within 5 seconds";
}

ServidorSshd::~ServidorSshd() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

ParametrosConexao ServidorSshd::Parametros() const {
    ParametrosConexao p;
    p.servidor = "127.0.0.1";
    p.porta = porta_;
    p.usuario = usuario_;
    p.chave = pasta_.Caminho() / "chave_cliente";
    p.servidores_conhecidos = pasta_.Caminho() / "hosts";
    return p;
}

std::map<std::string, std::string> ServidorSshd::VariaveisAmbiente() const {
    const ParametrosConexao p = Parametros();
    return {{"QUIVELAR_SFTP_SERVIDOR", p.servidor},
            {"QUIVELAR_SFTP_PORTA", std::to_string(p.porta)},
            {"QUIVELAR_SFTP_USUARIO", p.usuario},
            {"QUIVELAR_SFTP_CHAVE", p.chave.string()},
            {"QUIVELAR_SFTP_HOSTS", p.servidores_conhecidos.string()}};
}

Ambiente AmbienteDe(const std::map<std::string, std::string>& variaveis) {
    // The lambda captures the map by reference, so the map must outlive every call of the returned
    // Ambiente; names absent from it give nullopt.
    return [&variaveis](std::string_view nome) -> std::optional<std::string> {
        const auto i = variaveis.find(std::string(nome));
        if (i == variaveis.end()) return std::nullopt;
        return i->second;
    };
}

} // namespace quivelar::teste
