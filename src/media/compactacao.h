// The ZIP archive inside a media: one entry, the validated file under its name without folders, deflated at
// the maximum level, without comment or encryption.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quivelar {

struct Compactacao {
    // 0 when the archive was written; else the library's error code, or -1 when the library could not be
    // called at all.
    int status = -1;
    std::string erro; // the library's description of a failure (UTF-8)
    // The bytes archived and their checksum (`SomaControle`), taken from the very bytes the archive holds.
    std::uint64_t tamanho = 0;
    double soma_controle = 0;
};

// Creates `arquivo_zip` anew holding the first `tamanho` bytes of `arquivo` (`CompactaArquivo`): the file is
// read once, for the archive and its checksum together.
[[nodiscard]] Compactacao CompactaArquivo(const std::filesystem::path& arquivo, std::uint64_t tamanho,
                                          const std::filesystem::path& arquivo_zip);

} // namespace quivelar
