// Magnetic files of the generator for the tests that run the program: the same options give the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quivelar::teste {

// Writes a generated file of about `linhas` lines, `falhas` of them (0 to 1) with a fault, to `caminho`; of
// an older layout generation (3, 2 or 1) from the first month that generation's files with the convention
// code `convenio` (0: the generation's usual one) may start in.
std::filesystem::path GravaGerado(const std::filesystem::path& caminho, std::int64_t linhas,
                                  std::uint64_t semente, double falhas, int geracao = 4, char convenio = 0);

} // namespace quivelar::teste
