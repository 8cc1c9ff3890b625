// `quivelar midia ARQUIVO [--saida MIDIA.amd]`: validates a file as `validar` does and, when it has no
// rejection, makes its media as the results window's "Gerar Arquivo/Midia" does, saved at `--saida` or under
// its proposed name in the media folder; prints the media's path.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace quivelar {

struct OpcoesMidia {
    std::filesystem::path arquivo;
    std::filesystem::path saida; // empty: the proposed name in the media folder
    std::string data_referencia; // AAAAMMDD taken for today by the rules; empty: the clock's date
};

// Exit statuses: the media made; the file rejected; the validation cancelled or the media not made (a
// message says why); a request that cannot be served.
enum class SaidaMidia : int { CRIADA = 0, REJEITADO = 2, CANCELADO = 3, USO_INCORRETO = 4 };

[[nodiscard]] SaidaMidia ComandoMidia(const OpcoesMidia& opcoes, std::ostream& saida, std::ostream& erro);

} // namespace quivelar
