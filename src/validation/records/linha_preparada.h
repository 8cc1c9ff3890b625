// What the reading stage works out for each line before the main pass reaches it: the line's 126 columns, the
// results of its record rule's field checks (the `...Lida` structs, which read only the line and the type-10
// record), the products its record names (types 54, 74 and 75), what it adds to the month sums, and its order
// key. Nothing here reads or writes the state of the run, so the lines may be prepared on another thread,
// ahead of the rules that use them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "validation/framework/acumulacao.h"
#include "validation/framework/indice_chaves.h"
#include "validation/framework/indices_validacao.h"
#include "validation/framework/ordem.h"
#include "validation/framework/registro.h"
#include "validation/records/registro50.h"
#include "validation/records/registros51_53.h"
#include "validation/records/registros54_56.h"
#include "validation/records/registros70_71.h"
#include "validation/records/registros74_75.h"
#include "validation/records/registros76_77.h"

namespace quivelar {

// A type-54 item's field results and the record number of its product in the type-75 index (0: none, or an
// item of charges, which names no product).
struct Item54Preparado {
    explicit Item54Preparado(const regras::Item54Lido& lido) : lido(lido) {}

    regras::Item54Lido lido;
    std::int32_t produto75 = 0;
};

// The key of the invoice of a type-54 item in the type-50 index.
[[nodiscard]] ChaveIndice ChaveNotaDoItem(const regras::Colunas54& c, const Registro& r);

struct LinhaPreparada {
    Registro registro;           // the first 126 columns, blank-padded
    std::size_t comprimento = 0; // the whole length, without the line end
    std::variant<std::monostate, registro50::Nota50Lida, regras::Nota51Lida, regras::Nota53Lida,
                 Item54Preparado, regras::Conhecimento70Lido, regras::Carga71Lida, regras::Inventario74Lido,
                 regras::Produto75Lido, regras::Nota76Lida, regras::Servico77Lido>
        lida;
    ParcelaValores parcela;
    ChaveOrdem ordem; // the order key of its record type
    // The line's key in the invoice index: its own for a record 50, its invoice's for records 51, 53 and 54;
    // none for the others.
    std::optional<ChaveNormalizada> chave_nota50;
};

// Prepares lines of one run, a batch at a time: `Prepara` each line, then `Conclui` the batch, whose product
// lookups wait for it so that they go to memory together. The product indexes (types 75 and 77) are the ones
// the pre-read loaded, which the main pass only reads; the invoice index is the main pass's own, which only
// `Antecipa` reads, on the main pass's thread. Each thread that prepares lines has a preparer of its own.
class PreparadorLinhas {
public:
    PreparadorLinhas(Geracao geracao, const IndicesValidacao& indices)
        : geracao_(geracao), indices_(indices) {}

    // The run's type-10 record, before the first line is prepared.
    void DefineCabecalho(const Registro& cabecalho);
    // A line whose columns and length are in place.
    void Prepara(LinhaPreparada& linha);
    // Puts the line's columns and length in place, then prepares it.
    void Prepara(LinhaPreparada& linha, std::string_view inicio, std::size_t comprimento);
    void Conclui();
    // Starts bringing into the cache what the main pass will look up for a batch it takes.
    void Antecipa(const LinhaPreparada* linhas, std::size_t quantidade) const;

private:
    [[nodiscard]] const ChaveNormalizada& ChaveDoItem(const regras::Colunas54& c, const Registro& r);

    Geracao geracao_;
    const IndicesValidacao& indices_;
    Registro cabecalho_;
    // The invoice key of the last type-54 item and the columns it was made of, 3 to the end of its CFOP.
    std::optional<ChaveNormalizada> chave_item_;
    std::array<char, 32> colunas_item_{};
    // Looks `codigo` up in `indice` with the batch's other product lookups; the answer goes to `destino`.
    void BuscaProdutoEm(const IndiceChaves& indice, std::string_view codigo, std::int32_t* destino);

    // The product lookups of the batch being prepared: the index, where each answer goes, and the key.
    struct BuscaProduto {
        const IndiceChaves* indice;
        std::int32_t* destino;
        ChaveNormalizada chave;
    };
    std::vector<BuscaProduto> buscas_produto_;
};

// The field results of the current line, as the reading stage prepared them.
template <class Lida> [[nodiscard]] Lida& Preparada(const ContextoValidacao& ctx) {
    return std::get<Lida>(ctx.preparada->lida);
}

} // namespace quivelar
