#include "cli/linha_comando.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/aplicacao.h"
#endif

int main(int argc, char** argv) {
#ifdef QUIVELAR_COM_JANELA
    if (argc == 1) return quivelar::AbreJanelaPrincipal(argc, argv);
#endif
    return quivelar::ExecutaLinhaComando(argc, argv);
}
