// The integrity check of a media: the sum of the values of its bytes before the last eight, against the sum
// those eight hold.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "media/formato_midia.h"

namespace quivelar {

// The header of the media `midia` when it is intact: its sums agree and it is long enough to hold a header
// and a sum; none otherwise. `progresso` is told, as the reading goes, the percentage read (1 to 100).
// Throws ErroSistema when the file cannot be read.
[[nodiscard]] std::optional<CabecalhoMidia> ConfereIntegridade(const std::filesystem::path& midia,
                                                               const std::function<void(int)>& progresso);

} // namespace quivelar
