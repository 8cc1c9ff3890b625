// Runs the quivelar executable with a program folder of its own and captures what it prints.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quivelar::teste {

struct Execucao {
    int status = -1; // exit status
    std::string saida, erro;
    long memoria_maxima_kb = 0; // peak resident memory of the process
};

// A quivelar process started and not waited for yet.
struct ProcessoQuivelar {
    pid_t pid = -1;
    std::filesystem::path pasta_saida;
    bool saida_capturada = true; // false: its standard output went to a file the test named
};

// Starts quivelar on the program folder `pasta_programa`. What it prints goes to "stdout.txt" and
// "stderr.txt" in `pasta_saida`, which is also its system temporary folder (TMPDIR); its standard output goes
// to `saida_padrao` instead when one is named (a device such as /dev/full), and is then not read back. Its
// standard input is the file `entrada_padrao`, or closed.
[[nodiscard]] ProcessoQuivelar IniciaQuivelar(const std::vector<std::string>& argumentos,
                                              const std::filesystem::path& pasta_programa,
                                              const std::filesystem::path& pasta_saida,
                                              const std::filesystem::path& saida_padrao = {},
                                              const std::filesystem::path& entrada_padrao = {});
// Waits for the end of a process started by IniciaQuivelar.
[[nodiscard]] Execucao Espera(const ProcessoQuivelar& processo);

// Variables of the environment taken away from this test process (and the programs it starts) for as long as
// the object lives.
class SemVariaveis {
public:
    explicit SemVariaveis(std::initializer_list<const char*> nomes);
    ~SemVariaveis();
    SemVariaveis(const SemVariaveis&) = delete;
    SemVariaveis& operator=(const SemVariaveis&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> guardadas_;
};

// Runs quivelar to its end; what it prints is captured in the program folder.
[[nodiscard]] Execucao ExecutaQuivelar(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& pasta_programa);

} // namespace quivelar::teste
