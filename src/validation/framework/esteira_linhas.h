// The lines of the main pass, prepared ahead of it. A thread of its own cuts the file into batches of lines
// in a ring of a few batches, and prepares them (`PreparadorLinhas`: the checks that read only the line and
// the type-10 record); the main pass takes the batches in file order and runs everything that depends on the
// order of the file. A batch is prepared a few dozen lines at a time, each piece claimed by whichever thread
// gets to it first: the main pass prepares what is left of the batch it takes, side by side with the thread,
// so neither waits for the other where the rules of the main pass are light and the preparation heavy.
// Memory is the ring's, whatever the size of the file.
//
// Without `paralela` the same batches are cut and prepared on the caller's thread as it asks for them: the
// results are the same, line for line.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "base/erro.h"
#include "validation/framework/leitor_linhas.h"

namespace quivelar {

// An error opening or reading the file's lines, with the number (1-based) of the line that could not be read.
class ErroLeituraLinha : public ErroSistema {
public:
    ErroLeituraLinha(const ErroSistema& erro, std::int64_t linha)
        : ErroSistema(erro.Codigo(), erro.what()), linha_(linha) {}

    [[nodiscard]] std::int64_t Linha() const { return linha_; }

private:
    std::int64_t linha_;
};

struct LinhaPreparada;
class PreparadorLinhas;
struct IndicesValidacao;
enum class Geracao;

class EsteiraLinhas {
public:
    EsteiraLinhas();
    EsteiraLinhas(const EsteiraLinhas&) = delete;
    EsteiraLinhas& operator=(const EsteiraLinhas&) = delete;
    ~EsteiraLinhas();

    // Opens `caminho` from its start (closing what was open) and starts preparing its lines for a run of
    // `geracao` whose indexes are `indices`; the first line is taken as the run's type-10 record. The blocks
    // read are summed into the file's checksum on the way. Throws ErroLeituraLinha.
    void Abre(const std::filesystem::path& caminho, Geracao geracao, const IndicesValidacao& indices,
              bool paralela);
    // Stops the preparation and closes the file.
    void Fecha();
    // Stops the preparation and gives the checksum of the whole file: what the lines taken have not reached
    // yet is read for it. No line remains. Throws ErroSistema.
    [[nodiscard]] double SomaArquivo();

    // True when no further line remains. Throws what stopped the reading (ErroLeituraLinha) once the lines
    // read before it have been taken.
    [[nodiscard]] bool Fim();
    // The next line, or an empty one past the end of the file. Valid until the next call of Fim() or
    // Proxima().
    [[nodiscard]] LinhaPreparada& Proxima();

private:
    static constexpr std::size_t kLotes = 8;
    static constexpr std::size_t kLinhasPorLote = 512;
    static constexpr std::size_t kLinhasPorPedaco = 64; // the lines prepared at a time

    // A slot of the ring. Its lines and count are written by the cutting before the batch is counted as cut
    // (under mutex_), and are not written again until the main pass has moved past it.
    struct Lote {
        std::size_t quantidade = 0;
        std::uint32_t pedacos = 0;                // pieces of kLinhasPorPedaco lines
        std::atomic<std::uint32_t> reclamados{0}; // pieces claimed (may overshoot)
        std::atomic<std::uint32_t> prontos{0};    // pieces prepared
        std::exception_ptr erro;                  // under mutex_: what stopped the preparation of a piece
    };

    [[nodiscard]] LinhaPreparada* Linhas(std::size_t slot) const;
    // Stops the thread, if any.
    void ParaFio();
    // Cuts the next lines of the file into slot `slot` and makes its pieces claimable; returns how many lines
    // (fewer than a batch at the end of the file or at an error, which it keeps in erro_).
    std::size_t CortaLote(std::size_t slot);
    // Prepares the pieces of the batch in `slot` that nobody has claimed yet.
    void PreparaPedacos(PreparadorLinhas& preparador, std::size_t slot);
    // Waits for the pieces other threads are preparing in `slot`.
    void EsperaPedacos(const Lote& lote) const;
    [[nodiscard]] bool TomaLote();
    [[nodiscard]] bool TomaLoteSemFio();
    void Trabalha();

    // kLotes batches of kLinhasPorLote lines, used in turn, then the empty line past the end.
    std::unique_ptr<LinhaPreparada[]> linhas_;
    std::array<Lote, kLotes> lotes_;
    std::unique_ptr<PreparadorLinhas> preparador_;     // the main pass's
    std::unique_ptr<PreparadorLinhas> preparador_fio_; // the thread's
    LeitorLinhas leitor_;
    bool primeira_linha_ = true;
    std::int64_t linhas_cortadas_ = 0; // by the cutting, which runs on one thread at a time
    bool paralela_ = false;
    std::thread fio_;

    // The batch the main pass is taking lines from, and its next line.
    LinhaPreparada* lote_atual_ = nullptr;
    std::size_t quantidade_atual_ = 0;
    std::size_t posicao_ = 0;

    std::mutex mutex_;
    std::condition_variable mudou_;
    // Under mutex_: the batches cut and taken so far (batch n lives in slot n % kLotes; the main pass holds
    // the last one taken), whether the cutting has ended, what stopped it, and the order to stop.
    std::size_t cortados_ = 0;
    std::size_t tomados_ = 0;
    bool fim_ = false;
    std::exception_ptr erro_;
    bool parar_ = false;
};

} // namespace quivelar
