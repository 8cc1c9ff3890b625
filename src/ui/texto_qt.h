// The one place where the window converts between the core's Windows-1252 texts and paths and Qt's strings.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace quivelar {

[[nodiscard]] QString QStringDeCp1252(std::string_view cp1252);
[[nodiscard]] std::string Cp1252DeQString(const QString& texto);

// Paths as the file system names them (bytes in the local encoding, UTF-8 on the desktop).
[[nodiscard]] QString QStringDeCaminho(const std::filesystem::path& caminho);
[[nodiscard]] std::filesystem::path CaminhoDeQString(const QString& caminho);

} // namespace quivelar
