/*
 * Starts the quivelar executable as a child process with its own environment and files, and once
 * it ends collects its exit status, peak memory and printed output. IniciaQuivelar forks and
 * returns at once; Espera must then be called on its result to reap the child and read stdout.txt
 * and stderr.txt back from the output folder.
 */
#include "cli/executa.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quivelar::teste {

namespace {

constexpr const char* kSaida = "stdout.txt";
constexpr const char* kErro = "stderr.txt";

std::string Conteudo(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

ProcessoQuivelar IniciaQuivelar(const std::vector<std::string>& argumentos,
                                const std::filesystem::path& pasta_programa,
                                const std::filesystem::path& pasta_saida,
                                const std::filesystem::path& saida_padrao,
                                const std::filesystem::path& entrada_padrao) {
    std::filesystem::create_directories(pasta_programa);
    std::filesystem::create_directories(pasta_saida);
    const auto saida = saida_padrao.empty() ? pasta_saida / kSaida : saida_padrao;
    const auto erro = pasta_saida / kErro;
    // argv points into the strings of args, so args must live until execv; the array ends with the
    // null pointer that execv requires.
    std::vector<std::string> args{QUIVELAR_EXECUTAVEL};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    // Runs only in the child; if execv returns, exit status 127 reports that failure.
    if (pid == 0) {
        ::setenv("QUIVELAR_HOME", pasta_programa.c_str(), 1);
        ::setenv("TMPDIR", pasta_saida.c_str(), 1);
        const int fd_saida = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fd_erro = ::open(erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd_saida, 1);
        ::dup2(fd_erro, 2);
        ::close(0);
        if (!entrada_padrao.empty()) ::open(entrada_padrao.c_str(), O_RDONLY); // takes descriptor 0
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return {pid, pasta_saida, saida_padrao.empty()};
}

Execucao Espera(const ProcessoQuivelar& processo) {
    Execucao e;
    int status = 0;
    rusage uso{};
    ::wait4(processo.pid, &status, 0, &uso);
    // A process ended by a signal is reported as 128 plus the signal number, e.g. 9 gives 137.
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // ru_maxrss is in kilobytes on Linux.
    e.memoria_maxima_kb = uso.ru_maxrss;
    if (processo.saida_capturada) e.saida = Conteudo(processo.pasta_saida / kSaida);
    e.erro = Conteudo(processo.pasta_saida / kErro);
    return e;
}

SemVariaveis::SemVariaveis(std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes) {
        // Only variables that were set are saved, so the destructor leaves the others unset.
        if (const char* valor = std::getenv(nome)) guardadas_.emplace_back(nome, valor);
        ::unsetenv(nome);
    }
}

SemVariaveis::~SemVariaveis() {
    for (const auto& [nome, valor] : guardadas_)
        ::setenv(nome.c_str(), valor.c_str(), 1);
}

Execucao ExecutaQuivelar(const std::vector<std::string>& argumentos,
                         const std::filesystem::path& pasta_programa) {
    // The program folder also serves as the output folder, so stdout.txt, stderr.txt and TMPDIR
    // all lie in it.
    return Espera(IniciaQuivelar(argumentos, pasta_programa, pasta_programa));
}

} // namespace quivelar::teste
