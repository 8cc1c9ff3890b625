/*
 * Finds the program folder from the environment and lays out the working folders under it.
 */
#include "app/pastas.h"

#include <cstdlib>

namespace quivelar {

std::filesystem::path PastaPrograma() {
    // A variable that is set but empty counts as unset.
    if (const char* home = std::getenv("QUIVELAR_HOME"); home && *home) return home;
    if (const char* dados = std::getenv("XDG_DATA_HOME"); dados && *dados)
        return std::filesystem::path(dados) / "quivelar";
    const char* usuario = std::getenv("HOME");
    // Without HOME the path is relative: ./.local/share/quivelar.
    return std::filesystem::path(usuario && *usuario ? usuario : ".") / ".local" / "share" / "quivelar";
}

std::filesystem::path PastaUsuario(const std::filesystem::path& alternativa) {
    const char* usuario = std::getenv("HOME");
    std::error_code erro;
    if (usuario && *usuario && std::filesystem::is_directory(usuario, erro)) return usuario;
    return alternativa;
}

Pastas PreparaPastas(const std::filesystem::path& programa, const std::filesystem::path& trabalho) {
    // The fields are filled in declaration order: programa, temp, midias, relatorios.
    Pastas p{programa, trabalho, programa / "Midias", programa / "Relatorios"};
    std::error_code ignorado;
    // create_directories also makes missing parents, including the program folder itself.
    std::filesystem::create_directories(p.midias, ignorado);
    std::filesystem::create_directories(p.relatorios, ignorado);
    return p;
}

} // namespace quivelar
