// The program folder and the working folders under it.
#pragma once

#include <filesystem>

namespace quivelar {

struct Pastas {
    std::filesystem::path programa;
    std::filesystem::path temp;       // working files: the program folder's "Temp" or a private folder
    std::filesystem::path midias;     // media made and chosen
    std::filesystem::path relatorios; // report files saved and chosen
};

// The program folder: $QUIVELAR_HOME when set, else $XDG_DATA_HOME/quivelar, else ~/.local/share/quivelar.
[[nodiscard]] std::filesystem::path PastaPrograma();

// The user's home folder ($HOME) when it is a folder, else `alternativa`: where the first choice of a text
// file starts, when none is remembered.
[[nodiscard]] std::filesystem::path PastaUsuario(const std::filesystem::path& alternativa);

// The folders of a program working in `trabalho` (see PastaTrabalho), prepared as at start: "Midias" and
// "Relatorios" under `programa` created when missing. Errors are ignored.
[[nodiscard]] Pastas PreparaPastas(const std::filesystem::path& programa,
                                   const std::filesystem::path& trabalho);

} // namespace quivelar
