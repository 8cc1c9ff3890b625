// The value sums of the validation summary, added by the order check as each record goes by: the month sums
// `TotaisRegistroMes` (count, valor contábil, base de cálculo and ICMS by record group, direction and month)
// and the inventories of the type-74 records. What a record adds is worked out from the record alone
// (`ParcelaDe`, on the reading stage); the order check adds it, in file order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "validation/framework/contexto.h"

namespace quivelar {

// What one record adds to the month sums: nothing when `grupo` is 0.
struct ParcelaValores {
    int grupo = 0;
    int direcao = 0;
    int mes = 0; // AAAAMM
    double contabil = 0, base = 0, icms = 0;
    bool so_nota_normal = false; // a type-54 item: adds only when its invoice is a normal one
};

// The month (AAAAMM) the type-54 items add to: the first month of the period of the type-10 record
// `cabecalho`; empty when its Data Inicial does not read as a number.
[[nodiscard]] std::optional<std::int64_t> MesDosItens(const Registro& cabecalho);

// What record `r`, of the two-digit type `tipo`, adds under the layout of `geracao` (50, 51, 53, 54, 60A,
// 60R, 61, 70 and 76 add): nothing unless its situation calls for it, every field it reads reads as a number
// and its month is a possible month. A type-54 item adds to `mes_itens` (`MesDosItens` of the run's header).
[[nodiscard]] ParcelaValores ParcelaDe(Geracao geracao, std::optional<std::int64_t> mes_itens,
                                       const Registro& r, int tipo);

// The same for a type-50 record whose valor total, base and ICMS its field checks found all digits and read
// in cents as `centavos` (`Nota50Lida`).
[[nodiscard]] ParcelaValores ParcelaNotaAlgarismos(Geracao geracao, const Registro& r,
                                                   const std::array<std::int64_t, 3>& centavos);
// The same for a type-54 item whose quantity and amounts, to the end of the record, are all digits, and whose
// item number `LeInteiro` read as `numero_item`, as its field checks found (`Item54Lido`): the amounts are
// read without being checked again.
[[nodiscard]] ParcelaValores ParcelaItemAlgarismos(Geracao geracao, std::optional<std::int64_t> mes_itens,
                                                   const Registro& r,
                                                   std::optional<std::int64_t> numero_item);

// Adds the current record's share, prepared by `ParcelaDe`, to the month sums when its month is in the
// period. A type-54 item adds only when the invoice it was matched with is a normal one (`situacao_nota50`
// "N").
void AcumulaValores(ContextoValidacao& ctx);

// Adds the current type-74 record to the inventory of its date: one record and its value. A record whose
// value does not read as a number, or whose date the pre-read did not list, adds nothing.
void AcumulaInventario(ContextoValidacao& ctx);

} // namespace quivelar
