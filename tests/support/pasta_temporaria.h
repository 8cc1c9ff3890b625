// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
#pragma once

#include <filesystem>
#include <string_view>

namespace quivelar::teste {

class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    [[nodiscard]] const std::filesystem::path& Caminho() const { return caminho_; }
    // Writes `conteudo` to the file `nome` in the folder and returns its path.
    std::filesystem::path Grava(std::string_view nome, std::string_view conteudo) const;

private:
    std::filesystem::path caminho_;
};

} // namespace quivelar::teste
