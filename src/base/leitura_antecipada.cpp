/*
 * Keeps a ring of kBlocos buffers shared by two threads. Le, on its own thread, fills the slots in
 * turn and counts them in lidos_, while Proximo hands them out in order and counts them in
 * entregues_. Both counters, the end flag, the error and the stop order change only under mutex_,
 * and each change is signalled on mudou_. Abre must run before Proximo returns data, and Fecha
 * joins the thread before the file is closed.
 */
#include "base/leitura_antecipada.h"

namespace quivelar {

LeituraAntecipada::LeituraAntecipada(std::size_t tamanho_bloco)
    : tamanho_bloco_(tamanho_bloco), memoria_(new char[kBlocos * tamanho_bloco]), tamanhos_(kBlocos, 0) {}

void LeituraAntecipada::Abre(const std::filesystem::path& caminho, Observador observador) {
    // The earlier reading thread must be joined before the counters it uses are reset.
    Fecha();
    entrada_.Abre(caminho);
    lidos_ = entregues_ = 0;
    fim_ = parar_ = false;
    erro_ = nullptr;
    leitor_ = std::thread(&LeituraAntecipada::Le, this, std::move(observador));
}

void LeituraAntecipada::Fecha() {
    if (leitor_.joinable()) {
        {
            const std::lock_guard trava(mutex_);
            // The stop order is set under the lock so the reading thread's wait predicate cannot
            // miss it.
            parar_ = true;
        }
        mudou_.notify_all();
        leitor_.join();
    }
    entrada_.Fecha();
}

std::string_view LeituraAntecipada::Proximo() {
    if (!Aberto()) return {};
    std::unique_lock trava(mutex_);
    // Taking a block gives the one taken before back to the reading thread.
    mudou_.notify_all();
    // Blocks already read are handed out before an end or an error is reported.
    mudou_.wait(trava, [this] { return lidos_ > entregues_ || fim_ || erro_; });
    if (lidos_ > entregues_) {
        const std::size_t slot = entregues_++ % kBlocos;
        return {memoria_.get() + slot * tamanho_bloco_, tamanhos_[slot]};
    }
    if (erro_) std::rethrow_exception(erro_);
    return {};
}

void LeituraAntecipada::Le(Observador observador) {
    for (;;) {
        std::size_t slot;
        {
            std::unique_lock trava(mutex_);
            // The slot of the block being read must not be the one the reader holds.
            mudou_.wait(trava, [this] { return parar_ || lidos_ + 1 < entregues_ + kBlocos; });
            if (parar_) return;
            slot = lidos_ % kBlocos;
        }
        char* bloco = memoria_.get() + slot * tamanho_bloco_;
        std::size_t tamanho = 0;
        std::exception_ptr erro;
        // The read runs outside the lock, so Proximo can hand out earlier blocks meanwhile.
        try {
            tamanho = entrada_.Le(bloco, tamanho_bloco_);
            if (observador && tamanho > 0) observador({bloco, tamanho});
        } catch (...) {
            erro = std::current_exception();
        }
        {
            const std::lock_guard trava(mutex_);
            // The size is stored under the lock before lidos_ makes the slot visible to Proximo.
            tamanhos_[slot] = tamanho;
            if (erro)
                erro_ = erro;
            else if (tamanho == 0)
                fim_ = true;
            else
                ++lidos_;
        }
        mudou_.notify_all();
        if (erro || tamanho == 0) return;
    }
}

} // namespace quivelar
