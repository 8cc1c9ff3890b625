// The matches of a type-54 item: with its invoice among the type-50 records read before it, whose situation
// then decides whether the item enters the value sums, and with its product among the type-75 records of the
// whole file, which the product check at the end of the file reads as used.
#include <algorithm>

#include "base/cp1252.h"
#include "validation/records/confere_nota50.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros54_56.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

// The first type-50 record of the item's invoice (0: none). The items of one invoice follow one another, so
// the lookup of the item before is reused while the columns that hold the key are the same.
std::int32_t PrimeiraNota(ContextoValidacao& ctx, const regras::Colunas54& c, const Registro& r) {
    auto& busca = ctx.busca_nota_item;
    const IndiceChaves& indice = ctx.indices.indice50;
    const std::string_view colunas = r.Campo(3, c.cfop.Final() - 2);
    const bool mesmas = MesmoTexto(colunas, std::string_view(busca.colunas.data(), busca.largura));
    if (mesmas && (busca.primeira != 0 || busca.chaves == indice.Quantidade())) return busca.primeira;
    busca.primeira = BuscaChave(indice, ctx.preparada->chave_indice.value());
    std::copy(colunas.begin(), colunas.end(), busca.colunas.begin());
    busca.largura = colunas.size();
    busca.chaves = indice.Quantidade();
    return busca.primeira;
}

} // namespace

ChaveIndice ChaveNotaDoItem(const regras::Colunas54& c, const Registro& r) {
    const std::string_view cnpj = r.Campo(3, 14);
    if (c.subserie.largura != 0)
        return ChaveNota50G1(c.subserie.De(r), c.serie.De(r), c.cfop.De(r), cnpj, c.numero.De(r));
    return ChaveNota50(c.serie.De(r), c.cfop.De(r), cnpj, c.numero.De(r));
}

void ConfereRegistro54(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = ctx.registro54;
    const Colunas54& c = Colunas54De(ctx.geracao);
    Achados achados(ctx, c.numero.De(r));
    const auto& indices = ctx.indices;

    const std::int32_t primeira = PrimeiraNota(ctx, c, r);
    if (primeira == 0) {
        achados.Rejeita(
            3, 34,
            "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 "_cp
            "a 07.");
        return;
    }
    // The charges of the invoice (991 to 999) need only its model; the other items its model and rate.
    const std::string_view modelo = r.Campo(17, 2);
    const std::string_view aliquota = r.Campo(123, 4);
    const bool encargo = ItemDeEncargo(Preparada<Item54Preparado>(ctx).lido.numero_item);
    bool aliquota_diverge = false;
    const RegistroArmazem<Nota50>* ultima = nullptr;
    for (const auto& [numero, registro] : Cadeia(indices.armazem50, primeira)) {
        const Nota50& nota = registro.campos;
        ctx.situacao_nota50 = nota.situacao;
        ultima = &registro;
        if (!IguaisSemCaixa(modelo, nota.modelo.Texto())) continue;
        if (encargo || aliquota == nota.aliquota.Texto()) return;
        aliquota_diverge = true;
    }
    const Nota50& nota = ultima->campos;
    if (aliquota_diverge)
        achados.Rejeita(123, 126,
                        TextoDiverge("Alíquota ('"_cp, aliquota, ultima->linha, nota.aliquota.Texto()));
    else
        achados.Rejeita(17, 18, TextoDiverge("Modelo ('", modelo, ultima->linha, nota.modelo.Texto()));
}

void ConfereProduto54(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = ctx.registro54;
    const Colunas54& c = Colunas54De(ctx.geracao);
    // The items of charges, above 990, name no product.
    if (ComparaTexto(c.item.De(r), "990") > 0) return;
    const std::string_view produto = c.produto.De(r);

    // The product index holds the first record of each code only: one record to mark. The reading stage
    // looked it up.
    const std::int32_t numero = Preparada<Item54Preparado>(ctx).produto75;
    if (numero == 0) {
        Achados(ctx, c.numero.De(r))
            .Rejeita(c.produto,
                     Junta({"Não foi encontrado Registro Tipo 75 com informações iguais às do campo 9 "_cp
                            "(código do produto ou serviço= '"_cp,
                            produto, "')."}));
        return;
    }
    MarcaArmazem(ctx.indices.armazem75, numero);
}

} // namespace quivelar
