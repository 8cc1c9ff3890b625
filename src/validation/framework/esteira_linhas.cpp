#include "validation/framework/esteira_linhas.h"

#include "validation/records/linha_preparada.h"

namespace quivelar {

EsteiraLinhas::EsteiraLinhas() : linhas_(new LinhaPreparada[kLotes * kLinhasPorLote + 1]) {}

EsteiraLinhas::~EsteiraLinhas() {
    Fecha();
}

void EsteiraLinhas::Abre(const std::filesystem::path& caminho, AcumuladorSoma* soma,
                         std::unique_ptr<PreparadorLinhas> preparador, bool paralela) {
    Fecha();
    leitor_.Abre(caminho, soma);
    preparador_ = std::move(preparador);
    paralela_ = paralela;
    chegou_ao_fim_ = false;
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
    preparados_ = tomados_ = 0;
    fim_ = parar_ = false;
    erro_ = nullptr;
    if (paralela_) preparacao_ = std::thread(&EsteiraLinhas::Prepara, this);
}

void EsteiraLinhas::Fecha() {
    if (preparacao_.joinable()) {
        {
            const std::lock_guard trava(mutex_);
            parar_ = true;
        }
        mudou_.notify_all();
        preparacao_.join();
    }
    chegou_ao_fim_ = chegou_ao_fim_ || leitor_.ChegouAoFim();
    leitor_.Fecha();
    preparador_.reset();
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
}

std::size_t EsteiraLinhas::PreparaLote(std::size_t lote) {
    LinhaPreparada* linhas = linhas_.get() + lote * kLinhasPorLote;
    std::size_t n = 0;
    try {
        for (; n < kLinhasPorLote && !leitor_.Fim(); ++n) {
            const LinhaLida linha = leitor_.Proxima();
            preparador_->Prepara(linhas[n], linha.inicio, linha.comprimento);
        }
        preparador_->Conclui(linhas, n);
    } catch (...) {
        // The lines before the error are delivered first; the error stops the pass after them.
        const std::lock_guard trava(mutex_);
        erro_ = std::current_exception();
    }
    return n;
}

void EsteiraLinhas::Prepara() {
    for (;;) {
        std::size_t slot;
        {
            std::unique_lock trava(mutex_);
            // The batch being prepared must not be the one the main pass holds.
            mudou_.wait(trava, [this] { return parar_ || preparados_ + 1 < tomados_ + kLotes; });
            if (parar_) return;
            slot = preparados_ % kLotes;
        }
        const std::size_t n = PreparaLote(slot);
        bool acabou;
        {
            const std::lock_guard trava(mutex_);
            quantidades_[slot] = n;
            if (n > 0) ++preparados_;
            acabou = erro_ || n < kLinhasPorLote;
            fim_ = fim_ || (acabou && !erro_);
        }
        mudou_.notify_all();
        if (acabou) return;
    }
}

bool EsteiraLinhas::TomaLote() {
    if (!paralela_) {
        if (erro_) std::rethrow_exception(erro_);
        if (fim_ || !preparador_) return false;
        quantidade_atual_ = PreparaLote(0);
        fim_ = !erro_ && quantidade_atual_ < kLinhasPorLote;
        lote_atual_ = linhas_.get();
        posicao_ = 0;
        preparador_->Antecipa(lote_atual_, quantidade_atual_);
        return quantidade_atual_ > 0 || TomaLote();
    }
    std::size_t slot;
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return preparados_ > tomados_ || fim_ || erro_; });
        if (preparados_ == tomados_) {
            if (erro_) std::rethrow_exception(erro_);
            return false;
        }
        slot = tomados_++ % kLotes;
        quantidade_atual_ = quantidades_[slot];
    }
    // Taking a batch gives the one taken before back to the preparation.
    mudou_.notify_all();
    lote_atual_ = linhas_.get() + slot * kLinhasPorLote;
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
