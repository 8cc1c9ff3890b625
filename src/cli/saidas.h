// The files a command is asked to write, checked before it runs: none may be the file it reads, nor another
// of its outputs, however the two paths are spelled (links, "..", another name of the same file), and each
// must lie in an existing folder that takes writing.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quivelar {

// The name of the standard output where an option takes one ("--texto -").
inline constexpr std::string_view kSaidaPadrao = "-";

struct SaidaPedida {
    std::string_view opcao; // "--resumo"
    std::filesystem::path caminho;
};

// Why the outputs cannot be written as asked (UTF-8, a line for the terminal), or an empty text. Outputs
// not asked for (empty paths) are left out.
[[nodiscard]] std::string ConfereSaidas(const std::filesystem::path& entrada,
                                        std::span<const SaidaPedida> saidas);

// The same check, its refusal written to `erro` as the command's message; true when the outputs may be
// written.
[[nodiscard]] bool SaidasAceitas(const std::filesystem::path& entrada, std::span<const SaidaPedida> saidas,
                                 std::ostream& erro);

// Whether PDF files were asked for (`pedido`, by the options `opcoes`: "--pdf") from a program built without
// Qt, which cannot write them; then the command's message says so on `erro`.
[[nodiscard]] bool PdfSemQt(bool pedido, std::string_view opcoes, std::ostream& erro);

} // namespace quivelar
