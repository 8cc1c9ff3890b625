// The magnetic files the seed corpora start from: the sample files, and files of the generator
// (quivelar-gerador) small enough for a fuzzer to mutate, with and without faults, over one and several
// months.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quivelar::fuzz {

struct ArquivoMagnetico {
    std::string nome; // a file name, without folder
    std::string conteudo;
};

// The sample files are the `.txt` files of the folder `exemplos`.
[[nodiscard]] std::vector<ArquivoMagnetico> ArquivosMagneticos(const std::filesystem::path& exemplos);

} // namespace quivelar::fuzz
