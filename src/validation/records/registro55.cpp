// The type-55 rule: a GNRE guide of substitution tax paid by the informant. Its findings carry no document
// reference; none ends the record's checks:
//
//   1  CNPJ and 2 UF of the substitute     the informant's own
//   3  favoured state                      another state, whose registration of the informant is checked
//   4  date of the guide, 8 due date       calendar dates (a date outside the period passes)
//   5  bank, 6 agency, 7 value paid        numbers above zero
//   9  reference month                     a month, not after the due date's
//   10 agreement or protocol               given
//
// The oldest layout refuses the home state as the favoured one, has a bank authentication number (columns
// 97-118) and blanks (119-126) instead of the agreement, and words the leading blank of the registration its
// own way.
#include <array>

#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/pecas_regras.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kCNPJ{3, 14}, kIE{17, 14}, kData{31, 8}, kUF{39, 2}, kUFFavorecida{41, 2}, kBanco{43, 3},
    kAgencia{46, 4}, kValor{70, 13}, kVencimento{83, 8}, kReferencia{91, 6}, kConvenio{97, 30};
constexpr Campo kAutenticacaoG1{97, 22}, kBrancosG1{119, 8};

// The first day of the reference month MMAAAA, as AAAAMM01.
std::array<char, 8> DiaReferencia(const Registro& r) {
    const std::string_view referencia = kReferencia.De(r);
    return {referencia[2], referencia[3], referencia[4], referencia[5],
            referencia[0], referencia[1], '0',           '1'};
}

// The results of the field checks of a guide: values only.
struct Guia55Lida {
    Guia55Lida(const ContextoCampos& campos, const Registro& r)
        : g1(campos.geracao == Geracao::G1), dia_referencia(DiaReferencia(r)),
          u_favorecida(ValidaUF(campos, kUFFavorecida.De(r))),
          i_ie(u_favorecida == 2 && !IguaisSemCaixa(kIE.De(r), "INEXISTENTE   ")
                   ? ValidaIE(campos, kIE.De(r), kUFFavorecida.De(r))
                   : 1),
          d_data(ValidaData(campos, kData.De(r))), n_banco(ValidaNumero(kBanco.De(r))),
          n_agencia(ValidaNumero(kAgencia.De(r))), n_valor(ValidaNumero(kValor.De(r))),
          d_vencimento(ValidaData(campos, kVencimento.De(r))),
          d_referencia(ValidaData(campos, {dia_referencia.data(), dia_referencia.size()})),
          i_convenio(g1 ? 1 : ValidaInicio(kConvenio.De(r), kInicioTexto)),
          n_autenticacao(g1 ? ValidaNumero(kAutenticacaoG1.De(r)) : 1),
          brancos(!g1 || SoBrancos(kBrancosG1.De(r))) {}

    bool g1;
    std::array<char, 8> dia_referencia;
    int u_favorecida, i_ie, d_data, n_banco, n_agencia, n_valor, d_vencimento, d_referencia, i_convenio,
        n_autenticacao;
    bool brancos;
};

