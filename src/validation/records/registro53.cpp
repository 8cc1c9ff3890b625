// The type-53 rule: the tax-substitution values of an invoice. Its checks run in a fixed order:
//
//   1  ICMS ST base, 2 ICMS retained     not all digits, or zero
//   3  incidental expenses               not all digits
//   4  anticipation code                 not blank and not 1 to 4 (G2 and G1: not checked)
//   5  the columns after it not blank    (G2: from column 97)
//   6  CFOP not all digits               ends the record's checks (G2 and G1: not checked)
//   7  the amounts of a CFOP of groups X35x and X206 go to `TotaisST53`, in the month of the record (G1:
//   none)
//
// The oldest layout checks steps 1, 2, 3 and 5 only. `ConfereRegistro53` then looks its invoice up among the
// type-50 records read before it.
#include <array>

#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/numero.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros51_53.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kNumero{46, 6}, kCFOP{52, 4};
constexpr Campo kNumeroG1{48, 6}, kCFOPG1{54, 3};
constexpr Campo kBaseST{57, 13}, kICMSRetido{70, 13}, kDespesas{83, 13}, kAntecipacao{97, 1};
constexpr Campo kBrancos{98, 29}, kBrancosG2{97, 30};

// The CFOP families of the GIA summary that a four-digit code adds to: in each state group X (1, 2 and 3 the
// entries, 5 and 6 the exits) the codes X35x of transport and X206; EST and SST take the entries of groups 1
// and 2 and the exits of groups 5 and 6.
unsigned FamiliasST(std::int64_t codigo) {
    const auto do_grupo = [codigo](int grupo) {
        return codigo / 10 == grupo * 100 + 35 || codigo == grupo * 1000 + 206;
    };
    const auto bit = [](FamiliaST f) { return 1U << static_cast<unsigned>(f); };
    unsigned familias = 0;
    constexpr std::array<std::pair<int, FamiliaST>, 5> kGrupos = {
        {{1, FamiliaST::E1}, {2, FamiliaST::E2}, {3, FamiliaST::E3}, {5, FamiliaST::S1}, {6, FamiliaST::S2}}};
    for (const auto& [grupo, familia] : kGrupos)
        if (do_grupo(grupo)) familias |= bit(familia);
    if (familias & (bit(FamiliaST::E1) | bit(FamiliaST::E2))) familias |= bit(FamiliaST::EST);
    if (familias & (bit(FamiliaST::S1) | bit(FamiliaST::S2))) familias |= bit(FamiliaST::SST);
    return familias;
}

} // namespace

NotaReferida NotaDo53(Geracao geracao, const Registro& r) {
    const bool g1 = geracao == Geracao::G1;
    const std::string_view numero = (g1 ? kNumeroG1 : kNumero).De(r);
    const std::string_view cnpj = r.Campo(3, 14);
    return {
        g1 ? ChaveNota50G1(r.Campo(46, 2), r.Campo(43, 2), kCFOPG1.De(r), cnpj, numero)
           : ChaveNota50(r.Campo(43, 3), kCFOP.De(r), cnpj, numero),
        r.Campo(17, 14),
        r.Campo(31, 8),
        r.Campo(39, 2),
        r.Campo(41, 2),
        r.Coluna(96),
        96,
        numero,
        {{3, 54},
         "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 10."_cp}};
}

Nota53Lida::Nota53Lida(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), numero(geracao == Geracao::G1 ? kNumeroG1 : kNumero),
      cfop(geracao == Geracao::G1 ? kCFOPG1 : kCFOP), n_base_st(ValidaNumero(kBaseST.De(r))),
      n_icms_retido(ValidaNumero(kICMSRetido.De(r))), despesas_digitos(ValidaDigitos(kDespesas.De(r)) == 1),
      c_antecipacao(ValidaCodigo(kAntecipacao.De(r), kAntecipacao53)),
      brancos(SoBrancos((geracao == Geracao::G2 ? kBrancosG2 : kBrancos).De(r))), f_cfop(0) {
    if (geracao == Geracao::G1) return;
    if (geracao == Geracao::G2) {
        if (ValidaDigitos(cfop.De(r)) == 3) return;
    } else {
        f_cfop = ValidaCFOP(geracao, cfop.De(r), r.Campo(31, 8), formato_cfop);
        if (f_cfop == 10) return;
    }
    const auto codigo = LeInteiro(cfop.De(r));
    const auto base_st = LeInteiro(kBaseST.De(r));
    const auto icms_retido = LeInteiro(kICMSRetido.De(r));
    const auto mes = LeInteiro(r.Campo(31, 6));
    if (!codigo || !base_st || !icms_retido || !mes) return;
    familias_st = FamiliasST(*codigo);
    mes_st = static_cast<int>(*mes);
    valores_st = {static_cast<double>(*icms_retido) / 100, static_cast<double>(*base_st) / 100};
}

namespace {

void SomaTotaisST(const Nota53Lida& n, TotaisST53& totais) {
    for (std::size_t f = 0; f < kFamiliasST; ++f)
        if (n.familias_st & (1U << f)) totais.Soma(static_cast<FamiliaST>(f), n.mes_st, n.valores_st);
}

} // namespace

} // namespace regras

void ValidaRegistro53(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Nota53Lida& n = Preparada<Nota53Lida>(ctx);
    Achados achados(ctx, n.numero.De(r));
    const Geracao g = n.geracao;

    NumeroObrigatorio(achados, kBaseST, kBaseST.De(r), n.n_base_st,
                      "Valor Base de Cálculo do ICMS Substituição Tributária"_cp, msg::kFormatoInvalidoValor,
                      Status::ADVERTENCIA);
    NumeroObrigatorio(achados, kICMSRetido, kICMSRetido.De(r), n.n_icms_retido, "Valor de ICMS Retido",
                      msg::kFormatoInvalidoValor, Status::ADVERTENCIA);
    if (!n.despesas_digitos) RejeitaFormato(achados, r, kDespesas, "Valor de Despesas Acessórias ('"_cp);
    const bool antecipacao = g == Geracao::G4 || g == Geracao::G3;
    if (antecipacao && n.c_antecipacao == 4)
        RejeitaFormato(achados, r, kAntecipacao, "Conteúdo da Antecipação Tributária ('"_cp);
    if (!n.brancos)
        achados.Adverte(g == Geracao::G2 ? kBrancosG2 : kBrancos,
                        "As posições de 97 a 126 devem ser preenchidas com brancos."_cp);
    if (n.formato_cfop) ctx.dados.cfop_quatro_digitos = *n.formato_cfop;
    if (n.f_cfop == 10) {
        RejeitaFormato(achados, r, n.cfop, "CFOP ('");
        return;
    }
    SomaTotaisST(n, ctx.dados.totais_st53);
}

void ConfereRegistro53(ContextoValidacao& ctx) {
    regras::ConfereComNota50(ctx, regras::NotaDo53(ctx.geracao, *ctx.linha_atual));
}

} // namespace quivelar
