// The program folder and the working folders under it.
#pragma once

#include <filesystem>

namespace quivelar {

struct Pastas {
    std::filesystem::path programa;
    std::filesystem::path temp;       // working files, emptied at every start
    std::filesystem::path midias;     // media made and chosen
    std::filesystem::path relatorios; // report files saved and chosen
};

// The program folder: $QUIVELAR_HOME when set, else $XDG_DATA_HOME/quivelar, else ~/.local/share/quivelar.
[[nodiscard]] std::filesystem::path PastaPrograma();

// The folders under `programa`, prepared as at start: the program folder created when missing, "Temp"
// emptied and created again, "Midias" and "Relatorios" created when missing. Errors are ignored.
[[nodiscard]] Pastas PreparaPastas(const std::filesystem::path& programa);

} // namespace quivelar
