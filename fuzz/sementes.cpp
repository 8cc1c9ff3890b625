// quivelar-sementes-fuzz PASTA EXEMPLOS: writes the seed corpus of every fuzzing target to PASTA/<target>,
// replacing what was there.
#include <exception>
#include <iostream>

#include "alvos.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: quivelar-sementes-fuzz PASTA EXEMPLOS\n";
        return 2;
    }
    try {
        for (const auto& alvo : quivelar::fuzz::Alvos()) {
            const auto pasta = std::filesystem::path(argv[1]) / alvo.nome;
            std::filesystem::remove_all(pasta);
            std::filesystem::create_directories(pasta);
            alvo.semeia(pasta, argv[2]);
        }
    } catch (const std::exception& erro) {
        std::cerr << "quivelar-sementes-fuzz: " << erro.what() << '\n';
        return 1;
    }
    return 0;
}
