// The type-60A rule: a cash register's day total of one tax situation or rate. Its checks, none of which
// ends the record's checks:
//
//   1  tax situation       a rate in digits or one of the codes F, I, N, CANC, DESC, ISS
//   2  Valor Acumulado     a number above zero
//   3  columns after the value blank
//
// Its date and serial number are judged only through `Confere60ACom60M`: the 60M record of its equipment
// and day must come before it. The oldest layout has the machine number instead of the serial number; its
// messages have no prefix and carry the machine number as their document.
#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros60.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kSerie{12, 20}, kSituacao{32, 4}, kValor{36, 12}, kBrancos{48, 79};
constexpr Campo kMaquinaG1{12, 3}, kSituacaoG1{15, 4}, kValorG1{19, 12}, kBrancosG1{31, 96};

struct Colunas60A {
    Campo situacao, valor, brancos;
};

const Colunas60A& Colunas60ADe(Geracao geracao) {
    static constexpr Colunas60A kColunas{kSituacao, kValor, kBrancos};
    static constexpr Colunas60A kColunasG1{kSituacaoG1, kValorG1, kBrancosG1};
    return geracao == Geracao::G1 ? kColunasG1 : kColunas;
}

void Situacao(const Prefixo60& p, bool g1, int resultado, Campo campo, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotulo = "Situação Tributária/Alíquota "_cp;
    switch (resultado) {
    case 1:
        achados.Rejeita(campo, p.Texto({kRotulo, "('", campo.De(r), "') inválido (veja subitem "_cp,
                                        g1 ? "16.2.4" : "16.3.1.4", " do AnexoVI-RICMS/TV)."}));
        break;
    case 2:
        achados.Rejeita(campo, p.Texto({kRotulo, g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(campo, p.Texto({kRotulo, "não informado, a informação é obrigatória."_cp}));
        break;
    default:
        break;
    }
}

} // namespace

Analitico60ALido::Analitico60ALido(const ContextoCampos& campos, const Registro& r) {
    const Colunas60A& c = Colunas60ADe(campos.geracao);
    const std::string_view valor = c.valor.De(r);
    // A rate in digits is followed by the value: the two judged at once when they are all digits.
    if (SoAlgarismos(r.Campo(c.situacao.coluna, c.situacao.largura + c.valor.largura))) {
        s_situacao = 0;
        n_valor = Resultado(PrimeiroNaoZero(valor) < valor.size() ? 1 : 2);
    } else {
        s_situacao = ValidaSituacao60(campos.geracao, c.situacao.De(r));
        n_valor = Resultado(ValidaNumero(valor));
    }
    brancos = SoBrancos(c.brancos.De(r));
}

} // namespace regras

void ValidaRegistro60A(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Analitico60ALido& n = Preparada<Analitico60ALido>(ctx);
    const bool g1 = ctx.geracao == Geracao::G1;
    const Colunas60A& c = Colunas60ADe(ctx.geracao);
    Achados achados(ctx, g1 ? kMaquinaG1.De(r) : "");
    const Prefixo60 p{g1 ? "" : "(SubTipo 'A' - NumFabr '", kSerie.De(r)};
    ctx.existe_60m_ou_a = true;

    Situacao(p, g1, n.s_situacao, c.situacao, r, achados);
    const std::string_view valor = c.valor.De(r);
    if (n.n_valor == 2)
        achados.Rejeita(c.valor, p.Texto({"Valor Acumulado não pode ser zero ('"_cp, valor,
                                          "') , a informação é obrigatória."_cp}));
    else if (n.n_valor == 3)
        achados.Rejeita(c.valor, p.Texto({"Valor Acumulado ('", valor, "') ", msg::kFormatoInvalido}));
    if (!n.brancos)
        achados.Adverte(c.brancos, p.Texto({"As posições de "_cp, g1 ? "31" : "48",
                                            " a 126 devem ser preenchidas com brancos."}));
}

void Confere60ACom60M(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    // The analytic records of a day follow its master record, the last one read, which the 60M index holds
    // since then.
    const int largura = ctx.geracao == Geracao::G1 ? 11 : 28;
    if (ctx.indices.indice60m.Quantidade() != 0 && r.Campo(4, largura) == ctx.registro60m.Campo(4, largura))
        return;
    if (BuscaChave(ctx.indices.indice60m, ChaveEquipamentoDia(ctx.geracao, r)) != 0) return;
    ctx.GravaCritica(Status::REJEICAO, ctx.geracao == Geracao::G1 ? regras::kMaquinaG1.De(r) : "", 4, 14,
                     "Não foi encontrado Registro Tipo 60 Mestre com informações iguais as informadas nos "_cp
                     "campos 02 e 03.");
}

} // namespace quivelar
