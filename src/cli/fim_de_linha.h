// The line ends of a text file, for the hint given when a file is refused: the layout's lines end in CR LF.
#pragma once

#include <filesystem>

namespace quivelar {

// Whether the first line of the file ends in a LF without a CR before it. False when the file cannot be read
// or has no line end in its first 64 KiB.
[[nodiscard]] bool FimDeLinhaSoLF(const std::filesystem::path& arquivo);

} // namespace quivelar
