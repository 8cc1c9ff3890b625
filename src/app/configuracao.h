// The settings file "quivelar.ini" in the program folder: 503 bytes, "52 " and the last text file chosen,
// blank-padded to 500 characters (Windows-1252).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quivelar {

inline constexpr std::size_t kTamanhoConfiguracao = 503;
inline constexpr std::size_t kTamanhoCaminhoConfiguracao = 500;

// The remembered text-file path (Windows-1252, without surrounding blanks). When the file is missing, or is
// not a settings file of 503 bytes, it is written anew with the program folder, which is then the result;
// when it cannot be read or written the result is the program folder too.
[[nodiscard]] std::string LeConfiguracao(const std::filesystem::path& pasta_programa);

// Writes the settings file whole with `ultimo_arquivo_texto` (Windows-1252). A path longer than the field is
// not remembered: the program folder is written instead. Errors are ignored.
void GravaConfiguracao(const std::filesystem::path& pasta_programa, std::string_view ultimo_arquivo_texto);

} // namespace quivelar
