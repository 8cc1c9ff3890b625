/*
 * Keeps the ring's order in two counters under mutex_: batch n is cut into slot n % kLotes, and
 * cutting stays at most kLotes - 1 batches ahead of those taken. That way the slot the main pass
 * still reads is never refilled. Pieces of a batch are claimed through one atomic counter and
 * counted done through another, so both threads can prepare one batch. Without the thread, slot 0
 * is cut and prepared anew on each request.
 */
#include "validation/framework/esteira_linhas.h"

#include <algorithm>

#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

// Tells the core that the thread is spinning on a value another core writes.
void PausaEspera() {
#if defined(__x86_64__) || defined(__i386__)
    // A spin hint on x86 and ARM. On other targets the loop spins bare.
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

// 8 × 512 ring lines plus one: 4097 lines. The last belongs to no batch and is what Proxima
// returns past the end.
EsteiraLinhas::EsteiraLinhas() : linhas_(new LinhaPreparada[kLotes * kLinhasPorLote + 1]) {}

EsteiraLinhas::~EsteiraLinhas() {
    Fecha();
}

LinhaPreparada* EsteiraLinhas::Linhas(std::size_t slot) const {
    return linhas_.get() + slot * kLinhasPorLote;
}

void EsteiraLinhas::Abre(const std::filesystem::path& caminho, Geracao geracao,
                         const IndicesValidacao& indices, bool paralela) {
    Fecha();
    try {
        leitor_.Abre(caminho, true);
    } catch (const ErroSistema& erro) {
        throw ErroLeituraLinha(erro, 1);
    }
    preparador_ = std::make_unique<PreparadorLinhas>(geracao, indices);
    // Each thread gets its own preparer, so the two never share one.
    preparador_fio_ = std::make_unique<PreparadorLinhas>(geracao, indices);
    primeira_linha_ = true;
    linhas_cortadas_ = 0;
    paralela_ = paralela;
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
    cortados_ = tomados_ = 0;
    fim_ = parar_ = false;
    erro_ = nullptr;
    if (paralela_) fio_ = std::thread(&EsteiraLinhas::Trabalha, this);
}

void EsteiraLinhas::ParaFio() {
    if (!fio_.joinable()) return;
    {
        const std::lock_guard trava(mutex_);
        // Set under the lock so Trabalha cannot check it and then sleep through the notify.
        parar_ = true;
    }
    mudou_.notify_all();
    fio_.join();
}

void EsteiraLinhas::Fecha() {
    ParaFio();
    leitor_.Fecha();
    preparador_.reset();
    preparador_fio_.reset();
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
}

double EsteiraLinhas::SomaArquivo() {
    ParaFio();
    // The batches cut and not taken are dropped with the rest of the lines.
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
    cortados_ = tomados_ = 0;
    // With fim_ set, a later TomaLote waits for no further batch.
    fim_ = true;
    return leitor_.SomaArquivo();
}

std::size_t EsteiraLinhas::CortaLote(std::size_t slot) {
    LinhaPreparada* linhas = Linhas(slot);
    std::size_t n = 0;
    try {
        for (; n < kLinhasPorLote && !leitor_.Fim(); ++n) {
            const LinhaLida linha = leitor_.Proxima();
            linhas[n].registro.Preenche(linha.inicio);
            linhas[n].comprimento = linha.comprimento;
            // The first line cut sets the header on both preparers before the batch is published,
            // so no piece is prepared without it.
            if (primeira_linha_) {
                preparador_->DefineCabecalho(linhas[n].registro);
                preparador_fio_->DefineCabecalho(linhas[n].registro);
                primeira_linha_ = false;
            }
        }
    } catch (const ErroSistema& erro) {
        // The lines before the error are delivered first; the error stops the pass after them.
        const std::lock_guard trava(mutex_);
        erro_ = std::make_exception_ptr(
            ErroLeituraLinha(erro, linhas_cortadas_ + static_cast<std::int64_t>(n) + 1));
    } catch (...) {
        const std::lock_guard trava(mutex_);
        erro_ = std::current_exception();
    }
    linhas_cortadas_ += static_cast<std::int64_t>(n);
    Lote& lote = lotes_[slot];
    lote.quantidade = n;
    // Rounded up: 512 lines give 8 pieces, 100 give 2, and 0 give none.
    lote.pedacos = static_cast<std::uint32_t>((n + kLinhasPorPedaco - 1) / kLinhasPorPedaco);
    lote.reclamados.store(0, std::memory_order_relaxed);
    lote.prontos.store(0, std::memory_order_relaxed);
    lote.erro = nullptr;
    return n;
}

void EsteiraLinhas::PreparaPedacos(PreparadorLinhas& preparador, std::size_t slot) {
    Lote& lote = lotes_[slot];
    LinhaPreparada* linhas = Linhas(slot);
    // Each fetch_add claims one piece. Claims past pedacos are simply dropped.
    for (std::uint32_t p; (p = lote.reclamados.fetch_add(1, std::memory_order_relaxed)) < lote.pedacos;) {
        const std::size_t inicio = p * kLinhasPorPedaco;
        const std::size_t fim = std::min(lote.quantidade, inicio + kLinhasPorPedaco);
        try {
            for (std::size_t i = inicio; i < fim; ++i)
                preparador.Prepara(linhas[i]);
            preparador.Conclui();
        } catch (...) {
            const std::lock_guard trava(mutex_);
            if (!lote.erro) lote.erro = std::current_exception();
        }
        // Counted even after an error so the wait ends. The release pairs with the acquire in
        // EsperaPedacos, making the prepared lines visible to the main pass.
        lote.prontos.fetch_add(1, std::memory_order_release);
    }
}

void EsteiraLinhas::EsperaPedacos(const Lote& lote) const {
    // A piece takes some microseconds: spin, giving the core away only when the thread seems held up.
    for (int voltas = 0; lote.prontos.load(std::memory_order_acquire) < lote.pedacos; ++voltas) {
        if (voltas < 4096)
            PausaEspera();
        else
            std::this_thread::yield();
    }
}

// The thread: cuts batches while the ring has room, and prepares the pieces nobody has claimed, oldest batch
// first.
void EsteiraLinhas::Trabalha() {
    std::unique_lock trava(mutex_);
    for (;;) {
        if (parar_) return;
        // With tomados_ at 5, cutting goes on while cortados_ < 12. Batches 5-11 waiting, plus
        // batch 4 held by the main pass, then fill the 8 slots.
        if (!fim_ && !erro_ && cortados_ + 1 < tomados_ + kLotes) {
            const std::size_t slot = cortados_ % kLotes;
            trava.unlock();
            const std::size_t n = CortaLote(slot);
            trava.lock();
            // An empty batch is not counted, so the main pass never takes one.
            if (n > 0) ++cortados_;
            fim_ = fim_ || (n < kLinhasPorLote && !erro_);
            mudou_.notify_all();
            continue;
        }
        std::size_t lote = tomados_;
        while (lote < cortados_ && lotes_[lote % kLotes].reclamados.load(std::memory_order_relaxed) >=
                                       lotes_[lote % kLotes].pedacos)
            ++lote;
        if (lote < cortados_) {
            trava.unlock();
            PreparaPedacos(*preparador_fio_, lote % kLotes);
            trava.lock();
            continue;
        }
        mudou_.wait(trava);
    }
}

bool EsteiraLinhas::TomaLoteSemFio() {
    // A cutting error is thrown on the call after the one that delivered the lines read before it.
    if (erro_) std::rethrow_exception(erro_);
    if (fim_ || !preparador_) return false;
    const std::size_t n = CortaLote(0);
    fim_ = !erro_ && n < kLinhasPorLote;
    PreparaPedacos(*preparador_, 0);
    if (lotes_[0].erro) std::rethrow_exception(lotes_[0].erro);
    lote_atual_ = Linhas(0);
    quantidade_atual_ = n;
    posicao_ = 0;
    preparador_->Antecipa(lote_atual_, quantidade_atual_);
    // An empty batch asks again. That call rethrows a cutting error or, at the end of the file,
    // returns false.
    return quantidade_atual_ > 0 || TomaLoteSemFio();
}

bool EsteiraLinhas::TomaLote() {
    if (!paralela_) return TomaLoteSemFio();
    const std::size_t numero = tomados_;
    const std::size_t slot = numero % kLotes;
    {
        std::unique_lock trava(mutex_);
        // Waits for batch `numero` to be cut, or for the cutting to end or fail.
        mudou_.wait(trava, [&] { return cortados_ > numero || fim_ || erro_; });
        if (cortados_ == numero) {
            if (erro_) std::rethrow_exception(erro_);
            return false;
        }
    }
    Lote& lote = lotes_[slot];
    // The main pass claims what is left of its batch, then waits for the pieces the thread
    // claimed.
    PreparaPedacos(*preparador_, slot);
    EsperaPedacos(lote);
    {
        const std::lock_guard trava(mutex_);
        if (lote.erro) std::rethrow_exception(lote.erro);
        // Counting the batch as taken frees the slot of the batch taken before it for the cutting.
        ++tomados_;
    }
    // Taking a batch gives the one taken before back to the cutting.
    mudou_.notify_all();
    lote_atual_ = Linhas(slot);
    quantidade_atual_ = lote.quantidade;
    posicao_ = 0;
    preparador_->Antecipa(lote_atual_, quantidade_atual_);
    return true;
}

bool EsteiraLinhas::Fim() {
    return posicao_ >= quantidade_atual_ && !TomaLote();
}

LinhaPreparada& EsteiraLinhas::Proxima() {
    if (Fim()) return linhas_[kLotes * kLinhasPorLote];
    return lote_atual_[posicao_++];
}

} // namespace quivelar
