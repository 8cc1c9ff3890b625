// The main window started from the command line: `quivelar` alone, or `quivelar abrir ARQUIVO` (the file
// manager's way of opening a media or a report file with the program).
#pragma once

#include <filesystem>
#include <ostream>

namespace quivelar {

// Opens the main window (with `arquivo` opened in it, when given) and runs until it closes; the exit status.
// Without a display to show it on, a message on `erro` points to the commands instead: usage error.
[[nodiscard]] int AbreJanela(char* programa, const std::filesystem::path& arquivo, std::ostream& erro);

} // namespace quivelar
