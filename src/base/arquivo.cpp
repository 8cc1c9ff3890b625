#include "base/arquivo.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/erro.h"

namespace quivelar {

namespace {

constexpr std::size_t kBufferSaida = 1 << 16;

void EscreveTudo(int fd, std::string_view dados, const std::string& caminho) {
    while (!dados.empty()) {
        const ssize_t n = ::write(fd, dados.data(), dados.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ErroSistema::DeErrno("Erro ao gravar", caminho);
        }
        dados.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

void ArquivoEntrada::Abre(const std::filesystem::path& caminho) {
    Fecha();
    caminho_ = caminho.string();
    fd_ = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw ErroSistema::DeErrno("Erro ao abrir", caminho_);
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

void ArquivoEntrada::Fecha() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::size_t ArquivoEntrada::Le(char* destino, std::size_t tamanho) {
    for (;;) {
        const ssize_t n = ::read(fd_, destino, tamanho);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw ErroSistema::DeErrno("Erro ao ler", caminho_);
    }
}

std::string LeInicio(const std::filesystem::path& caminho, std::size_t tamanho) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    std::string conteudo(tamanho, '\0');
    std::size_t lidos = 0;
    while (lidos < tamanho) {
        const std::size_t n = entrada.Le(conteudo.data() + lidos, tamanho - lidos);
        if (n == 0) break;
        lidos += n;
    }
    conteudo.resize(lidos);
    return conteudo;
}

std::string LeArquivo(const std::filesystem::path& caminho) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    std::string conteudo;
    char bloco[1 << 16];
    while (const std::size_t n = entrada.Le(bloco, sizeof bloco))
        conteudo.append(bloco, n);
    return conteudo;
}

void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view conteudo) {
    std::filesystem::path temporario = caminho;
    temporario += ".novo";
    std::error_code erro;
    try {
        ArquivoSaida saida;
        saida.Cria(temporario);
        saida.Escreve(conteudo);
        saida.Sincroniza();
        saida.Fecha();
    } catch (const ErroSistema&) {
        std::filesystem::remove(temporario, erro);
        throw;
    }
    std::filesystem::rename(temporario, caminho, erro);
    if (erro) {
        const auto falha = erro;
        std::filesystem::remove(temporario, erro);
        throw ErroSistema(falha.value(), "Erro ao gravar '" + caminho.string() + "': " + falha.message());
    }
}

ArquivoSaida::~ArquivoSaida() {
    if (fd_ >= 0) ::close(fd_);
}

void ArquivoSaida::Cria(const std::filesystem::path& caminho) {
    Fecha();
    caminho_ = caminho.string();
    fd_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw ErroSistema::DeErrno("Erro ao criar", caminho_);
    buffer_.reserve(kBufferSaida);
}

void ArquivoSaida::Escreve(std::string_view dados) {
    buffer_ += dados;
    if (buffer_.size() >= kBufferSaida) Descarrega();
}

void ArquivoSaida::Descarrega() {
    EscreveTudo(fd_, buffer_, caminho_);
    buffer_.clear();
}

void ArquivoSaida::Sincroniza() {
    Descarrega();
    if (::fsync(fd_) != 0 && errno != EINVAL) throw ErroSistema::DeErrno("Erro ao gravar", caminho_);
}

void ArquivoSaida::Fecha() {
    if (fd_ < 0) return;
    Descarrega();
    const int resultado = ::close(fd_);
    fd_ = -1;
    if (resultado != 0) throw ErroSistema::DeErrno("Erro ao gravar", caminho_);
}

} // namespace quivelar
