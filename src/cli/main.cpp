/*
 * Opens the main window when there are no arguments, and otherwise runs the command line.
 */
#include <iostream>

#include "cli/janela.h"
#include "cli/linha_comando.h"

int main(int argc, char** argv) {
    if (argc == 1) return quivelar::AbreJanela(argv[0], {}, std::cerr);
    return quivelar::ExecutaLinhaComando(argc, argv);
}
