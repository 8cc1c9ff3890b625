// The type-54 rule: one item of an invoice. Its checks run in a fixed order:
//
//   1  series              an invalid series ends the record's checks
//   2  the amounts         not all digits
//   3  tax situation       blank only for the items of charges (991 to 999); G3 and G2 allow no blank
//   4  item number         an item of a product needs its code; items 994 to 996 do not exist (G2 has them)
//   5  product code        starting with a blank
//
// The oldest layout has no series and no tax situation, and its own item rule. The order check matches the
// item with its invoice (`ConfereRegistro54`) before this rule runs; the driver then looks its product up
// (`ConfereProduto54`).
#include <array>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/numero.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros54_56.h"
#include "validation/records/regras.h"
#include "validation/records/serie_nota.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Colunas54 kColunas{{19, 3}, {}, {22, 6}, {28, 4}, {35, 3}, {38, 14}, {52, 11}};
constexpr Colunas54 kColunasG1{{19, 3}, {22, 2}, {24, 6}, {30, 3}, {33, 3}, {36, 14}, {50, 13}};
constexpr Campo kSituacaoTributaria{32, 3};

// The amounts after the quantity, to the end of the record.
constexpr std::array<CampoRotulado, 6> kValores = {{
    {{63, 12}, "Valor do Produto ('"},
    {{75, 12}, "Valor do Desconto / Despesa Acessória ('"_cp},
    {{87, 12}, "Valor Base de Cálculo do ICMS ('"_cp},
    {{99, 12}, "Base de Cálculo do ICMS para Substituição Tributária ('"_cp},
    {{111, 12}, "Valor do IPI ('"},
    {{123, 4}, "Alíquota do ICMS ('"_cp},
}};

// Bit 0 the quantity, then one bit for each of `kValores`.
unsigned Formatos(const Registro& r, Campo quantidade) {
    // A valid item is digits from its quantity to the end of the record: one test.
    if (SoAlgarismos(r.Campo(quantidade.coluna, kColunasRegistro + 1 - quantidade.coluna))) return 0;
    unsigned formatos = SoAlgarismos(quantidade.De(r)) ? 0 : 1;
    for (std::size_t i = 0; i < kValores.size(); ++i)
        if (!SoAlgarismos(kValores[i].campo.De(r))) formatos |= 2U << i;
    return formatos;
}

} // namespace

const Colunas54& Colunas54De(Geracao geracao) {
    return geracao == Geracao::G1 ? kColunasG1 : kColunas;
}

Item54Lido::Item54Lido(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), c(Colunas54De(geracao)),
      s_serie(geracao == Geracao::G1 ? 0 : ValidaSerie(c.serie.De(r))), formatos(Formatos(r, c.quantidade)),
      i_produto(geracao == Geracao::G1 ? ValidaInicio(c.produto.De(r))
                                       : ValidaInicio(c.produto.De(r), kInicioTexto)),
      produto_branco(SoBrancos(c.produto.De(r))) {
    // The item number judged (as `ValidaNumero`) and read in one pass over its digits.
    const std::string_view item = c.item.De(r);
    if (const auto valor = ValorSeAlgarismos(item)) {
        n_item = *valor == 0 ? 2 : 1;
        numero_item = static_cast<std::int64_t>(*valor);
    } else {
        n_item = 3;
        numero_item = LeInteiro(item);
    }
}

namespace {

// Step 2.
void Formatos(const Item54Lido& n, const Registro& r, Achados& achados) {
    if (n.formatos == 0) return;
    if (n.formatos & 1U) RejeitaFormato(achados, r, n.c.quantidade, "Quantidade ('");
    for (std::size_t i = 0; i < kValores.size(); ++i)
        if (n.formatos & (2U << i)) RejeitaFormato(achados, r, kValores[i].campo, kValores[i].rotulo);
}

// Step 3, with an empty document reference.
void SituacaoTributaria(const Item54Lido& n, const Registro& r, Achados achados) {
    static constexpr std::string_view kRotulo = "Código Situação Tributária ('"_cp;
    const std::string_view cst = kSituacaoTributaria.De(r);
    if (SoAlgarismos(cst)) {
        const bool invalida =
            cst[2] >= '2' || (n.geracao == Geracao::G4 ? cst > "290" : cst.substr(0, 2) > "29");
        if (invalida)
            achados.Adverte(
                kSituacaoTributaria,
                Junta({kRotulo, cst, "') inválida (veja subitem 14.1.4 do AnexoVI-RICMS/TV)."_cp}));
        return;
    }
    if (n.geracao != Geracao::G4 || !SoBrancos(cst)) {
        achados.Rejeita(
            kSituacaoTributaria,
            Junta({kRotulo, cst, "') em formato inválido (veja subitem 14.1.4 do AnexoVI-RICMS/TV)."_cp}));
        return;
    }
    const std::string_view item = n.c.item.De(r);
    if (n.n_item == 3 || ComparaTexto(item, "990") <= 0)
        achados.Rejeita(kSituacaoTributaria,
                        Junta({kRotulo, cst,
                               "') inválida para a operação (veja subitem 14.1.4, da Tabela I, do "_cp
                               "AnexoVI-RICMS/TV)."}));
}

// The oldest layout's item rule: digits; a product for the items 001 to 990; of the others only 991, 992 and
// 999.
void NumeroItemG1(const Item54Lido& n, const Registro& r, Achados& achados) {
    const Campo campo = n.c.item;
    const std::string_view item = campo.De(r);
    if (!SoAlgarismos(item)) {
        RejeitaFormato(achados, r, campo, "Número do Item ('"_cp);
        return;
    }
    const auto numero = ValorAlgarismos(item);
    if (numero >= 1 && numero <= 990) {
        if (n.produto_branco)
            achados.Rejeita(
                n.c.produto,
                "Código do Produto ou Serviço não foi informado, o preenchimento é obrigatório."_cp);
    } else if (numero != 991 && numero != 992 && numero != 999) {
        achados.Rejeita(campo, Junta({"Número do Item ('"_cp, item,
                                      "') inválido (veja subitem 14.1.5 do AnexoVI-RICMS/TV)."_cp}));
    }
}

} // namespace

} // namespace regras

void ValidaRegistro54(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Item54Lido& n = Preparada<Item54Preparado>(ctx).lido;
    Achados achados(ctx, n.c.numero.De(r));
    const bool g1 = n.geracao == Geracao::G1;

    if (!g1 && RejeitaSerieNota(n.s_serie, n.c.serie.De(r), n.c.serie, achados)) return;
    Formatos(n, r, achados);
    if (g1) {
        NumeroItemG1(n, r, achados);
    } else {
        SituacaoTributaria(n, r, achados.Com(""));
        ConfereNumeroItem(r, n.c.item, n.c.produto, n.n_item, n.produto_branco, n.geracao != Geracao::G2,
                          achados);
    }
    ConfereInicioProduto(n.geracao, r, n.c.produto, n.i_produto, achados);
}

} // namespace quivelar
