/*
 * Creates a uniquely named folder under the system temporary folder and removes its whole tree
 * when the object is destroyed. Copying is deleted, so one folder is never removed by two objects.
 */
#include "support/pasta_temporaria.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace quivelar::teste {

PastaTemporaria::PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quivelar-teste-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer itself, so `modelo` then holds the
    // created folder's name; on failure the constructor throws.
    if (!::mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    caminho_ = modelo;
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code ignorado;
    // The error_code overload keeps remove_all from throwing out of the destructor.
    std::filesystem::remove_all(caminho_, ignorado);
}

std::filesystem::path PastaTemporaria::Grava(std::string_view nome, std::string_view conteudo) const {
    const auto caminho = caminho_ / nome;
    std::ofstream(caminho, std::ios::binary)
        .write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    return caminho;
}

} // namespace quivelar::teste
