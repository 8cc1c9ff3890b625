// The output end of the generator: counts the records of each kind for the type-90 totals, gives the chosen
// share of them a fault, and hands the lines, each ended by CR LF, to the destination in large pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "aleatorio.h"
#include "falhas.h"
#include "gerador.h"
#include "linha.h"

namespace quivelar::gerador {

class Emissor {
public:
    Emissor(const Destino& destino, double taxa_falhas, Aleatorio aleatorio_falhas,
            std::uint32_t aaaammdd_final);

    // Writes one record. Records of types 10, 11 and 90 never get a fault.
    void Emite(Linha& linha, Tipo tipo);
    // Writes what is still held and hands the rest of the buffer over.
    void Conclui();

    [[nodiscard]] std::int64_t Quantidade(Tipo tipo) const {
        return quantidades_[static_cast<std::size_t>(tipo)];
    }

private:
    void Grava(std::string_view texto);
    void SoltaRetida();

    const Destino& destino_;
    double taxa_falhas_;
    Aleatorio aleatorio_;
    std::uint32_t aaaammdd_final_;
    std::string buffer_;
    std::array<std::int64_t, static_cast<std::size_t>(Tipo::QUANTIDADE)> quantidades_{};
    std::string retida_; // a record held back to be written after the next one (out of order)
};

} // namespace quivelar::gerador
