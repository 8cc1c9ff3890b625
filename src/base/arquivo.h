// Small file-system helpers with the system's error reporting.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quivelar {

// The whole content of a file; throws ErroSistema.
[[nodiscard]] std::string LeArquivo(const std::filesystem::path& caminho);

// Writes `conteudo` to a temporary file beside `caminho` and renames it over `caminho`, so a reader never
// sees a half-written file; throws ErroSistema.
void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view conteudo);

// Buffered appending writer for the critique log and the work files; throws ErroSistema.
class ArquivoSaida {
public:
    ArquivoSaida() = default;
    ArquivoSaida(const ArquivoSaida&) = delete;
    ArquivoSaida& operator=(const ArquivoSaida&) = delete;
    ~ArquivoSaida();

    void Cria(const std::filesystem::path& caminho);
    void Escreve(std::string_view dados);
    // Puts everything written so far on the disk.
    void Sincroniza();
    void Fecha();
    [[nodiscard]] bool Aberto() const { return fd_ >= 0; }

private:
    void Descarrega();
    int fd_ = -1;
    std::string caminho_;
    std::string buffer_;
};

} // namespace quivelar
