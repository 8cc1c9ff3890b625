// The temporary files that writings leave beside their destinations (".NAME.novo-XXXXXX") when they are
// killed, and their age.
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace quivelar::teste {

// The temporary files of the writings to `destino` found beside it.
[[nodiscard]] std::vector<std::filesystem::path> Temporarios(const std::filesystem::path& destino);

// Sets back the modification time of `arquivo` by `idade`.
void Envelhece(const std::filesystem::path& arquivo, std::chrono::seconds idade);

} // namespace quivelar::teste
