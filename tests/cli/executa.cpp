#include "cli/executa.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace quivelar::teste {

namespace {

std::string Conteudo(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

ProcessoQuivelar IniciaQuivelar(const std::vector<std::string>& argumentos,
                                const std::filesystem::path& pasta_programa, const Captura& captura) {
    std::filesystem::create_directories(pasta_programa);
    const auto pasta = captura.pasta.empty() ? pasta_programa : captura.pasta;
    ProcessoQuivelar processo;
    if (captura.saida_padrao.empty()) processo.saida = pasta / "stdout.txt";
    const auto saida = captura.saida_padrao.empty() ? processo.saida : captura.saida_padrao;
    processo.erro = pasta / "stderr.txt";
    std::vector<std::string> args{QUIVELAR_EXECUTAVEL};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    processo.pid = ::fork();
    if (processo.pid == 0) {
        ::setenv("QUIVELAR_HOME", pasta_programa.c_str(), 1);
        const int fd_saida = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fd_erro = ::open(processo.erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd_saida, 1);
        ::dup2(fd_erro, 2);
        ::close(0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return processo;
}

Execucao AguardaQuivelar(const ProcessoQuivelar& processo) {
    Execucao e;
    int status = 0;
    rusage uso{};
    ::wait4(processo.pid, &status, 0, &uso);
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    e.memoria_maxima_kb = uso.ru_maxrss;
    if (!processo.saida.empty()) e.saida = Conteudo(processo.saida);
    e.erro = Conteudo(processo.erro);
    return e;
}

Execucao ExecutaQuivelar(const std::vector<std::string>& argumentos,
                         const std::filesystem::path& pasta_programa, const Captura& captura) {
    return AguardaQuivelar(IniciaQuivelar(argumentos, pasta_programa, captura));
}

} // namespace quivelar::teste
