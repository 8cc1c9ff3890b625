// What the reading stage works out for each line before the main pass reaches it: the line's 126 columns, the
// results of its record rule's field checks (the `...Lida` structs, which read only the line and the type-10
// record), what its record names in the indexes the pre-read loaded (types 54, 60, 74, 75, 85, 86 and 88),
// what it adds to the month sums, and its order key. Nothing here reads or writes the state of the run, so
// the lines may be prepared on another thread, ahead of the rules that use them.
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
#include "validation/records/registro61.h"
#include "validation/records/registros51_53.h"
#include "validation/records/registros54_56.h"
#include "validation/records/registros60.h"
#include "validation/records/registros70_71.h"
#include "validation/records/registros74_75.h"
#include "validation/records/registros76_77.h"
#include "validation/records/registros85_88.h"

namespace quivelar {

// A type-54 item's field results, the record number of its product in the type-75 index (0: none, or an
// item of charges, which names no product) and its record in the type-88 ECF index (0: none).
struct Item54Preparado {
    explicit Item54Preparado(const regras::Item54Lido& lido) : lido(lido) {}

    regras::Item54Lido lido;
    std::int32_t produto75 = 0;
    std::int32_t item88 = 0;
};

// The key of the invoice of a type-54 item in the type-50 index.
[[nodiscard]] ChaveIndice ChaveNotaDoItem(const regras::Colunas54& c, const Registro& r);

struct LinhaPreparada {
    Registro registro;           // the first 126 columns, blank-padded
    std::size_t comprimento = 0; // the whole length, without the line end
    std::variant<std::monostate, registro50::Nota50Lida, regras::Nota51Lida, regras::Nota53Lida,
                 Item54Preparado, regras::Mestre60MLido, regras::Analitico60ALido, regras::Resumo60RLido,
                 regras::Resumo61Lido, regras::Conhecimento70Lido, regras::Carga71Lida,
                 regras::Inventario74Lido, regras::Produto75Lido, regras::Nota76Lida, regras::Servico77Lido,
                 regras::Exportacao85Lida, regras::Remessa86Lida, regras::ItemEcf88Lido>
        lida;
    ParcelaValores parcela;
    ChaveOrdem ordem; // the order key of its record type
    // The line's key in the index of the main pass it is entered in or matched in: the invoice index for a
    // record 50 (its own) and for records 51, 53 and 54 (its invoice's); the 60M index for a record 60M (its
    // equipment's day); none for the others.
    std::optional<ChaveNormalizada> chave_indice;
};

// Prepares lines of one run, a batch at a time: `Prepara` each line, then `Conclui` the batch, whose index
// lookups (products, services, a day's 60A records, exports, ECF items) wait for it so that they go to memory
// together. Those indexes are the ones the pre-read loaded, which the main pass only reads; the invoice and
// 60M indexes are the main pass's own, which only `Antecipa` reads, on the main pass's thread. Each thread
// that prepares lines has a preparer of its own.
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
    // What the line adds to the month sums; the amounts of an invoice or an item that its field checks found
    // all digits are read without checking them again.
    [[nodiscard]] ParcelaValores Parcela(const LinhaPreparada& linha, int tipo) const;

    Geracao geracao_;
    const IndicesValidacao& indices_;
    Registro cabecalho_;
    std::optional<std::int64_t> mes_itens_; // MesDosItens(cabecalho_)
    // The invoice key of the last type-54 item and the columns it was made of, 3 to the end of its CFOP.
    std::optional<ChaveNormalizada> chave_item_;
    std::array<char, 32> colunas_item_{};
    // Whether that invoice has ECF items (type 88), whose lookups only its items need.
    bool nota_com_ecf_ = false;
    // Starts a lookup in an index the pre-read loaded, answered when the batch is concluded.
    void Busca(const IndiceChaves& indice, std::int32_t& resposta, const ChaveIndice& chave);
    // A key of one field, normalized straight from the line's columns.
    void Busca(const IndiceChaves& indice, std::int32_t& resposta, std::string_view campo);
    void Busca(const IndiceChaves& indice, std::int32_t& resposta, const ChaveNormalizada& chave);

    // The lookups of the batch being prepared (a product, a 60M day's 60A records, an export, an ECF item):
    // the index, where the answer goes, and the key.
    struct BuscaPreparada {
        const IndiceChaves* indice;
        std::int32_t* resposta;
        ChaveNormalizada chave;
    };
    std::vector<BuscaPreparada> buscas_;
};

// The field results of the current line, as the reading stage prepared them.
template <class Lida> [[nodiscard]] Lida& Preparada(const ContextoValidacao& ctx) {
    return std::get<Lida>(ctx.preparada->lida);
}

} // namespace quivelar
