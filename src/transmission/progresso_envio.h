// The upload's progress as the progress display shows it: a percentage and the file's length in bytes.
#pragma once

#include <cstdint>
#include <string>

namespace quivelar {

// 1 + enviados x 100 / total, rounded to the nearest whole number (halves to the even neighbour), at most
// 100; 1 while nothing can be measured (total 0). Any length a file can have computes without overflow.
[[nodiscard]] int PorcentagemEnvio(std::uint64_t enviados, std::uint64_t total);

// "(bytes enviados: 12.345.678)": the length with its thousands separated by "."; no digits for 0.
[[nodiscard]] std::string TextoBytesEnviados(std::uint64_t total);

} // namespace quivelar
