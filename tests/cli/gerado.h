// Magnetic files of the generator for the tests that run the program: the same options give the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quivelar::teste {

// Writes a generated file of about `linhas` lines, `falhas` of them (0 to 1) with a fault, to `caminho`.
std::filesystem::path GravaGerado(const std::filesystem::path& caminho, std::int64_t linhas,
                                  std::uint64_t semente, double falhas);

} // namespace quivelar::teste
