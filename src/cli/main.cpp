#include "cli/comando_validar.h"
#include "cli/linha_comando.h"

#ifdef QUIVELAR_COM_JANELA
#include <cstdio>
#include <cstdlib>

#include "ui/aplicacao.h"

namespace {

// Whether a window can be shown: a display of X11 or Wayland, or a Qt platform chosen by hand (offscreen).
bool TemTela() {
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* valor = std::getenv(variavel); valor && *valor) return true;
    return false;
}

} // namespace
#endif

int main(int argc, char** argv) {
#ifdef QUIVELAR_COM_JANELA
    if (argc == 1) {
        if (TemTela()) return quivelar::AbreJanelaPrincipal(argc, argv);
        std::fputs("quivelar: sem tela (DISPLAY ou WAYLAND_DISPLAY) para abrir a janela principal.\n"
                   "Pela linha de comando: quivelar validar ARQUIVO; todos os comandos em quivelar --help.\n",
                   stderr);
        return static_cast<int>(quivelar::CodigoSaida::USO_INCORRETO);
    }
#endif
    return quivelar::ExecutaLinhaComando(argc, argv);
}
