// Small file-system helpers with the system's error reporting.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quivelar {

// Reads a file from its start, part by part; throws ErroSistema.
class ArquivoEntrada {
public:
    ArquivoEntrada() = default;
    ArquivoEntrada(const ArquivoEntrada&) = delete;
    ArquivoEntrada& operator=(const ArquivoEntrada&) = delete;
    ~ArquivoEntrada() { Fecha(); }

    void Abre(const std::filesystem::path& caminho);
    void Fecha();
    [[nodiscard]] bool Aberto() const { return fd_ >= 0; }
    // Reads up to `tamanho` bytes into `destino`; 0 at the end of the file.
    [[nodiscard]] std::size_t Le(char* destino, std::size_t tamanho);

private:
    int fd_ = -1;
    std::string caminho_;
};

// The whole content of a file; throws ErroSistema.
[[nodiscard]] std::string LeArquivo(const std::filesystem::path& caminho);

// Up to the first `tamanho` bytes of a file; throws ErroSistema.
[[nodiscard]] std::string LeInicio(const std::filesystem::path& caminho, std::size_t tamanho);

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
