// Small file-system helpers with the system's error reporting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quivelar {

// Reads a file from its start (or from a position), part by part; throws ErroSistema.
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
    // The next reading starts at byte `posicao` of the file.
    void Posiciona(std::uint64_t posicao);

private:
    int fd_ = -1;
    std::string caminho_;
};

// The whole content of a file; throws ErroSistema.
[[nodiscard]] std::string LeArquivo(const std::filesystem::path& caminho);

// Up to the first `tamanho` bytes of a file; throws ErroSistema.
[[nodiscard]] std::string LeInicio(const std::filesystem::path& caminho, std::size_t tamanho);

// A file written beside its destination under a temporary name of its own (".NAME.novo-XXXXXX") and put in
// its place only when written whole, so that the destination keeps its earlier content until then, whatever
// happens to the process. The temporary file is locked while it is written and removed when the writing fails
// or is abandoned; one left by a killed process is removed by a later writing to the same destination.
class GravacaoAtomica {
public:
    // Creates the temporary file; throws ErroSistema.
    explicit GravacaoAtomica(std::filesystem::path destino);
    GravacaoAtomica(const GravacaoAtomica&) = delete;
    GravacaoAtomica& operator=(const GravacaoAtomica&) = delete;
    ~GravacaoAtomica(); // removes the temporary file unless concluded

    void Escreve(std::string_view dados); // throws ErroSistema
    // The temporary file's descriptor, for writers that take one.
    [[nodiscard]] int Descritor() const { return fd_; }
    // Puts the file on the disk and in the destination's place; throws ErroSistema.
    void Conclui();

private:
    void Descarta();
    std::filesystem::path destino_;
    std::filesystem::path temporario_;
    int fd_ = -1;
};

// Writes `conteudo` to `caminho` through a GravacaoAtomica; throws ErroSistema.
void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view conteudo);

// Puts the file `origem` in the place of `destino` and removes it: renamed when both lie on one filesystem,
// else copied beside the destination under a temporary name (GravacaoAtomica) and renamed. The destination
// keeps its earlier content until the new one is whole on the disk. Throws ErroSistema.
void MoveArquivo(const std::filesystem::path& origem, const std::filesystem::path& destino);

// Copies the file `origem` to `destino`, replacing any file there. Throws ErroSistema naming the file that
// could not be read or written; the partial copy is removed then.
void CopiaArquivo(const std::filesystem::path& origem, const std::filesystem::path& destino);

// Buffered appending writer for the critique log and the work files; throws ErroSistema.
class ArquivoSaida {
public:
    ArquivoSaida() = default;
    ArquivoSaida(const ArquivoSaida&) = delete;
    ArquivoSaida& operator=(const ArquivoSaida&) = delete;
    ~ArquivoSaida();

    // Creates a new file at `caminho`, replacing any file there.
    void Cria(const std::filesystem::path& caminho);
    void Escreve(std::string_view dados);
    void Fecha();
    // Closes the file, if still open, without writing what is buffered, and removes it when its name still
    // leads to it: for a file that cannot be completed (its writing failed), which would otherwise keep its
    // space on a disk that may be full.
    void Descarta();
    [[nodiscard]] bool Aberto() const { return fd_ >= 0; }

private:
    void Descarrega();
    int fd_ = -1;
    std::string caminho_;
    std::string buffer_;
};

} // namespace quivelar
