/*
 * Handles file input and output through POSIX descriptors. ArquivoEntrada reads sequentially.
 * ArquivoSaida is a buffered writer that replaces its destination. GravacaoAtomica fills a locked
 * temporary file beside the destination and renames it over it after fsync. MoveArquivo and
 * CopiaArquivo combine these: a move renames within one filesystem and falls back to an atomic
 * copy across filesystems. Failing system calls become ErroSistema built from errno and the path,
 * and reads and writes retry on EINTR.
 */
#include "base/arquivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "base/erro.h"

namespace quivelar {

namespace {

// The buffer is 64 KiB. ArquivoSaida writes its buffer out once it reaches this size, and copies
// move data in blocks of this size.
constexpr std::size_t kBufferSaida = 1 << 16;

void EscreveTudo(int fd, std::string_view dados, const std::string& caminho) {
    while (!dados.empty()) {
        // write may take fewer bytes than asked, so the loop drops the n bytes written and tries
        // again until nothing is left.
        const ssize_t n = ::write(fd, dados.data(), dados.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ErroSistema::DeErrno("Erro ao gravar", caminho);
        }
        dados.remove_prefix(static_cast<std::size_t>(n));
    }
}

// This marker sits between the hidden destination name and mkostemp's six characters. For example,
// "a.txt" gives temporary names ".a.txt.novo-" followed by six characters.
constexpr std::string_view kMarcaTemporario = ".novo-";
// A temporary file whose lock is free has lost its writer; one younger than this may belong to a writer that
// has created it and not yet locked it.
constexpr auto kIdadeAbandonado = std::chrono::minutes(1);

std::filesystem::path PastaDe(const std::filesystem::path& caminho) {
    // A bare file name has an empty parent, so "." stands for the current folder.
    return caminho.parent_path().empty() ? std::filesystem::path(".") : caminho.parent_path();
}

// Puts the folder's entries on the disk.
void SincronizaPasta(const std::filesystem::path& caminho) {
    // This is best effort: failures to open or sync the folder are ignored.
    if (const int dir = ::open(PastaDe(caminho).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Puts the file on the disk before it takes a name that must never lead to a partial file.
void Sincroniza(const std::filesystem::path& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ErroSistema::DeErrno("Erro ao abrir", caminho.string());
    // EINVAL means the file does not support syncing and is not a failure. The error is built
    // before close so that close cannot overwrite errno.
    const bool falhou = ::fsync(fd) != 0 && errno != EINVAL;
    const ErroSistema erro = ErroSistema::DeErrno("Erro ao gravar", caminho.string());
    ::close(fd);
    if (falhou) throw erro;
}

std::string PrefixoTemporario(const std::filesystem::path& destino) {
    return "." + destino.filename().string() + std::string(kMarcaTemporario);
}

// Removes the temporary files of `destino` left by writers that were killed: their lock is free and they are
// old enough. A file that cannot be examined is left alone.
void RemoveAbandonados(const std::filesystem::path& destino) {
    const std::string prefixo = PrefixoTemporario(destino);
    std::error_code erro;
    for (std::filesystem::directory_iterator it(PastaDe(destino), erro), fim; !erro && it != fim;
         it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        // The name must be the prefix plus exactly six characters, the length mkostemp leaves, so
        // other files sharing the prefix are left alone.
        if (nome.size() != prefixo.size() + 6 || nome.compare(0, prefixo.size(), prefixo) != 0) continue;
        // O_NOFOLLOW skips symbolic links, and O_NONBLOCK keeps the open from waiting on a FIFO
        // with a matching name.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        // A writer holds its temporary file's flock for its whole life. A non-blocking exclusive
        // lock that succeeds therefore means no writer is alive.
        const bool livre =
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
        const auto modificado = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        // The age test covers the moment between mkostemp and flock in another writer's
        // constructor.
        if (livre && std::chrono::system_clock::now() - modificado > kIdadeAbandonado)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

mode_t ModoNovoArquivo() {
    // The umask can only be read by setting it, so it is put back at once. For example, a umask of
    // 022 gives 0644, the mode an ordinary creation would get instead of mkostemp's 0600.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

} // namespace

// Any earlier descriptor is closed first. The path is kept for error messages, and the fadvise
// result is ignored.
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
        // This may return fewer than tamanho bytes, so callers loop until they get 0.
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw ErroSistema::DeErrno("Erro ao ler", caminho_);
    }
}

void ArquivoEntrada::Posiciona(std::uint64_t posicao) {
    if (::lseek(fd_, static_cast<off_t>(posicao), SEEK_SET) < 0)
        throw ErroSistema::DeErrno("Erro ao posicionar", caminho_);
}

std::string LeInicio(const std::filesystem::path& caminho, std::size_t tamanho) {
    ArquivoEntrada entrada;
    entrada.Abre(caminho);
    // The string is cut to the bytes actually read. For example, a 10-byte file read with tamanho
    // 124 gives 10 bytes.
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

GravacaoAtomica::GravacaoAtomica(std::filesystem::path destino) : destino_(std::move(destino)) {
    // Stale temporary files are swept before the new one exists, so it is never a candidate. The
    // template lies in the destination's folder so the rename stays within one filesystem.
    RemoveAbandonados(destino_);
    std::string modelo = (destino_.parent_path() / PrefixoTemporario(destino_)).string() + "XXXXXX";
    fd_ = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd_ < 0) throw ErroSistema::DeErrno("Erro ao criar", destino_.string());
    temporario_ = modelo;
    if (::flock(fd_, LOCK_EX) != 0 || ::fchmod(fd_, ModoNovoArquivo()) != 0) {
        // The error is captured before Descarta, whose unlink and close would change errno.
        const ErroSistema falha = ErroSistema::DeErrno("Erro ao criar", destino_.string());
        Descarta();
        throw falha;
    }
}

GravacaoAtomica::~GravacaoAtomica() {
    Descarta();
}

void GravacaoAtomica::Descarta() {
    if (fd_ < 0) return;
    ::unlink(temporario_.c_str());
    ::close(fd_);
    // Setting -1 makes later calls, including the destructor's after Conclui, do nothing.
    fd_ = -1;
}

void GravacaoAtomica::Escreve(std::string_view dados) {
    EscreveTudo(fd_, dados, destino_.string());
}

void GravacaoAtomica::Conclui() {
    // The data reaches the disk before the rename, so the destination never names a partial file.
    // If this throws, fd_ stays open and the destructor removes the temporary file.
    if ((::fsync(fd_) != 0 && errno != EINVAL) || ::rename(temporario_.c_str(), destino_.c_str()) != 0)
        throw ErroSistema::DeErrno("Erro ao gravar", destino_.string());
    ::close(fd_);
    fd_ = -1;
    // This makes the rename itself durable.
    SincronizaPasta(destino_);
}

void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view conteudo) {
    GravacaoAtomica gravacao(caminho);
    gravacao.Escreve(conteudo);
    gravacao.Conclui();
}

ArquivoSaida::~ArquivoSaida() {
    // This only closes: bytes still in the buffer are written by Fecha, not here.
    if (fd_ >= 0) ::close(fd_);
}

void ArquivoSaida::Cria(const std::filesystem::path& caminho) {
    Fecha();
    caminho_ = caminho.string();
    ::unlink(caminho_.c_str());
    fd_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw ErroSistema::DeErrno("Erro ao criar", caminho_);
    buffer_.reserve(kBufferSaida);
}

void ArquivoSaida::Escreve(std::string_view dados) {
    buffer_ += dados;
    // One large piece is written in a single call once the buffer passes 64 KiB.
    if (buffer_.size() >= kBufferSaida) Descarrega();
}

void ArquivoSaida::Descarrega() {
    EscreveTudo(fd_, buffer_, caminho_);
    buffer_.clear();
}

void ArquivoSaida::Fecha() {
    if (fd_ < 0) return;
    Descarrega();
    const int resultado = ::close(fd_);
    // fd_ is cleared before the throw, so a failed close is never retried.
    fd_ = -1;
    if (resultado != 0) throw ErroSistema::DeErrno("Erro ao gravar", caminho_);
}

void ArquivoSaida::Descarta() {
    if (fd_ < 0) return;
    struct stat aberto {};
    struct stat nomeado {};
    // The path is compared by device and inode, so a different file placed at the path after Cria
    // is not removed.
    if (::fstat(fd_, &aberto) == 0 && ::stat(caminho_.c_str(), &nomeado) == 0 &&
        aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino)
        ::unlink(caminho_.c_str());
    ::close(fd_);
    fd_ = -1;
    buffer_.clear();
}

namespace {

// Writes every byte left in `entrada` to `saida` (an ArquivoSaida or a GravacaoAtomica).
template <class Saida> void CopiaConteudo(ArquivoEntrada& entrada, Saida& saida) {
    std::string bloco(kBufferSaida, '\0');
    while (const std::size_t n = entrada.Le(bloco.data(), bloco.size()))
        saida.Escreve(std::string_view(bloco.data(), n));
}

} // namespace

void MoveArquivo(const std::filesystem::path& origem, const std::filesystem::path& destino) {
    // The source reaches the disk before the rename, so the destination never names unsynced data.
    Sincroniza(origem);
    if (::rename(origem.c_str(), destino.c_str()) == 0) {
        SincronizaPasta(destino);
        return;
    }
    // EXDEV means the paths lie on different filesystems. Any other failure ends the move with the
    // source untouched.
    if (errno != EXDEV) throw ErroSistema::DeErrno("Erro ao gravar", destino.string());
    ArquivoEntrada entrada;
    entrada.Abre(origem);
    GravacaoAtomica copia(destino);
    CopiaConteudo(entrada, copia);
    copia.Conclui();
    ::unlink(origem.c_str());
}

void CopiaArquivo(const std::filesystem::path& origem, const std::filesystem::path& destino) {
    ArquivoEntrada entrada;
    entrada.Abre(origem);
    ArquivoSaida copia;
    copia.Cria(destino);
    // A failure in Cria throws before this block, so then there is no partial file to discard.
    try {
        CopiaConteudo(entrada, copia);
        copia.Fecha();
    } catch (const ErroSistema&) {
        copia.Descarta();
        throw;
    }
}

} // namespace quivelar
