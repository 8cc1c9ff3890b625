/*
 * Clears the first `ultima` columns of each of the table's four counters.
 */
#include "validation/framework/contagem.h"

namespace quivelar {

void ContagemRegistros::ZeraAte(int ultima) {
    for (auto& contador : contadores)
        for (int c = 1; c <= ultima; ++c)
            contador[static_cast<std::size_t>(c - 1)] = 0;
}

} // namespace quivelar
