/*
 * Stands in for a validation's critique log: the content is written in binary, and the file is
 * then recorded in `dados`.
 */
#include "support/log_criticas.h"

#include <fstream>

#include "validation/framework/critica.h"

namespace quivelar::teste {

std::filesystem::path GravaLogCriticas(const std::filesystem::path& pasta, std::string_view conteudo,
                                       DadosValidacao& dados) {
    auto caminho = pasta / kNomeLogCriticas;
    std::ofstream(caminho, std::ios::binary)
        .write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    // This runs after the write, so the file already exists with its final contents.
    dados.log_criticas = IdentidadeDe(caminho);
    return caminho;
}

} // namespace quivelar::teste
