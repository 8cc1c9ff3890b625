// The entry of a libFuzzer executable: the target named when it was built (QUIVELAR_ALVO_FUZZ).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "alvos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const quivelar::fuzz::Alvo* const alvo = [] {
        const auto* encontrado = quivelar::fuzz::AlvoPorNome(QUIVELAR_ALVO_FUZZ);
        if (!encontrado) {
            std::fprintf(stderr, "no fuzzing target named %s\n", QUIVELAR_ALVO_FUZZ);
            std::abort();
        }
        return encontrado;
    }();
    alvo->executa({reinterpret_cast<const char*>(dados), tamanho});
    return 0;
}
