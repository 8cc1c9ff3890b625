#include "cli/janela.h"

#include <cstdlib>

#include "cli/comando_validar.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/aplicacao.h"
#endif

namespace quivelar {

namespace {

// Whether a window can be shown: a display of X11 or Wayland, or a Qt platform chosen by hand (offscreen).
bool TemTela() {
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* valor = std::getenv(variavel); valor && *valor) return true;
    return false;
}

} // namespace

int AbreJanela(char* programa, const std::filesystem::path& arquivo, std::ostream& erro) {
#ifdef QUIVELAR_COM_JANELA
    if (TemTela()) {
        char* argv[] = {programa, nullptr};
        return AbreJanelaPrincipal(1, argv, arquivo);
    }
    erro << "quivelar: sem tela (DISPLAY ou WAYLAND_DISPLAY) para abrir a janela principal.\n"
            "Pela linha de comando: quivelar validar ARQUIVO; todos os comandos em quivelar --help.\n";
#else
    (void)programa, (void)arquivo;
    erro << "quivelar: esta versão foi compilada sem Qt e não tem janela; os comandos estão em quivelar "
            "--help.\n";
#endif
    return static_cast<int>(CodigoSaida::USO_INCORRETO);
}

} // namespace quivelar
