#include "validation/framework/esteira_linhas.h"

#include "validation/records/linha_preparada.h"

namespace quivelar {

EsteiraLinhas::EsteiraLinhas() : linhas_(new LinhaPreparada[kLotes * kLinhasPorLote + 1]) {}

EsteiraLinhas::~EsteiraLinhas() {
    Fecha();
}

LinhaPreparada* EsteiraLinhas::Lote(std::size_t slot) const {
    return linhas_.get() + slot * kLinhasPorLote;
}

void EsteiraLinhas::Abre(const std::filesystem::path& caminho, Geracao geracao,
                         const IndicesValidacao& indices, bool paralela) {
    Fecha();
    try {
        leitor_.Abre(caminho);
    } catch (const ErroSistema& erro) {
        throw ErroLeituraLinha(erro, 1);
    }
    preparador_ = std::make_unique<PreparadorLinhas>(geracao, indices);
    preparador_fio_ = std::make_unique<PreparadorLinhas>(geracao, indices);
    primeira_linha_ = true;
    linhas_cortadas_ = 0;
    paralela_ = paralela;
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
    cortados_ = tomados_ = 0;
    erros_preparo_ = {};
    fim_ = parar_ = false;
    erro_ = nullptr;
    if (paralela_) fio_ = std::thread(&EsteiraLinhas::Trabalha, this);
}

void EsteiraLinhas::Fecha() {
    if (fio_.joinable()) {
        {
            const std::lock_guard trava(mutex_);
            parar_ = true;
        }
        mudou_.notify_all();
        fio_.join();
    }
    leitor_.Fecha();
    preparador_.reset();
    preparador_fio_.reset();
    lote_atual_ = nullptr;
    quantidade_atual_ = posicao_ = 0;
}

std::size_t EsteiraLinhas::CortaLote(std::size_t slot) {
    LinhaPreparada* linhas = Lote(slot);
    std::size_t n = 0;
    try {
        for (; n < kLinhasPorLote && !leitor_.Fim(); ++n) {
            const LinhaLida linha = leitor_.Proxima();
            linhas[n].registro.Preenche(linha.inicio);
            linhas[n].comprimento = linha.comprimento;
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
    return n;
}

void EsteiraLinhas::PreparaLote(PreparadorLinhas& preparador, std::size_t slot) {
    LinhaPreparada* linhas = Lote(slot);
    const std::size_t n = quantidades_[slot];
    for (std::size_t i = 0; i < n; ++i)
        preparador.Prepara(linhas[i]);
    preparador.Conclui();
}

// The thread: cuts batches while the ring has room, and prepares the oldest batch cut that nobody prepares.
void EsteiraLinhas::Trabalha() {
    std::unique_lock trava(mutex_);
    for (;;) {
        if (parar_) return;
        if (!fim_ && !erro_ && cortados_ + 1 < tomados_ + kLotes) {
            const std::size_t slot = cortados_ % kLotes;
            trava.unlock();
            const std::size_t n = CortaLote(slot);
            trava.lock();
            quantidades_[slot] = n;
            if (n > 0) {
                estados_[slot] = Estado::CORTADO;
                erros_preparo_[slot] = nullptr;
                ++cortados_;
            }
            fim_ = fim_ || (n < kLinhasPorLote && !erro_);
            mudou_.notify_all();
            continue;
        }
        // The batch the main pass takes next is left to it: preparing that one, the thread would keep it
        // waiting.
        std::size_t lote = tomados_ + 1;
        while (lote < cortados_ && estados_[lote % kLotes] != Estado::CORTADO)
            ++lote;
        if (lote < cortados_) {
            const std::size_t slot = lote % kLotes;
            estados_[slot] = Estado::EM_PREPARO;
            trava.unlock();
            std::exception_ptr erro;
            try {
                PreparaLote(*preparador_fio_, slot);
            } catch (...) {
                erro = std::current_exception();
            }
            trava.lock();
            estados_[slot] = Estado::PRONTO;
            erros_preparo_[slot] = erro;
            mudou_.notify_all();
            continue;
        }
        mudou_.wait(trava);
    }
}

bool EsteiraLinhas::TomaLoteSemFio() {
    if (erro_) std::rethrow_exception(erro_);
    if (fim_ || !preparador_) return false;
    quantidades_[0] = CortaLote(0);
    fim_ = !erro_ && quantidades_[0] < kLinhasPorLote;
    PreparaLote(*preparador_, 0);
    lote_atual_ = Lote(0);
    quantidade_atual_ = quantidades_[0];
    posicao_ = 0;
    preparador_->Antecipa(lote_atual_, quantidade_atual_);
    return quantidade_atual_ > 0 || TomaLoteSemFio();
}

bool EsteiraLinhas::TomaLote() {
    if (!paralela_) return TomaLoteSemFio();
    const std::size_t lote = tomados_;
    const std::size_t slot = lote % kLotes;
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [&] {
        return (cortados_ > lote && estados_[slot] != Estado::EM_PREPARO) ||
               (cortados_ == lote && (fim_ || erro_));
    });
    if (cortados_ == lote) {
        if (erro_) std::rethrow_exception(erro_);
        return false;
    }
    if (estados_[slot] == Estado::CORTADO) {
        estados_[slot] = Estado::EM_PREPARO;
        trava.unlock();
        PreparaLote(*preparador_, slot);
        trava.lock();
        estados_[slot] = Estado::PRONTO;
    }
    if (erros_preparo_[slot]) std::rethrow_exception(erros_preparo_[slot]);
    ++tomados_;
    trava.unlock();
    // Taking a batch gives the one taken before back to the cutting.
    mudou_.notify_all();
    lote_atual_ = Lote(slot);
    quantidade_atual_ = quantidades_[slot];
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
