/*
 * Finds the temporary files that writes to a destination leave beside it, and ages files.
 * Temporarios scans only the destination's own folder: for /d/saida.amd it keeps entries starting
 * with ".saida.amd.novo-"; directory_iterator throws when that folder is missing.
 */
#include "support/temporarios.h"

#include <string>

namespace quivelar::teste {

std::vector<std::filesystem::path> Temporarios(const std::filesystem::path& destino) {
    const std::string prefixo = "." + destino.filename().string() + ".novo-";
    std::vector<std::filesystem::path> temporarios;
    for (const auto& entrada : std::filesystem::directory_iterator(destino.parent_path()))
        if (entrada.path().filename().string().starts_with(prefixo)) temporarios.push_back(entrada.path());
    return temporarios;
}

void Envelhece(const std::filesystem::path& arquivo, std::chrono::seconds idade) {
    std::filesystem::last_write_time(arquivo, std::filesystem::file_time_type::clock::now() - idade);
}

} // namespace quivelar::teste
