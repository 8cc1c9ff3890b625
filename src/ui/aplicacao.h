// The desktop program: the Qt application and its main window.
#pragma once

#include <filesystem>

namespace quivelar {

// Opens the main window and runs until it closes; the process's exit status. The program's web page, opened
// by the window's link, is the address in the environment variable QUIVELAR_PAGINA (none when unset). A file
// given (`arquivo`, from the file manager) is opened at once: a media or a report file.
[[nodiscard]] int AbreJanelaPrincipal(int argc, char** argv, const std::filesystem::path& arquivo = {});

} // namespace quivelar
