// The type-56 rule: the vehicle data of an invoice item. Its checks, none of which ends the record's checks:
//
//   1  IPI rate        not all digits
//   2  item number     an item of a product needs its code
//   3  product code    starting with a blank
#include "base/cp1252.h"
#include "validation/fields/primitivas.h"
#include "validation/records/registros54_56.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kNumero{22, 6}, kItem{35, 3}, kProduto{38, 14}, kAliquotaIPI{67, 4};

// The results of the field checks of a record 56: values only.
struct Item56Lido {
    explicit Item56Lido(const Registro& r)
        : aliquota_digitos(ValidaDigitos(kAliquotaIPI.De(r)) == 1), n_item(ValidaNumero(kItem.De(r))),
          i_produto(ValidaInicio(kProduto.De(r), kInicioTexto)), produto_branco(SoBrancos(kProduto.De(r))) {}

    bool aliquota_digitos;
    int n_item, i_produto;
    bool produto_branco;
};

} // namespace

} // namespace regras

void ValidaRegistro56(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Item56Lido n(r);
    Achados achados(ctx, kNumero.De(r));

    if (!n.aliquota_digitos) RejeitaFormato(achados, r, kAliquotaIPI, "Alíquota do IPI ('"_cp);
    ConfereNumeroItem(r, kItem, kProduto, n.n_item, n.produto_branco, false, achados);
    ConfereInicioProduto(ctx.geracao, r, kProduto, n.i_produto, achados);
}

} // namespace quivelar
