// The type-60R rule: a product's month of cash-register sales. Its checks, none of which ends the record's
// checks:
//
//   1  the Data de Emissão of the last 60M record read in the period (G3 and G2: not checked)
//   2  month and year      the month of the period's first day or later, not after the last day's month
//   3  product code        starting with a blank
//   4  quantity, value and base all digits
//   5  the CFOP list       5102 for a base above zero, 5405 without (G3: none; G2 also adds the record to
//                          the CFOP totals of the last 60M record's month)
//   6  tax situation       a rate in digits or one of the codes F, I, N, CANC, DESC, ISS
//   7  columns after the tax situation blank
//
// `Confere60RCom75` then finds its product among the type-75 records of the whole file and marks it used.
// The oldest layout has no 60R record.
#include <array>
#include <string>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/numero.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros60.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kMes{4, 6}, kProduto{10, 14}, kSituacao{69, 4}, kBrancos{73, 54};
constexpr Campo kDataMestre{4, 8};

constexpr std::array<CampoRotulado, 3> kValores = {{
    {{24, 13}, "Quantidade ('"},
    {{37, 16}, "Valor do Produto ou Serviço ('"_cp},
    {{53, 16}, "Base de Cálculo do ICMS ('"_cp},
}};
constexpr std::size_t kValor = 1, kBase = 2;

// The first day of the month MMAAAA, as AAAAMM01.
std::array<char, 8> PrimeiroDia(const Registro& r) {
    const std::string_view mes = kMes.De(r);
    return {mes[2], mes[3], mes[4], mes[5], mes[0], mes[1], '0', '1'};
}

void Mes(const Prefixo60& p, int resultado, const Registro& r, const Registro& cabecalho, Achados& achados) {
    static constexpr std::string_view kRotulo = "Mês e Ano de Emissão ('"_cp;
    const std::string_view mes = kMes.De(r);
    switch (resultado) {
    case 2:
        achados.Rejeita(kMes, p.Texto({kRotulo, mes, " ') maior que o da Data Final ('",
                                       cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));
        break;
    case 3:
        achados.Rejeita(kMes, p.Texto({kRotulo, mes, " ') menor que o da Data Inicial ('",
                                       cabecalho.Campo(108, 8), "') informada no registro tipo 10."}));
        break;
    case 4:
        achados.Rejeita(
            kMes, p.Texto({kRotulo, mes, " ') inválida (veja subitem 16.4.1.4 do AnexoVI-RICMS/TV)."_cp}));
        break;
    default:
        break;
    }
}

void Situacao(const Prefixo60& p, int resultado, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotulo = "Situação Tributária/Alíquota "_cp;
    switch (resultado) {
    case 1:
        achados.Rejeita(kSituacao, p.Texto({kRotulo, "('", kSituacao.De(r),
                                            "') inválido (veja subitem 16.3.1.4 do AnexoVI-RICMS/TV)."_cp}));
        break;
    case 2:
        achados.Rejeita(kSituacao,
                        p.Texto({kRotulo, "('", kSituacao.De(r), "')", msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(kSituacao, p.Texto({kRotulo, "não informado, a informação é obrigatória."_cp}));
        break;
    default:
        break;
    }
}

// The second generation counts the record as one outgoing document of its code, in the month of the last
// 60M record read; a value or base that is not all digits keeps it out.
void SomaCFOP(ContextoValidacao& ctx, const Resumo60RLido& n, const Registro& r) {
    const auto valor = LeInteiro(kValores[kValor].campo.De(r));
    const auto base = LeInteiro(kValores[kBase].campo.De(r));
    if (!valor || !base || n.formatos != 0) return;
    const auto mes = LeInteiro(ctx.registro60m.Campo(4, 6));
    ctx.dados.totais_cfop.SomaDocumento(2, n.cfop, mes ? static_cast<int>(*mes) : 0,
                                        static_cast<double>(*valor) / 100, static_cast<double>(*base) / 100,
                                        0.0);
}

} // namespace

Resumo60RLido::Resumo60RLido(const ContextoCampos& campos, const Registro& r) {
    const std::array<char, 8> dia = PrimeiroDia(r);
    d_mes = Resultado(ValidaData(campos, {dia.data(), dia.size()}));
    i_produto = Resultado(ValidaInicio(kProduto.De(r), kInicioTexto));
    s_situacao = ValidaSituacao60(campos.geracao, kSituacao.De(r));
    // The quantity, value and base follow one another: judged one by one only when they are not all digits.
    formatos = 0;
    if (!SoAlgarismos(r.Campo(kValores.front().campo.coluna,
                              kValores.back().campo.Final() + 1 - kValores.front().campo.coluna)))
        for (std::size_t i = 0; i < kValores.size(); ++i)
            if (ValidaDigitos(kValores[i].campo.De(r)) != 1) formatos |= static_cast<std::uint8_t>(1U << i);
    cfop =
        (formatos & (1U << kBase)) != 0 ? std::int16_t{0} : CFOPDaBaseAlgarismos(kValores[kBase].campo.De(r));
    brancos = SoBrancos(kBrancos.De(r));
}

} // namespace regras

void ValidaRegistro60R(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Resumo60RLido& n = Preparada<Resumo60RLido>(ctx);
    const Registro& cabecalho = ctx.dados.registro10;
    Achados achados(ctx, "");
    const Prefixo60 p{"(SubTipo 'R' - produto '", kProduto.De(r)};
    ctx.existe_60r = true;

    if (ctx.geracao == Geracao::G4) {
        const std::string_view data = ctx.registro60m.Campo(4, 8);
        const int resultado = ValidaData(ctx, data);
        if (resultado != 1) DataDeEmissao(achados, kDataMestre, data, resultado, {}, cabecalho);
    }
    if (n.d_mes != 1) Mes(p, n.d_mes, r, cabecalho, achados);
    if (n.i_produto == 2)
        achados.Rejeita(kProduto,
                        p.Texto({"Código do Produto ou Serviço "_cp, msg::kIniciaCaracterInvalido}));
    for (std::size_t i = 0; i < kValores.size(); ++i)
        if (n.formatos & (1U << i)) {
            const CampoRotulado& v = kValores[i];
            achados.Rejeita(v.campo, p.Texto({v.rotulo, v.campo.De(r), "') ", msg::kFormatoInvalidoValor}));
        }
    if (ctx.geracao != Geracao::G3 && n.cfop != 0) {
        ctx.dados.lista_cfop.Acrescenta(n.cfop == 5102 ? "5102" : "5405");
        if (ctx.geracao == Geracao::G2) SomaCFOP(ctx, n, r);
    }
    Situacao(p, n.s_situacao, r, achados);
    if (!n.brancos)
        achados.Adverte(kBrancos, p.Texto({"As posições de 73 a 126 devem ser preenchidas com brancos."_cp}));
}

void Confere60RCom75(ContextoValidacao& ctx) {
    // The product index holds the first record of each code only: one record to mark. The reading stage
    // looked it up.
    const std::int32_t numero = Preparada<regras::Resumo60RLido>(ctx).produto75;
    if (numero != 0) {
        MarcaArmazem(ctx.indices.armazem75, numero);
        return;
    }
    const std::string_view produto = ctx.linha_atual->Campo(10, 14);
    ctx.GravaCritica(
        Status::REJEICAO, "", 10, 23,
        regras::Junta({"Não foi encontrado Registro Tipo 75 com informações iguais às do campo 4 "_cp
                       "(código do produto ou serviço= '"_cp,
                       produto, "')."}));
}

} // namespace quivelar
