// The lines of the main pass, prepared ahead of it. A thread of its own cuts the file into lines and prepares
// each one (`PreparadorLinhas`: the checks that read only the line and the type-10 record), a batch of lines
// at a time, into a ring of a few batches; the main pass takes them in file order and runs everything that
// depends on the order of the file. Memory is the ring's, whatever the size of the file.
//
// Without `paralela` the same batches are prepared on the caller's thread as it asks for them: the results
// are the same, line for line.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "validation/framework/leitor_linhas.h"
#include "validation/framework/soma_controle.h"

namespace quivelar {

struct LinhaPreparada;
class PreparadorLinhas;

class EsteiraLinhas {
public:
    EsteiraLinhas();
    EsteiraLinhas(const EsteiraLinhas&) = delete;
    EsteiraLinhas& operator=(const EsteiraLinhas&) = delete;
    ~EsteiraLinhas();

    // Opens `caminho` from its start (closing what was open) and starts preparing its lines with
    // `preparador`; throws ErroSistema. With `soma`, every byte read also goes to the checksum.
    void Abre(const std::filesystem::path& caminho, AcumuladorSoma* soma,
              std::unique_ptr<PreparadorLinhas> preparador, bool paralela);
    // Stops the preparation and closes the file.
    void Fecha();

    // True when no further line remains. Throws what stopped the reading (ErroSistema) once the lines read
    // before it have been taken.
    [[nodiscard]] bool Fim();
    // The next line, or an empty one past the end of the file. Valid until the next call of Fim() or
    // Proxima().
    [[nodiscard]] LinhaPreparada& Proxima();

    // True once the end of the file was reached since the last Abre; read it after Fecha.
    [[nodiscard]] bool ChegouAoFim() const { return chegou_ao_fim_; }

private:
    static constexpr std::size_t kLotes = 4;
    static constexpr std::size_t kLinhasPorLote = 512;

    // Prepares the next lines of the file into batch `lote`; returns how many (0 at the end of the file).
    std::size_t PreparaLote(std::size_t lote);
    [[nodiscard]] bool TomaLote();
    void Prepara();

    // kLotes batches of kLinhasPorLote lines, used in turn, then the empty line past the end.
    std::unique_ptr<LinhaPreparada[]> linhas_;
    std::unique_ptr<PreparadorLinhas> preparador_;
    LeitorLinhas leitor_;
    bool paralela_ = false;
    bool chegou_ao_fim_ = false;
    std::thread preparacao_;

    // The batch the main pass is taking lines from, and its next line.
    LinhaPreparada* lote_atual_ = nullptr;
    std::size_t quantidade_atual_ = 0;
    std::size_t posicao_ = 0;

    std::mutex mutex_;
    std::condition_variable mudou_;
    // Under mutex_: the line counts of the batches, the batches prepared and taken so far (batch n lives in
    // slot n % kLotes; the main pass holds the last one taken), whether the end was reached, what stopped the
    // preparation, and the order to stop.
    std::size_t quantidades_[kLotes] = {};
    std::size_t preparados_ = 0;
    std::size_t tomados_ = 0;
    bool fim_ = false;
    std::exception_ptr erro_;
    bool parar_ = false;
};

} // namespace quivelar