// Step 3 for another state: the informant's registration there.
void InscricaoNoFavorecido(const Guia55Lida& n, const Registro& r, Achados& achados) {
    static constexpr std::string_view kSubitem = " (veja subitem 15.1.3 do AnexoVI-RICMS/TV)."_cp;
    switch (n.i_ie) {
    case 5:
        achados.Rejeita(kIE,
                        Junta({"Inscrição Estadual não informada, a informação é obrigatória"_cp, kSubitem}));
        break;
    case 4:
        achados.Rejeita(kIE, Junta({"Inscrição Estadual "_cp,
                                    n.g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(kIE, Junta({"Inscrição Estadual ('"_cp, kIE.De(r), "') inválida para UF='"_cp,
                                    kUFFavorecida.De(r), "'", kSubitem}));
        break;
    case 2:
        achados.Rejeita(kIE, Junta({"Inscrição Estadual não pode ser igual a 'ISENTO'"_cp, kSubitem}));
        break;
    default:
        break;
    }
}

void UFFavorecida(const Guia55Lida& n, const Registro& r, Achados& achados) {
    const std::string_view uf = kUFFavorecida.De(r);
    switch (n.u_favorecida) {
    case 1:
        if (n.g1)
            achados.Rejeita(kUFFavorecida,
                            Junta({"UF Favorecida ('", uf,
                                   "') não pode ser igual ao informado no registro tipo 10."_cp}));
        break;
    case 2:
        InscricaoNoFavorecido(n, r, achados);
        break;
    default:
        achados.Rejeita(kUFFavorecida, Junta({"UF Favorecida ('", uf, "') inválida."_cp}));
        break;
    }
}

void DataValida(const Registro& r, int resultado, Campo campo, std::string_view nome, Achados& achados) {
    if (resultado == 4)
        achados.Rejeita(
            campo, Junta({nome, campo.De(r), " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
}

void Referencia(const Guia55Lida& n, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotulo = "Mês e Ano de Referência ('"_cp;
    const std::string_view referencia = kReferencia.De(r);
    if (n.d_referencia == 4)
        achados.Rejeita(kReferencia,
                        Junta({kRotulo, referencia, " ') inválido (veja item 15 do AnexoVI-RICMS/TV)."_cp}));
    else if (kVencimento.De(r).substr(0, 6) < std::string_view(n.dia_referencia.data(), 6))
        achados.Rejeita(kReferencia, Junta({kRotulo, referencia,
                                            " ') maior que a data do vencimento do ICMS substituído."_cp}));
}

void Convenio(const Guia55Lida& n, Achados& achados) {
    static constexpr std::string_view kRotulo = "Número do Convênio ou Protocolo "_cp;
    if (n.i_convenio == 2)
        achados.Rejeita(kConvenio, Junta({kRotulo, msg::kIniciaCaracterInvalido}));
    else if (n.i_convenio == 3)
        achados.Rejeita(kConvenio,
                        Junta({kRotulo, "não informado, a informação é obrigatória (veja item 15 do "_cp
                                        "AnexoVI-RICMS/TV)."}));
}

} // namespace

} // namespace regras

void ValidaRegistro55(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Guia55Lida n(CamposDe(ctx), r);
    Achados achados(ctx, "");
    const Registro& cabecalho = ctx.dados.registro10;

    if (kCNPJ.De(r) != kCNPJ.De(cabecalho))
        achados.Rejeita(
            kCNPJ, Junta({"CNPJ ('", kCNPJ.De(r), "') deve ser igual ao informado no registro tipo 10 ('",
                          kCNPJ.De(cabecalho), "')."}));
    const std::string_view uf_informante = cabecalho.Campo(96, 2);
    if (!IguaisSemCaixa(kUF.De(r), uf_informante))
        achados.Rejeita(
            kUF, Junta({"UF do Contribuinte Substituto ('", kUF.De(r),
                        "') deve ser igual ao informado no registro tipo 10 ('", uf_informante, "')."}));
    UFFavorecida(n, r, achados);
    DataValida(r, n.d_data, kData, "Data da GNRE ('", achados);
    NumeroObrigatorio(achados, kBanco, kBanco.De(r), n.n_banco, "Código do Banco do recolhimento da GNRE"_cp,
                      msg::kFormatoInvalido, Status::REJEICAO);
    NumeroObrigatorio(achados, kAgencia, kAgencia.De(r), n.n_agencia,
                      "Código da Agência do recolhimento da GNRE"_cp, msg::kFormatoInvalido,
                      Status::REJEICAO);
    NumeroObrigatorio(achados, kValor, kValor.De(r), n.n_valor, "Valor recolhido na GNRE",
                      msg::kFormatoInvalido, Status::REJEICAO);
    DataValida(r, n.d_vencimento, kVencimento, "Data do vencimento ('", achados);
    Referencia(n, r, achados);
    if (n.g1) {
        NumeroObrigatorio(achados, kAutenticacaoG1, kAutenticacaoG1.De(r), n.n_autenticacao,
                          "Número da Autenticação Bancária na GNRE"_cp, msg::kFormatoInvalido,
                          Status::REJEICAO);
        if (!n.brancos)
            achados.Adverte(kBrancosG1, "As posições de 119 a 126 devem ser preenchidas com brancos."_cp);
    } else {
        Convenio(n, achados);
    }
}

} // namespace quivelar
