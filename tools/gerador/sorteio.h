// Draws that keep records in file order: dates spread over a period and sorted, and an exact number of
// choices among items visited in order.
#pragma once

#include <cstdint>
#include <vector>

#include "aleatorio.h"

namespace quivelar::gerador {

// `quantidade` day numbers drawn uniformly from `primeiro` to `ultimo`, in ascending order.
[[nodiscard]] inline std::vector<std::int32_t> DistribuiPorDias(Aleatorio& aleatorio, std::int64_t quantidade,
                                                                std::int32_t primeiro, std::int32_t ultimo) {
    const auto dias = static_cast<std::uint64_t>(ultimo - primeiro + 1);
    std::vector<std::int64_t> por_dia(dias, 0);
    for (std::int64_t i = 0; i < quantidade; ++i)
        ++por_dia[aleatorio.Ate(dias)];
    std::vector<std::int32_t> datas;
    datas.reserve(static_cast<std::size_t>(quantidade));
    for (std::uint64_t d = 0; d < dias; ++d)
        for (std::int64_t c = 0; c < por_dia[d]; ++c)
            datas.push_back(primeiro + static_cast<std::int32_t>(d));
    return datas;
}

// Chooses exactly `escolher` of `total` items visited one after the other (selection sampling): ask once per
// item, in order.
class Selecao {
public:
    Selecao(std::int64_t escolher, std::int64_t total)
        : escolher_(escolher < total ? escolher : total), total_(total) {}

    [[nodiscard]] bool Escolhe(Aleatorio& aleatorio) {
        if (total_ <= 0) return false;
        const bool escolhido =
            static_cast<std::int64_t>(aleatorio.Ate(static_cast<std::uint64_t>(total_))) < escolher_;
        --total_;
        if (escolhido) --escolher_;
        return escolhido;
    }

private:
    std::int64_t escolher_;
    std::int64_t total_;
};

} // namespace quivelar::gerador
