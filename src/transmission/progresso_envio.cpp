#include "transmission/progresso_envio.h"

#include <algorithm>
#include <cmath>

namespace quivelar {

int PorcentagemEnvio(std::uint64_t enviados, std::uint64_t total) {
    if (total == 0) return 1;
    // In floating point: enviados x 100 overflows no integer, and the default rounding mode of nearbyint
    // takes halves to the even neighbour.
    const double fracao = std::nearbyint(static_cast<double>(enviados) * 100.0 / static_cast<double>(total));
    return 1 + static_cast<int>(std::clamp(fracao, 0.0, 99.0));
}

std::string TextoBytesEnviados(std::uint64_t total) {
    std::string digitos = total == 0 ? std::string() : std::to_string(total);
    for (auto i = static_cast<std::ptrdiff_t>(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(static_cast<std::size_t>(i), 1, '.');
    return "(bytes enviados: " + digitos + ")";
}

} // namespace quivelar
