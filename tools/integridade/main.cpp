// quivelar-integridade MIDIA: checks the byte sum of a media as the opening of a media does, and nothing else
// (no unpacking, no validation, no session). Exits 0 when the media is intact, 1 when it is corrupt, 2 when
// it cannot be read.
#include <cstdio>

#include "base/erro.h"
#include "media/integridade.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: quivelar-integridade MIDIA\n");
        return 2;
    }
    try {
        return quivelar::ConfereIntegridade(argv[1], [](int) {}) ? 0 : 1;
    } catch (const quivelar::ErroSistema& erro) {
        std::fprintf(stderr, "quivelar-integridade: %s\n", erro.what());
        return 2;
    }
}
