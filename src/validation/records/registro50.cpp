// The type-50 rule: one invoice (or one CFOP of an invoice). Its checks run in a fixed order:
//
//   1  series              an invalid series ends the record's checks (the oldest layout: leading blanks)
//   2  CNPJ not numeric    ends the record's checks (the oldest layout: an ordinary finding)
//   3  date                a date outside the period, or no date, keeps the record out of the CFOP totals
//   4  issuer, 5 number, 6 model
//   7, 8 Valor Total and base not all digits: out of the CFOP totals (G2 shows a box and ends the checks)
//   9  by situation: cancelled, normal (parties, states, CFOP list, CFOP judgement and totals, Valor Total),
//      extemporaneous; a zero CNPJ of a normal document from 2004-04 ends the record's checks
//   11 the four amounts, 12 the rate
//
// The oldest layout checks the amounts before the situation.
#include <array>
#include <string>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registro50.h"
#include "validation/records/regras.h"
#include "validation/records/serie_nota.h"

namespace quivelar {

namespace registro50 {

namespace {

constexpr Campo kNumero{46, 6}, kCFOP{52, 4};
constexpr Campo kNumeroG1{48, 6}, kCFOPG1{54, 3};

// A field check's result code (0 to 9), kept in a byte.
std::int8_t Codigo(int resultado) {
    return static_cast<std::int8_t>(resultado);
}

// `ValidaValor` of an amount; `algarismos`: the record's amounts are known to be all digits.
int ValidaValor50(std::string_view campo, bool algarismos) {
    return algarismos ? ValidaValorAlgarismos(campo) : ValidaValor(campo);
}

} // namespace

Nota50Lida::Nota50Lida(const ContextoCampos& campos, const Registro& registro)
    : r(registro), g1(campos.geracao == Geracao::G1), numero(g1 ? kNumeroG1 : kNumero),
      cfop(g1 ? kCFOPG1 : kCFOP), cnpj(r.Campo(3, 14)), ie(r.Campo(17, 14)), data(r.Campo(31, 8)),
      uf(r.Campo(39, 2)), modelo(r.Campo(41, 2)), serie(r.Campo(43, 3)),
      subserie(g1 ? r.Campo(46, 2) : std::string_view{}), valor_total(r.Campo(57, 13)), base(r.Campo(70, 13)),
      icms(r.Campo(83, 13)), aliquota(r.Campo(122, 4)), situacao(Maiuscula(r.Coluna(126))),
      valores_algarismos(SoAlgarismos(r.Campo(57, 69))), c_cnpj(ValidaCNPJ(campos, cnpj, cpf_repetido)),
      i_ie(ValidaIE(campos, ie, uf)), vt(ValidaValor50(valor_total, valores_algarismos)),
      bc(ValidaValor50(base, valores_algarismos)), ic(ValidaValor50(icms, valores_algarismos)),
      f_cfop(ValidaCFOP(campos.geracao, Texto(cfop), data, formato_cfop)), d_data(ValidaData(campos, data)),
      n_numero(ValidaNumero(Texto(numero))), s_serie(ValidaSerie(serie)), u_uf(ValidaUF(campos, uf)),
      digitos_aliquota(Codigo(valores_algarismos ? 1 : ValidaDigitos(aliquota))),
      v_isento(Codigo(ValidaValor50(r.Campo(96, 13), valores_algarismos))),
      v_outras(Codigo(ValidaValor50(r.Campo(109, 13), valores_algarismos))) {
    if (vt != 3 && bc != 3 && ic != 3)
        centavos = std::array{static_cast<std::int64_t>(ValorAlgarismos(valor_total)),
                              static_cast<std::int64_t>(ValorAlgarismos(base)),
                              static_cast<std::int64_t>(ValorAlgarismos(icms))};
}

bool Nota50Lida::CNPJDoInformante(const Registro& cabecalho) const {
    return cnpj == cabecalho.Campo(3, 14);
}

bool Nota50Lida::IEDoInformante(const Registro& cabecalho) const {
    return IguaisSemCaixa(ie, cabecalho.Campo(17, 14));
}

namespace {

constexpr std::string_view kModeloFormatoG1 =
    "') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)(veja subitem 5.2.1 do AnexoVI-RICMS/TV)"_cp;
constexpr std::string_view kVerifique = "'), verifique se a informação está correta."_cp;

bool Entre(char c, std::string_view opcoes) {
    return opcoes.find(Maiuscula(c)) != std::string_view::npos;
}

// The oldest layout's series and sub-series: leading blanks only.
void SerieG1(ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    if (ValidaInicio(ctx, n.serie, kInicioTexto) == 2)
        achados.Rejeita(43, 45, Junta({"Série "_cp, msg::kIniciaComBranco}));
    if (ValidaInicio(ctx, n.subserie, kInicioTexto) == 2)
        achados.Rejeita(46, 47, Junta({"Subsérie ('"_cp, n.subserie, "') ", msg::kIniciaComBranco}));
}

// Step 3: false when the date keeps the record out of the CFOP totals.
bool DataNoPeriodo(const ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    static constexpr std::string_view kData = "Data de Emissão ou Recebimento ('"_cp;
    const Registro& cabecalho = ctx.dados.registro10;
    switch (n.d_data) {
    case 2:
        achados.Rejeita(31, 38,
                        Junta({kData, n.data, " ') maior que a Data Final ('", cabecalho.Campo(116, 8),
                               "') informada no registro tipo 10."}));
        return false;
    case 3:
        if (Entre(n.situacao, "EX")) return true;
        achados.Rejeita(31, 38,
                        Junta({kData, n.data, " ') menor que a Data Inicial ('", cabecalho.Campo(108, 8),
                               "') informada no registro tipo 10."}));
        return false;
    case 4:
        achados.Rejeita(31, 38,
                        Junta({kData, n.data, " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
        return false;
    default:
        return true;
    }
}

void Emitente(const Nota50Lida& n, Achados& achados) {
    const char emitente = n.r.Coluna(56);
    if (Entre(emitente, "PT")) return;
    achados.Rejeita(56, 56,
                    Junta({"Emitente ('", std::string_view(&emitente, 1),
                           "') inválido: informe 'P' ou 'T'(veja subitem 11.1.10 do AnexoVI-RICMS/TV)."_cp}));
}

void Numero(const Nota50Lida& n, Achados& achados) {
    const std::string_view numero = n.Texto(n.numero);
    if (n.n_numero == 2)
        achados.Rejeita(n.numero.coluna, n.numero.Final(),
                        Junta({"Número da Nota Fiscal não pode ser zero ('"_cp, numero,
                               "'), a informação é obrigatória."_cp}));
    else if (n.n_numero == 3)
        achados.Rejeita(n.numero.coluna, n.numero.Final(),
                        Junta({"Número da Nota Fiscal ('"_cp, numero, "') ", msg::kFormatoInvalido}));
}

bool ModeloAceito(Geracao geracao, std::string_view m) {
    if (geracao == Geracao::G1) return m == "01" || m == "03" || m == "06" || m == "22";
    return m == "01" || m == "06" || m == "21" || m == "22" || (geracao == Geracao::G4 && m == "55");
}

void Modelo(const ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    if (ModeloAceito(ctx.geracao, n.modelo)) {
        // The oldest layout's own model rules, for documents of the period after February 1996.
        if (!n.g1 || n.d_data != 1 || n.data <= "19960229") return;
        if (n.modelo == "03")
            achados.Rejeita(
                41, 42,
                "Modelo '03' só é permitido para nota emitida até 29/02/1996 (veja subitem 2.2.1 do "_cp
                "AnexoVI-RICMS/TV)."_cp);
        else if (n.modelo == "01" && ValidaInicio(n.subserie) != 3)
            achados.Adverte(46, 47,
                            Junta({"Subsérie ('"_cp, n.subserie,
                                   "') não deve ser informada para nota fiscal modelo '01' emitida após "_cp
                                   "29/02/1996 ('"_cp,
                                   n.data, "')."}));
        return;
    }
    switch (ValidaNumero(n.modelo)) {
    case 3:
        achados.Rejeita(41, 42,
                        n.g1 ? Junta({"Modelo ('", n.modelo, kModeloFormatoG1})
                             : Junta({"Modelo ('", n.modelo, "') ", msg::kFormatoInvalido}));
        break;
    case 2:
        achados.Rejeita(
            41, 42,
            Junta({"Modelo não pode ser zero ('"_cp, n.modelo, "'), a informação é obrigatória."_cp}));
        break;
    default:
        achados.Rejeita(41, 42,
                        Junta({"Modelo ('", n.modelo,
                               "') inválido para este tipo de registro (veja subitem 7.1.3 do "_cp
                               "AnexoVI-RICMS/TV)."_cp}));
        break;
    }
}

// The amounts that keep a record out of the CFOP totals when they are not all digits.
struct ValorPrincipal {
    std::string_view nome;    // in the finding
    std::string_view nome_g2; // in the cancel box of G2
    std::string_view exigido; // in the cancel box of G2
    Campo campo;
};
constexpr ValorPrincipal kValorTotal{
    "Valor Total", "Valor Total (posição 57 a 69): "_cp, "Valor Total", {57, 13}};
constexpr ValorPrincipal kBaseCalculo{"Base de Cálculo do ICMS"_cp,
                                      "Base de Cálculo do ICMS(posição 70 a 82): "_cp,
                                      "Valor de Base de Cálculo do ICMS"_cp,
                                      {70, 13}};
constexpr ValorPrincipal kValorICMS{
    "Valor do ICMS", "Valor do ICMS(posição 83 a 95): "_cp, "Valor do ICMS", {83, 13}};

void RejeitaFormatoValor(const Nota50Lida& n, const ValorPrincipal& v, Achados& achados) {
    achados.Rejeita(v.campo.coluna, v.campo.Final(),
                    Junta({v.nome, " ('", n.Texto(v.campo), "') ", msg::kFormatoInvalidoValor}));
}

// Steps 7 and 8 (and, in G2, the ICMS value): a format finding for an amount not all digits. G2 then shows
// the cancel box of the field and the record's checks end (true).
bool FormatoValorEncerra(ContextoValidacao& ctx, const Nota50Lida& n, const ValorPrincipal& v,
                         Achados& achados) {
    RejeitaFormatoValor(n, v, achados);
    if (ctx.geracao != Geracao::G2) return false;
    ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "",
                 Junta({"   Registro tipo 50 campo ", v.nome_g2}),
                 Junta({"   - a informação ('"_cp, n.Texto(v.campo), "') é inválida."_cp}),
                 Junta({"   - o campo deve conter um ", v.exigido, " válido."_cp})});
    return true;
}

// Step 11: the four amounts of the document; the oldest layout has no too-high warnings.
void Valores(const Nota50Lida& n, Achados& achados) {
    struct Valor {
        Campo campo;
        std::string_view nome;
    };
    static constexpr std::array<Valor, 4> kValores = {{{{70, 13}, "Valor da Base de Cálculo do ICMS"_cp},
                                                       {{83, 13}, "Valor do ICMS"},
                                                       {{96, 13}, "Valor Isento ou Não-Tributário"_cp},
                                                       {{109, 13}, "Valor do campo Outras"}}};
    const std::array<int, 4> valida_valor{n.bc, n.ic, n.v_isento, n.v_outras};
    for (std::size_t i = 0; i < kValores.size(); ++i) {
        const Valor& v = kValores[i];
        const std::string_view valor = n.Texto(v.campo);
        if (valida_valor[i] == 3) // not all digits
            achados.Rejeita(v.campo.coluna, v.campo.Final(),
                            Junta({v.nome, " ('", valor, "') ", msg::kFormatoInvalidoValor}));
        else if (!n.g1 && valida_valor[i] == 9)
            achados.Adverte(v.campo.coluna, v.campo.Final(),
                            Junta({v.nome, " muito alto ('", valor, kVerifique}));
    }
}

// Step 12: the rate, compared as text.
void Aliquota(const Nota50Lida& n, Achados& achados) {
    static constexpr std::string_view kAliquota = "Alíquota ('"_cp;
    const std::string_view aliquota = n.aliquota;
    if (n.digitos_aliquota == 3)
        achados.Rejeita(122, 125, Junta({kAliquota, aliquota, "') ", msg::kFormatoInvalidoValor}));
    else if (aliquota >= "0001" && aliquota <= "0699")
        achados.Adverte(122, 125,
                        Junta({kAliquota, aliquota,
                               "') menor que 7% e maior que 0% (veja subitem 16.2.1.4.1 do "
                               "AnexoVI-RICMS/TV)."}));
    else if (aliquota > "2700")
        achados.Adverte(
            122, 125,
            Junta({kAliquota, aliquota, "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}));
}

// Step 9, a cancelled document.
void Cancelada(ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    if (n.f_cfop == 10)
        achados.Rejeita(n.cfop.coluna, n.cfop.Final(),
                        Junta({"CFOP ('", n.Texto(n.cfop), "') ", msg::kFormatoInvalidoValor}));
    if (n.vt == 3) RejeitaFormatoValor(n, kValorTotal, achados);
    if (ValidaInicio(ctx, n.ie, kInicioTexto) == 2)
        achados.Rejeita(17, 30, Junta({"Inscrição Estadual "_cp, msg::kIniciaCaracterInvalido}));
    if (ValidaInicio(ctx, n.uf, kInicioTexto) == 2)
        achados.Rejeita(39, 40, Junta({"UF ", msg::kIniciaCaracterInvalido}));
}

// Step 9c, the registration of a party of a state. False when a zero CNPJ ends the record's checks.
bool InscricaoDeEstado(const ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    const Registro& cabecalho = ctx.dados.registro10;
    if (cabecalho.Campo(108, 6) >= "200404" && n.c_cnpj == 3) {
        achados.Rejeita(3, 16, Junta({"CNPJ ('", n.cnpj, "') campo numérico zerado."_cp}));
        if (!n.g1) return false;
    }
    switch (n.i_ie) {
    case 1:
        if (n.IEDoInformante(cabecalho))
            achados.Adverte(
                17, 30,
                Junta({"Inscrição Estadual ('"_cp, n.ie, "') igual ao informado no registro tipo 10."}));
        break;
    case 5:
        achados.Rejeita(17, 30,
                        Junta({"Inscrição Estadual não informada, a informação é obrigatória (CNPJ='"_cp,
                               n.cnpj, "', UF='", n.uf, "')."}));
        break;
    case 4:
        achados.Rejeita(17, 30, Junta({"Inscrição Estadual "_cp, msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(
            17, 30,
            Junta({"Inscrição Estadual ('"_cp, n.ie,
                   ctx.geracao == Geracao::G2 ? "')  inválida para UF='"_cp : "') inválida para UF='"_cp,
                   n.uf, "' (CNPJ='", n.cnpj, "')."}));
        break;
    default:
        break;
    }
    return true;
}

// Step 9, a normal document. False when a zero CNPJ ends the record's checks.
bool Normal(ContextoValidacao& ctx, Nota50Lida& n, bool soma_totais, Achados& achados) {
    const Registro& cabecalho = ctx.dados.registro10;
    if (n.c_cnpj == 1 && n.CNPJDoInformante(cabecalho))
        achados.Adverte(3, 16, Junta({"CNPJ ('", n.cnpj, "') igual ao informado no registro tipo 10."}));
    else if (n.c_cnpj == 4)
        achados.Rejeita(3, 16,
                        Junta({"Dígito do CNPJ informado ('"_cp, n.cnpj,
                               "') não confere (Inscrição Estadual='"_cp, n.ie, "', UF='", n.uf, "')."}));

    if (n.u_uf == 4) {
        achados.Rejeita(39, 40, Junta({"Unidade da Federação ('"_cp, n.uf, "') inválida."_cp}));
    } else if (n.u_uf == 1 || n.u_uf == 2) {
        if (!InscricaoDeEstado(ctx, n, achados)) return false;
    } else if (n.u_uf == 3) {
        if (!IguaisSemCaixa(n.ie, "ISENTO        "))
            achados.Rejeita(
                17, 30,
                Junta({"Inscrição Estadual ('"_cp, n.ie,
                       "') inválida para UF=EX (veja subitem 11.1.6.1 do AnexoVI-RICMS/TV)."_cp}));
        if (n.c_cnpj == 1 || n.c_cnpj == 2)
            achados.Rejeita(
                3, 16,
                Junta({"CNPJ ('", n.cnpj,
                       "') inválida para UF=EX (veja subitem 11.1.5.2 do AnexoVI-RICMS/TV)."_cp}));
    }

    ctx.dados.lista_cfop.Acrescenta(n.Texto(n.cfop));
    if (soma_totais && n.ic != 3) JulgaCFOP(ctx, n, achados);

    if (n.vt == 2)
        achados.Adverte(57, 69, Junta({"Valor Total igual a zero ('", n.valor_total, kVerifique}));
    else if (n.vt == 3)
        achados.Rejeita(57, 69, Junta({"Valor Total ('", n.valor_total, "') ", msg::kFormatoInvalido}));
    else if (n.vt == 9 && !n.g1)
        achados.Adverte(57, 69, Junta({"Valor Total muito alto ('", n.valor_total, kVerifique}));
    return true;
}

// Situations without further checks: the extemporaneous documents, and the electronic invoice's "2" and "4".
bool SituacaoSemChecagem(Geracao geracao, const Nota50Lida& n) {
    switch (geracao) {
    case Geracao::G4:
        return Entre(n.situacao, "EX") || (n.modelo == "55" && Entre(n.situacao, "24"));
    case Geracao::G1:
        return false;
    default:
        return Entre(n.situacao, "EX");
    }
}

// Step 9. False when the record's checks end.
bool PorSituacao(ContextoValidacao& ctx, Nota50Lida& n, bool soma_totais, Achados& achados) {
    if (n.situacao == 'S') {
        Cancelada(ctx, n, achados);
        return true;
    }
    if (n.situacao == 'N') return Normal(ctx, n, soma_totais, achados);
    if (SituacaoSemChecagem(ctx.geracao, n)) return true;
    const char situacao = n.r.Coluna(126);
    achados.Rejeita(126, 126,
                    Junta({"Situação da Nota Fiscal ('"_cp, std::string_view(&situacao, 1),
                           "') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem 11.1.14 "_cp
                           "do AnexoVI-RICMS/TV)."_cp}));
    return true;
}

} // namespace

} // namespace registro50

void ValidaRegistro50(ContextoValidacao& ctx) {
    using namespace registro50;
    Nota50Lida& n = Preparada<Nota50Lida>(ctx);
    if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
    if (n.formato_cfop) ctx.dados.cfop_quatro_digitos = *n.formato_cfop;
    Achados achados(ctx, n.Texto(n.numero));

    if (n.g1) {
        SerieG1(ctx, n, achados);
        if (n.c_cnpj == 5)
            achados.Rejeita(3, 16, Junta({"CNPJ ('", n.cnpj, "') ", msg::kFormatoInvalidoValor}));
    } else {
        if (regras::RejeitaSerieNota(n.s_serie, n.serie, {43, 3}, achados)) return;
        if (n.c_cnpj == 5) {
            achados.Rejeita(3, 16,
                            Junta({"CNPJ ('", n.cnpj, "') campo numérico com caracteres em branco."_cp}));
            return;
        }
    }
    bool soma_totais = DataNoPeriodo(ctx, n, achados);
    if (!n.g1) Emitente(n, achados);
    Numero(n, achados);
    Modelo(ctx, n, achados);
    if (n.vt == 3) {
        soma_totais = false;
        if (FormatoValorEncerra(ctx, n, kValorTotal, achados)) return;
    }
    if (n.bc == 3) {
        soma_totais = false;
        if (FormatoValorEncerra(ctx, n, kBaseCalculo, achados)) return;
    }
    if (ctx.geracao == Geracao::G2 && n.ic == 3 && FormatoValorEncerra(ctx, n, kValorICMS, achados)) return;

    if (n.g1) Valores(n, achados);
    if (!PorSituacao(ctx, n, soma_totais, achados)) return;
    if (!n.g1) Valores(n, achados);
    Aliquota(n, achados);
}

} // namespace quivelar
