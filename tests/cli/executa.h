// Runs the quivelar executable with a program folder of its own and captures what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quivelar::teste {

struct Execucao {
    int status = -1; // exit status
    std::string saida, erro;
    long memoria_maxima_kb = 0; // peak resident memory of the process
};

[[nodiscard]] Execucao ExecutaQuivelar(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& pasta_programa);

} // namespace quivelar::teste
