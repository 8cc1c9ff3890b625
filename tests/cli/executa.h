// Runs the quivelar executable with a program folder of its own and captures what it prints.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quivelar::teste {

struct Execucao {
    int status = -1; // exit status
    std::string saida, erro;
    long memoria_maxima_kb = 0; // peak resident memory of the process
};

// Where a run's output goes: stdout.txt and stderr.txt in `pasta` (the program folder when empty); the
// standard output to `saida_padrao` instead when one is given (a file or a device such as /dev/full).
struct Captura {
    std::filesystem::path pasta{};
    std::filesystem::path saida_padrao{};
};

[[nodiscard]] Execucao ExecutaQuivelar(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& pasta_programa,
                                       const Captura& captura = {});

// The same in two steps, for tests that act on the program while it runs.
struct ProcessoQuivelar {
    pid_t pid = -1;
    std::filesystem::path saida, erro; // the files that capture its output (no `saida` for `saida_padrao`)
};
[[nodiscard]] ProcessoQuivelar IniciaQuivelar(const std::vector<std::string>& argumentos,
                                              const std::filesystem::path& pasta_programa,
                                              const Captura& captura = {});
[[nodiscard]] Execucao AguardaQuivelar(const ProcessoQuivelar& processo);

} // namespace quivelar::teste
