/*
 * Turns a series that ValidaSerie refused (results 1 to 3) into one rejection at the field, naming
 * the series and the reason that the result picks.
 */
#include "validation/records/serie_nota.h"

#include <array>

#include "base/cp1252.h"

namespace quivelar::regras {

bool RejeitaSerieNota(int resultado, std::string_view serie, Campo campo, Achados& achados) {
    static constexpr std::array<std::string_view, 3> kMotivos = {"') não pode ser 0"_cp,
                                                                 "') não pode ser 'UN'"_cp, "') inválida"_cp};
    if (resultado < 1 || resultado > 3) return false;
    achados.Rejeita(
        campo, Junta({"Série da Nota Fiscal ('"_cp, serie, kMotivos[static_cast<std::size_t>(resultado - 1)],
                      " (veja subitem 11.1.9 do AnexoVI-RICMS/TV)."}));
    return true;
}

} // namespace quivelar::regras
