// The checks that the item records 54 and 56 share: the item number and the product code.
#include "base/cp1252.h"
#include "validation/framework/mensagens.h"
#include "validation/records/registros54_56.h"

namespace quivelar::regras {

// The n_item code picks the finding. Code 1 runs the content checks below, code 2 gives the
// zero-item finding, and any other value gives the generic format finding.
void ConfereNumeroItem(const Registro& r, Campo item, Campo produto, int n_item, bool produto_branco,
                       bool conteudo_invalido, Achados& achados) {
    static constexpr std::string_view kRotulo = "Número do Item ('"_cp;
    const std::string_view numero = item.De(r);
    switch (n_item) {
    case 1:
        // Item numbers are compared as text, so items up to "990" must name a product, while
        // charges above it need not.
        if (ComparaTexto(numero, "990") <= 0 && produto_branco)
            achados.Rejeita(
                produto, "Código do Produto ou Serviço não foi informado, o preenchimento é obrigatório."_cp);
        // With the content flagged invalid, only items 994 to 996 get the invalid-content finding.
        if (conteudo_invalido && ComparaTexto(numero, "994") >= 0 && ComparaTexto(numero, "996") <= 0)
            achados.Rejeita(item, Junta({kRotulo, numero, "') com conteúdo inválido."_cp}));
        break;
    case 2:
        achados.Rejeita(item, Junta({kRotulo, numero,
                                     "') não pode ser zero (veja subitem 14.1.5 do AnexoVI-RICMS/TV)."_cp}));
        break;
    default:
        RejeitaFormato(achados, r, item, kRotulo);
        break;
    }
}

void ConfereInicioProduto(Geracao geracao, const Registro& r, Campo produto, int i_produto,
                          Achados& achados) {
    // Only code 2 yields a finding. Its wording depends on the generation: G1 uses the
    // starts-with-blank message, and the later generations use the invalid-character message.
    if (i_produto != 2) return;
    achados.Rejeita(produto,
                    Junta({"Código do Produto ou Serviço ('"_cp, produto.De(r), "') ",
                           geracao == Geracao::G1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
}

} // namespace quivelar::regras
