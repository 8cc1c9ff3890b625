// The type-51 rule: the IPI values of an invoice. Its checks run in a fixed order, none ends the record's
// checks:
//
//   1  IPI value, 2 exempt IPI, 3 other IPI (G3 and G2: not checked)   not all digits
//   4  columns 106-125 not blank
//   5  Valor Total: a normal invoice needs one; a cancelled one may be zero
//
// `ConfereRegistro51` then looks its invoice up among the type-50 records read before it.
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros51_53.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kNumero{44, 6}, kNumeroG1{45, 6};
constexpr Campo kTotal{54, 13}, kIPI{67, 13}, kIsento{80, 13}, kOutras{93, 13}, kBrancos{106, 20};

} // namespace

Nota51Lida::Nota51Lida(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), numero(geracao == Geracao::G1 ? kNumeroG1 : kNumero),
      situacao(Maiuscula(r.Coluna(126))), n_ipi(ValidaNumero(kIPI.De(r))),
      n_isento(ValidaNumero(kIsento.De(r))), n_outras(ValidaNumero(kOutras.De(r))),
      n_total(situacao == 'S' ? ValidaDigitos(kTotal.De(r)) : ValidaNumero(kTotal.De(r))),
      brancos(SoBrancos(kBrancos.De(r))) {}

NotaReferida NotaDo51(Geracao geracao, const Registro& r) {
    const bool g1 = geracao == Geracao::G1;
    const std::string_view numero = (g1 ? kNumeroG1 : kNumero).De(r);
    const std::string_view cnpj = r.Campo(3, 14);
    return {
        g1 ? ChaveNota50G1(r.Campo(43, 2), r.Campo(41, 2), r.Campo(51, 3), cnpj, numero)
           : ChaveNota50(r.Campo(41, 3), r.Campo(50, 4), cnpj, numero),
        r.Campo(17, 14),
        r.Campo(31, 8),
        r.Campo(39, 2),
        {},
        r.Coluna(126),
        126,
        numero,
        {{3, 51},
         "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 09."_cp}};
}

} // namespace regras

void ValidaRegistro51(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Nota51Lida& n = Preparada<Nota51Lida>(ctx);
    Achados achados(ctx, n.numero.De(r));

    if (n.n_ipi == 3) RejeitaFormato(achados, r, kIPI, "Valor do IPI ('");
    if (n.n_isento == 3) RejeitaFormato(achados, r, kIsento, "Valor Isento ou Não-Tributário - IPI ('"_cp);
    const bool outras = n.geracao != Geracao::G3 && n.geracao != Geracao::G2;
    if (outras && n.n_outras == 3) RejeitaFormato(achados, r, kOutras, "Valor de Outras - IPI ('");
    if (!n.brancos)
        achados.Adverte(kBrancos, "As posições de 106 a 125 devem ser preenchidas com brancos."_cp);

    if (n.situacao != 'N' && n.situacao != 'S') return;
    if (n.n_total == 3)
        RejeitaFormato(achados, r, kTotal, "Valor Total ('");
    else if (n.n_total == 2 && n.situacao == 'N')
        achados.Adverte(kTotal, Junta({"Valor Total não pode ser zero ('"_cp, kTotal.De(r),
                                       "'), a informação é obrigatória."_cp}));
}

void ConfereRegistro51(ContextoValidacao& ctx) {
    regras::ConfereComNota50(ctx, regras::NotaDo51(ctx.geracao, *ctx.linha_atual));
}

} // namespace quivelar
