/*
 * Backs RegiaoMemoria with anonymous private mappings. The constructor maps a page-rounded size,
 * hints huge pages and can pre-back every page, Cresce extends the mapping with mremap, and the
 * destructor unmaps it. A move hands the mapping over and leaves the source null with zero bytes,
 * so only one object unmaps it.
 */
#include "validation/framework/regiao_memoria.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace quivelar {

namespace {

constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

std::size_t EmPaginas(std::size_t bytes) {
    const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 1 becomes 4096 and 4097 becomes 8192.
    return (bytes + pagina - 1) / pagina * pagina;
}

// A hint: where huge pages are not offered the region simply keeps small ones.
void PedePaginasGrandes(void* dados, std::size_t bytes) {
    if (bytes >= kPaginaGrande) ::madvise(dados, bytes, MADV_HUGEPAGE);
}

} // namespace

// A request of zero still maps one page, because mmap refuses a length of zero.
RegiaoMemoria::RegiaoMemoria(std::size_t bytes, bool ja_apoiada) : bytes_(EmPaginas(bytes == 0 ? 1 : bytes)) {
    void* dados = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (dados == MAP_FAILED) throw std::bad_alloc();
    PedePaginasGrandes(dados, bytes_);
    if (ja_apoiada) ::madvise(dados, bytes_, MADV_POPULATE_WRITE); // a hint too: older systems back on touch
    dados_ = static_cast<unsigned char*>(dados);
}

RegiaoMemoria::RegiaoMemoria(RegiaoMemoria&& outra) noexcept
    : dados_(std::exchange(outra.dados_, nullptr)), bytes_(std::exchange(outra.bytes_, 0)) {}

RegiaoMemoria& RegiaoMemoria::operator=(RegiaoMemoria&& outra) noexcept {
    if (this != &outra) {
        // The old mapping moves into a local, which unmaps it at scope end, after this object has
        // taken the other's.
        RegiaoMemoria velha(std::move(*this));
        dados_ = std::exchange(outra.dados_, nullptr);
        bytes_ = std::exchange(outra.bytes_, 0);
    }
    return *this;
}

RegiaoMemoria::~RegiaoMemoria() {
    if (dados_ != nullptr) ::munmap(dados_, bytes_);
}

void RegiaoMemoria::Cresce(std::size_t bytes) {
    if (dados_ == nullptr) {
        *this = RegiaoMemoria(bytes);
        return;
    }
    const std::size_t novos = EmPaginas(bytes);
    // A smaller or equal request keeps the mapping as it is, so regions never shrink.
    if (novos <= bytes_) return;
    void* dados = ::mremap(dados_, bytes_, novos, MREMAP_MAYMOVE);
    if (dados == MAP_FAILED) throw std::bad_alloc();
    PedePaginasGrandes(dados, novos);
    dados_ = static_cast<unsigned char*>(dados);
    bytes_ = novos;
}

} // namespace quivelar
