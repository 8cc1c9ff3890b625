/*
 * Reads up to 64 KiB of a file and judges only its first line end.
 */
#include "cli/fim_de_linha.h"

#include <string>

#include "base/arquivo.h"
#include "base/erro.h"

namespace quivelar {

bool FimDeLinhaSoLF(const std::filesystem::path& arquivo) {
    std::string inicio;
    try {
        inicio = LeInicio(arquivo, 64 * 1024);
    } catch (const ErroSistema&) {
        return false;
    }
    const auto fim = inicio.find('\n');
    // A LF at position 0 has no character before it, so it counts as bare.
    return fim != std::string::npos && (fim == 0 || inicio[fim - 1] != '\r');
}

} // namespace quivelar
