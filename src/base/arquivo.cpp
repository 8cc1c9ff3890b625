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

std::string LeArquivo(const std::filesystem::path& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ErroSistema::DeErrno("Erro ao abrir", caminho.string());
    std::string conteudo;
    char bloco[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0) {
            if (errno == EINTR) continue;
            const auto erro = ErroSistema::DeErrno("Erro ao ler", caminho.string());
            ::close(fd);
            throw erro;
        }
        if (n == 0) break;
        conteudo.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(fd);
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
