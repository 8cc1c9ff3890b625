/*
 * Runs `comando` through the shell with popen and collects its standard output in 4096-byte blocks
 * until end of file; a command that cannot start gives an empty string, and the exit status is not
 * returned.
 */
#include "support/saida_comando.h"

#include <array>
#include <cstdio>

namespace quivelar::teste {

std::string SaidaComando(const std::string& comando) {
    std::string saida;
    FILE* processo = ::popen(comando.c_str(), "r");
    if (processo == nullptr) return saida;
    std::array<char, 4096> bloco{};
    for (std::size_t n; (n = std::fread(bloco.data(), 1, bloco.size(), processo)) > 0;)
        saida.append(bloco.data(), n);
    ::pclose(processo);
    return saida;
}

} // namespace quivelar::teste
