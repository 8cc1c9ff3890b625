// What the reading stage works out for each line before the main pass reaches it: the line's 126 columns, the
// results of its record rule's field checks (the `...Lida` structs, which read only the line and the type-10
// record), the product its item names, and what it adds to the month sums. Nothing here reads or writes the
// state of the run, so the lines may be prepared on another thread, ahead of the rules that use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "validation/framework/acumulacao.h"
#include "validation/framework/indice_chaves.h"
#include "validation/framework/registro.h"
#include "validation/records/registro50.h"
#include "validation/records/registros51_53.h"
#include "validation/records/registros54_56.h"

namespace quivelar {

// A type-54 item's field results and the record number of its product in the type-75 index (0: none, or an
// item of charges, which names no product).
struct Item54Preparado {
    Item54Preparado(const regras::Item54Lido& lido, std::int32_t produto75)
        : lido(lido), produto75(produto75) {}

    regras::Item54Lido lido;
    std::int32_t produto75;
};

struct LinhaPreparada {
    Registro registro;           // the first 126 columns, blank-padded
    std::size_t comprimento = 0; // the whole length, without the line end
    std::variant<std::monostate, registro50::Nota50Lida, regras::Nota51Lida, regras::Nota53Lida,
                 Item54Preparado>
        lida;
    ParcelaValores parcela;
};

// Prepares the lines of one run. The first line it prepares is taken as the type-10 record (a run whose first
// line is not one is cancelled before any other line is used). The product index is the one the pre-read
// loaded; the main pass only reads it.
class PreparadorLinhas {
public:
    PreparadorLinhas(Geracao geracao, const IndiceChaves& indice75)
        : geracao_(geracao), indice75_(indice75) {}

    // The type-10 record, for a run that starts past it.
    void DefineCabecalho(const Registro& cabecalho);
    void Prepara(LinhaPreparada& linha, std::string_view inicio, std::size_t comprimento);

private:
    Geracao geracao_;
    const IndiceChaves& indice75_;
    Registro cabecalho_;
    bool tem_cabecalho_ = false;
};

// The field results of the current line, as the reading stage prepared them.
template <class Lida> [[nodiscard]] Lida& Preparada(const ContextoValidacao& ctx) {
    return std::get<Lida>(ctx.preparada->lida);
}

} // namespace quivelar
