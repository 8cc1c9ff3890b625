// Runs of quivelar killed (SIGKILL) while they work, at moments told by the files they write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quivelar::teste {

// Whether the moment to kill has come; polled while the program runs.
using Momento = std::function<bool()>;

// Starts quivelar and kills it as soon as `chegou` holds. True when it was killed, false when it ended first.
[[nodiscard]] bool InterrompeQuivelar(const std::vector<std::string>& argumentos,
                                      const std::filesystem::path& pasta_programa, const Momento& chegou);

// `arquivo` holds at least `bytes` bytes.
[[nodiscard]] Momento QuandoArquivoTem(std::filesystem::path arquivo, std::uintmax_t bytes);
// A temporary file of a writing to `destino`, one that was not there when the moment was made, holds at least
// `bytes` bytes.
[[nodiscard]] Momento QuandoTemporarioTem(const std::filesystem::path& destino, std::uintmax_t bytes);

} // namespace quivelar::teste
