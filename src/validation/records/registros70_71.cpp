// The rules of records 70 (a bill of lading or transport invoice) and 71 (an invoice of the cargo of a bill
// of lading). Record 70 runs its checks in this order, none of which ends the record's checks (except the
// cancel box of G2):
//
//   1  date                 before the period only for normal and cancelled documents
//   2  model, 3 series, 4 number
//   5-7 Valor Total, base and ICMS not all digits (G2: a box for the first, then the record's checks end)
//   8  by situation: normal (counterparty, CFOP, zero CNPJ, CFOP list and totals, Valor Total, CIF/FOB),
//      cancelled (formats, leading blanks, CIF/FOB), extemporaneous (nothing)
//   9  the four amounts after the Valor Total
//
// Record 71: the invoice's counterparty, date, model, series, number, value and blanks, then the zero CNPJs
// of both parties and the two foreign states (not in G2 and G1). `Confere71Com70` matches its bill of lading
// with the type-70 records read before it.
#include "validation/records/registros70_71.h"
#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/numero.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

// These columns are shared with record 71's bill of lading. CNPJ, IE and UF here are record 70's
// counterparty and record 71's tomador.
constexpr Campo kCNPJ{3, 14}, kIE{17, 14}, kData{31, 8}, kUF{39, 2}, kModelo{41, 2}, kSerie{43, 1},
    kSubserie{44, 2}, kNumero{46, 6};
// The CFOP is four columns from 52 in the newer layouts and three in G1. G1's Valor Total
// therefore starts at 55 and still ends with the newer one at column 68.
constexpr Campo kCFOP70{52, 4}, kCFOP70G1{52, 3}, kCIFFOB{125, 1};

// The amounts of record 70 in the order of the bits of `formatos`.
constexpr Campo kValorTotal{56, 13}, kValorTotalG1{55, 14}, kBase{69, 14}, kICMS{83, 14}, kIsenta{97, 14},
    kOutras{111, 14};
// Bits 1, 2 and 4 mark the first three amounts. The exempt and other amounts use the literals 8
// and 16 in Valores70.
constexpr unsigned kBitTotal = 1, kBitBase = 2, kBitICMS = 4;

// Record 71: the invoice (fields 10 to 17).
constexpr Campo kUF71{52, 2}, kCNPJ71{54, 14}, kIE71{68, 14}, kData71{82, 8}, kModelo71{90, 2};
struct Colunas71 {
    Campo serie, subserie, numero, valor, brancos;
};
// G1 inserts a two-column sub-series at 94. This shifts the number and value one column right and
// leaves eleven blank columns instead of twelve.
constexpr Colunas71 kColunas71{{92, 3}, {}, {95, 6}, {101, 14}, {115, 12}};
constexpr Colunas71 kColunas71G1{{92, 2}, {94, 2}, {96, 6}, {102, 14}, {116, 11}};
const Colunas71& Colunas71De(Geracao geracao) {
    return geracao == Geracao::G1 ? kColunas71G1 : kColunas71;
}

// ISENTO is padded with blanks to the fourteen columns of a registration, so the whole field is
// compared at once.
constexpr std::string_view kIsento = "ISENTO        ";

std::int8_t Codigo(int resultado) {
    return static_cast<std::int8_t>(resultado);
}

// The character is uppercased first, so Entre('e', "EX") is true.
bool Entre(char c, std::string_view opcoes) {
    return opcoes.find(Maiuscula(c)) != std::string_view::npos;
}

// Bit i is set for the i-th entry of `campos` that is not all digits. A Base and an Outras in
// error give 2 | 16 = 18.
std::uint8_t Formatos70(Geracao geracao, const Registro& r) {
    const Campo total = geracao == Geracao::G1 ? kValorTotalG1 : kValorTotal;
    // A valid record is digits from its Valor Total to its other amounts: one test.
    if (SoAlgarismos(r.Campo(total.coluna, kOutras.Final() + 1 - total.coluna))) return 0;
    unsigned formatos = 0;
    const Campo campos[] = {total, kBase, kICMS, kIsenta, kOutras};
    for (unsigned i = 0; i < 5; ++i)
        if (!SoAlgarismos(campos[i].De(r))) formatos |= 1U << i;
    return static_cast<std::uint8_t>(formatos);
}

} // namespace

// Date, number, Valor Total and formats are judged for every situation. CNPJ and CFOP are judged
// only for normal ('N') and cancelled ('S') documents, and state and registration only for normal
// ones; the other members keep their initial values.
Conhecimento70Lido::Conhecimento70Lido(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), situacao(Maiuscula(r.Coluna(126))),
      d_data(Codigo(ValidaData(campos, kData.De(r)))), n_numero(Codigo(ValidaNumero(kNumero.De(r)))),
      v_total(Codigo(ValidaValor((geracao == Geracao::G1 ? kValorTotalG1 : kValorTotal).De(r)))),
      formatos(Formatos70(geracao, r)) {
    if (situacao != 'N' && situacao != 'S') return;
    const std::string_view uf = kUF.De(r);
    c_cnpj = Codigo(ValidaCNPJ(campos, kCNPJ.De(r), cpf_repetido));
    f_cfop = Codigo(
        ValidaCFOP(geracao, (geracao == Geracao::G1 ? kCFOP70G1 : kCFOP70).De(r), kData.De(r), formato_cfop));
    if (situacao != 'N') return;
    u_uf = Codigo(ValidaUF(campos, uf));
    // The registration is judged only when the state got result 1 or 2; otherwise i_ie keeps its
    // initial value.
    if (u_uf == 1 || u_uf == 2) i_ie = Codigo(ValidaIE(campos, kIE.De(r), uf));
}

// Record 71 judges its fields whatever its situation. Its date uses ValidaDataRetroativa, whose
// result 5 is reported as older than 13 months. The tomador's CNPJ at 3-16 is judged only in G4
// and G3, and is 0 otherwise.
Carga71Lida::Carga71Lida(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), d_data(Codigo(ValidaDataRetroativa(campos, kData71.De(r)))),
      c_cnpj(Codigo(ValidaCNPJ(campos, kCNPJ71.De(r), cpf_repetido))),
      u_uf(Codigo(ValidaUF(campos, kUF71.De(r)))),
      i_ie(u_uf == 1 || u_uf == 2 ? Codigo(ValidaIE(campos, kIE71.De(r), kUF71.De(r))) : 0),
      c_tomador(geracao == Geracao::G4 || geracao == Geracao::G3
                    ? Codigo(ValidaCNPJ(campos, kCNPJ.De(r), cpf_repetido))
                    : 0),
      n_numero(Codigo(ValidaNumero(Colunas71De(geracao).numero.De(r)))),
      n_valor(Codigo(ValidaNumero(Colunas71De(geracao).valor.De(r)))) {}

namespace {

// The counterparty of a record 70, or the invoice's sender or addressee of a record 71: its columns and
// labels, and whether the tomador's CNPJ and IE (record 71) are compared with it too. The oldest layout's
// record 70 reports a registration's leading blank in its own words.
struct Contraparte {
    Campo cnpj, uf, ie;
    std::string_view rotulo_cnpj, rotulo_digito, rotulo_uf, rotulo_ie, rotulo_ie_branco, falta_ie;
    // True only for record 71, whose party is also compared with the tomador's CNPJ at 3-16 and
    // registration at 17-30.
    bool com_tomador;
};
constexpr Contraparte kContraparte70{
    kCNPJ,
    kUF,
    kIE,
    "CNPJ ('",
    "Dígito do CNPJ informado ('"_cp,
    "Unidade da Federação ('"_cp,
    "Inscrição Estadual ('"_cp,
    "Inscrição Estadual "_cp,
    "Inscrição Estadual não informada, a informação é obrigatória (CNPJ='"_cp,
    false};
constexpr Contraparte kContraparte71{
    kCNPJ71,
    kUF71,
    kIE71,
    "CNPJ do Campo 11 ('",
    "Dígito do CNPJ do Campo 11 informado ('"_cp,
    "Unidade da Federação do Campo 10 ('"_cp,
    "Inscrição Estadual do Campo 12 ('"_cp,
    "Inscrição Estadual do Campo 12 "_cp,
    "Inscrição Estadual do Campo 12 não informada, a informação é obrigatória (CNPJ='"_cp,
    true};

// The field results of a counterparty.
struct ResultadosParte {
    int c_cnpj, u_uf, i_ie;
};

// Step 1 of the counterparty: its CNPJ.
void CNPJDaParte(const ContextoValidacao& ctx, const Registro& r, const Contraparte& p, int c_cnpj,
                 Achados& achados) {
    const std::string_view cnpj = p.cnpj.De(r);
    // Result 1 only warns: about a CNPJ equal to the header's and, for record 71, equal to the
    // tomador's. Result 4 is a wrong check digit, quoted with the party's registration and state,
    // and 5 is a format error. Other results record nothing here.
    switch (c_cnpj) {
    case 1:
        if (cnpj == ctx.dados.registro10.Campo(3, 14))
            achados.Adverte(p.cnpj,
                            Junta({p.rotulo_cnpj, cnpj, "') igual ao informado no registro tipo 10."}));
        if (p.com_tomador && cnpj == kCNPJ.De(r))
            achados.Adverte(p.cnpj, Junta({p.rotulo_cnpj, cnpj, "') igual a do Tomador (Campo 02)."}));
        break;
    case 4:
        achados.Rejeita(p.cnpj, Junta({p.rotulo_digito, cnpj, "') não confere (Inscrição Estadual='"_cp,
                                       p.ie.De(r), "', UF='", p.uf.De(r), "')."}));
        break;
    case 5:
        RejeitaFormato(achados, r, p.cnpj, p.rotulo_cnpj);
        break;
    default:
        break;
    }
}

// Step 2 of the counterparty: its state and registration. `achados_uf` records the finding of a state that
// is no state code.
void EstadoDaParte(const ContextoValidacao& ctx, const Registro& r, const Contraparte& p,
                   const ResultadosParte& n, Achados& achados, Achados achados_uf) {
    const std::string_view cnpj = p.cnpj.De(r), uf = p.uf.De(r), ie = p.ie.De(r);
    // Only record 70 in G1 uses the "starts with a blank" wording for a registration; record 71
    // always uses the invalid-character text.
    const bool branco_g1 = ctx.geracao == Geracao::G1 && !p.com_tomador;
    // State result 4 ends the party's checks with a finding through `achados_uf`. Result 3, the
    // foreign EX state, requires ISENTO as registration, rejects a CNPJ of result 1 or 2, and also
    // ends the checks. Other results go on to the registration.
    switch (n.u_uf) {
    case 4:
        achados_uf.Rejeita(p.uf, Junta({p.rotulo_uf, uf, "') inválida."_cp}));
        return;
    case 3:
        if (!IguaisSemCaixa(ie, kIsento))
            achados.Rejeita(
                p.ie, Junta({p.rotulo_ie, ie,
                             "') inválida para UF=EX (veja subitem 11.1.6.1 do AnexoVI-RICMS/TV)."_cp}));
        if (n.c_cnpj == 1 || n.c_cnpj == 2)
            achados.Rejeita(
                p.cnpj, Junta({p.rotulo_cnpj, cnpj,
                               "') inválida para UF=EX (veja subitem 11.1.5.2 do AnexoVI-RICMS/TV)."_cp}));
        return;
    default:
        break;
    }
    // For the registration, result 1 warns when it equals the header's or the tomador's. Result 5
    // is a missing one, 4 a leading blank and 3 one invalid for the state; others are silent.
    switch (n.i_ie) {
    case 1:
        if (IguaisSemCaixa(ie, ctx.dados.registro10.Campo(17, 14)))
            achados.Adverte(p.ie, Junta({p.rotulo_ie, ie, "') igual ao informado no registro tipo 10."}));
        if (p.com_tomador && IguaisSemCaixa(ie, kIE.De(r)))
            achados.Adverte(p.ie, Junta({p.rotulo_ie, ie, "') igual a do Tomador (Campo 03)."}));
        break;
    case 5:
        achados.Rejeita(p.ie, Junta({p.falta_ie, cnpj, "', UF='", uf, "')."}));
        break;
    case 4:
        achados.Rejeita(p.ie, Junta({p.rotulo_ie_branco,
                                     branco_g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(p.ie,
                        Junta({p.rotulo_ie, ie, "') inválida para UF='"_cp, uf, "' (CNPJ='", cnpj, "')."}));
        break;
    default:
        break;
    }
}

// A zero CNPJ of an exempt party of a state, at the columns of the document number: rejected from the period
// of September 2006, warned before.
void CNPJZerado(const ContextoValidacao& ctx, const Registro& r, Campo cnpj, Campo ie, Campo uf, int c_cnpj,
                std::string_view rotulo, Achados& achados) {
    // Only a CNPJ of result 3, with registration ISENTO and a state other than EX, is judged. The
    // header's initial AAAAMM decides the outcome: "200609" rejects, while "200608" and earlier
    // only warn. The finding is placed at the document number, columns 46-51.
    if (c_cnpj != 3 || !IguaisSemCaixa(ie.De(r), kIsento) || IguaisSemCaixa(uf.De(r), "EX")) return;
    if (ctx.dados.registro10.Campo(108, 6) > "200608")
        achados.Rejeita(kNumero, Junta({rotulo, cnpj.De(r), "') campo numérico zerado."_cp}));
    else
        achados.Adverte(kNumero,
                        Junta({rotulo, cnpj.De(r),
                               "') campo numérico zerado. Movimentos a partir de 01/09/2006 com essa "_cp
                               "ocorrência serão rejeitados."_cp}));
}

// A model outside the accepted ones: not a number, zero, or not of this record.
void ModeloRecusado(Campo campo, std::string_view modelo, std::string_view invalido, Achados& achados) {
    // ValidaNumero result 3 is a model that is not all digits and 2 is a zero one. Every other
    // result, an ordinary number included, gets the caller's tail.
    switch (ValidaNumero(modelo)) {
    case 3:
        achados.Rejeita(campo, Junta({"Modelo ('", modelo, "') ", msg::kFormatoInvalido}));
        break;
    case 2:
        achados.Rejeita(
            campo, Junta({"Modelo não pode ser zero ('"_cp, modelo, "'), a informação é obrigatória."_cp}));
        break;
    default:
        achados.Rejeita(campo, Junta({"Modelo ('", modelo, invalido}));
        break;
    }
}

// Record 70, step 1.
void Data70(const ContextoValidacao& ctx, const Conhecimento70Lido& n, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotulo = "Data de Emissão/Utilização ('"_cp;
    const Registro& cabecalho = ctx.dados.registro10;
    const std::string_view data = kData.De(r);
    switch (n.d_data) {
    case 2:
        achados.Rejeita(kData, Junta({kRotulo, data, " ') maior que a Data Final ('", cabecalho.Campo(116, 8),
                                      "') informada no registro tipo 10."}));
        break;
    case 3:
        // In the newer layouts, a date before the period is let through for situations E and X, so
        // nothing is recorded for them.
        if (n.geracao != Geracao::G1 && Entre(n.situacao, "EX")) break;
        achados.Rejeita(kData, Junta({kRotulo, data, " ') menor que a Data Inicial ('",
                                      cabecalho.Campo(108, 8), "') informada no registro tipo 10."}));
        break;
    case 4:
        achados.Rejeita(kData,
                        Junta({kRotulo, data, " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
        break;
    default:
        break;
    }
}

// Record 70, steps 2 to 4.
void Documento70(const Conhecimento70Lido& n, const Registro& r, Achados& achados) {
    const std::string_view modelo = kModelo.De(r);
    const bool g1 = n.geracao == Geracao::G1;
    // Models 07 to 11 are accepted in every layout, 01 only outside G1.
    const bool aceito = modelo == "07" || modelo == "08" || modelo == "09" || modelo == "10" ||
                        modelo == "11" || (!g1 && modelo == "01");
    if (!aceito)
        ModeloRecusado(kModelo, modelo,
                       "') inválido para este tipo de registro (veja subitem 7.1.10 do AnexoVI-RICMS/TV)."_cp,
                       achados);
    // G1 judges the sub-series for a leading blank (result 2). The others judge the one-column
    // series with kInicioSerie, where 4 is an invalid first character.
    if (g1) {
        if (ValidaInicio(kSubserie.De(r)) == 2)
            achados.Rejeita(kSubserie, Junta({"Subsérie "_cp, msg::kIniciaComBranco}));
    } else if (ValidaInicio(kSerie.De(r), kInicioSerie) == 4) {
        achados.Rejeita(kSerie, Junta({"Série "_cp, msg::kIniciaCaracterInvalido, "'", kSerie.De(r), "'"}));
    }
    const std::string_view numero = kNumero.De(r);
    // Result 2 of the number is reported as missing information and 3 as a format error.
    if (n.n_numero == 2)
        achados.Rejeita(kNumero,
                        Junta({"Número do Documento ('"_cp, numero, "'), a informação é obrigatória."_cp}));
    else if (n.n_numero == 3)
        achados.Rejeita(kNumero, Junta({"Número do Documento ('"_cp, numero, "') ", msg::kFormatoInvalido}));
}

// The amounts of steps 5 to 7, which keep a record out of the CFOP totals, and the texts of G2's cancel box.
struct Valor70 {
    Campo campo;
    unsigned bit;
    std::string_view rotulo, rotulo_g2, caixa, exigido;
};
// The table order sets which flagged amount fills G2's cancel box; rotulo_g2 differs from rotulo
// only in its spacing.
constexpr Valor70 kValores70[] = {
    {kValorTotal, kBitTotal, "Valor Total ('", "Valor Total ('",
     "   Registro tipo 70 campo Valor Total (posição 56 a 68): "_cp, "Valor Total"},
    {kBase, kBitBase, "Base de Cálculo do ICMS('"_cp, "Base de Cálculo do ICMS ('"_cp,
     "   Registro tipo 70 campo Base de Cálculo do ICMS (posição 69 a 82): "_cp,
     "Valor de Base de Cálculo do ICMS"_cp},
    {kICMS, kBitICMS, "Valor do ICMS('", "Valor do ICMS ('",
     "   Registro tipo 70 campo Valor do ICMS(posição 83 a 96): "_cp, "Valor do ICMS"},
};

// Steps 5 to 7. True when G2 ends the record's checks with its cancel box.
bool ValoresPrincipais(ContextoValidacao& ctx, const Conhecimento70Lido& n, const Registro& r,
                       Achados& achados) {
    const bool g2 = n.geracao == Geracao::G2;
    const Valor70* primeiro = nullptr;
    // Every flagged amount among the first three is rejected in all layouts, G1's Valor Total at
    // its own columns. Only the first one in table order is kept for the box.
    for (const Valor70& v : kValores70) {
        if (!(n.formatos & v.bit)) continue;
        const Campo campo = v.bit == kBitTotal && n.geracao == Geracao::G1 ? kValorTotalG1 : v.campo;
        RejeitaFormato(achados, r, campo, g2 ? v.rotulo_g2 : v.rotulo);
        if (primeiro == nullptr) primeiro = &v;
    }
    // Outside G2, or with all three amounts in digits, the record's checks go on. In G2, formatos
    // 6 (Base and ICMS) puts the Base's text in the box, and the caller returns.
    if (!g2 || primeiro == nullptr) return false;
    ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "", std::string(primeiro->caixa),
                 Junta({"   - a informação ('"_cp, primeiro->campo.De(r), "') é inválida."_cp}),
                 Junta({"   - o campo deve conter um ", primeiro->exigido, " válido."_cp})});
    return true;
}

// A transport CFOP: of the groups 135 to 735, or one of the codes of transport in the other groups.
bool CFOPDeTransporte(std::string_view cfop) {
    // The first three characters are the group. "5353" is in group 535 and passes; "5932" passes
    // through the code list.
    const std::string_view grupo = cfop.substr(0, 3);
    for (const std::string_view g : {"135", "235", "335", "535", "635", "735"})
        if (grupo == g) return true;
    for (const std::string_view c : {"1931", "1932", "2931", "2932", "5932", "6932"})
        if (cfop == c) return true;
    return false;
}

// Step 8, a normal document: its CFOP, a code of transport (G3 and G2 also refuse a code their table lacks).
void CFOP70(const Conhecimento70Lido& n, const Registro& r, Campo campo, Achados& achados) {
    const std::string_view cfop = campo.De(r);
    // Results 10, 9 and 8 (format, zero, not a code) end the CFOP's checks with one finding.
    switch (n.f_cfop) {
    case 10:
        achados.Rejeita(campo, Junta({"CFOP ('", cfop, "') ", msg::kFormatoInvalido}));
        return;
    case 9:
        achados.Rejeita(campo,
                        Junta({"CFOP não pode ser zero ('"_cp, cfop, "'), a informação é obrigatória."_cp}));
        return;
    case 8:
        achados.Rejeita(
            campo, Junta({"CFOP ('", cfop,
                          "') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70)."_cp}));
        return;
    default:
        break;
    }
    // In the newer layouts, a code that passed the checks above must still be a transport code.
    if (n.geracao != Geracao::G1 && !CFOPDeTransporte(cfop))
        achados.Rejeita(
            campo,
            Junta({"CFOP ('", cfop, "') inválido para operações de prestação e serviço de transporte."_cp}));
    // G3 and G2: a code missing from their table.
    if (n.f_cfop == 0 && kData.De(r) >= "20030101")
        achados.Rejeita(
            kValorTotal,
            Junta({"CFOP ('", cfop,
                   "') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70)."_cp}));
}

// Step 8, a normal document: the document and its amounts added to the totals of its CFOP, for a date in the
// period (G2: any date; one outside the period adds to the whole file only) and amounts all digits.
void SomaCFOP70(ContextoValidacao& ctx, const Conhecimento70Lido& n, const Registro& r, Campo cfop) {
    // Any of the first three amounts not all digits keeps the document out of the totals.
    if ((n.formatos & (kBitTotal | kBitBase | kBitICMS)) != 0) return;
    // Outside G2, the date must be in the period (ValidaData result 1).
    if (n.d_data != 1 && n.geracao != Geracao::G2) return;
    const int grupo = n.f_cfop;
    // f_cfop is used as a group. Groups 1 to 3 add as kind 1 and 5 to 7 as kind 2; group 4, or
    // anything outside 1 to 7, adds nothing.
    if (grupo < 1 || grupo > 7 || grupo == 4) return;
    const auto codigo = LeInteiro(cfop.De(r));
    const auto mes = LeInteiro(kData.De(r).substr(0, 6));
    if (!codigo || !mes) return;
    const Campo total = n.geracao == Geracao::G1 ? kValorTotalG1 : kValorTotal;
    // Amounts are in cents, so a Valor Total of "0000000012345" adds 123.45. The month is the
    // date's AAAAMM, for example 200305.
    ctx.dados.totais_cfop.SomaDocumento(grupo > 4 ? 2 : 1, static_cast<int>(*codigo), static_cast<int>(*mes),
                                        static_cast<double>(ValorAlgarismos(total.De(r))) / 100,
                                        static_cast<double>(ValorAlgarismos(kBase.De(r))) / 100,
                                        static_cast<double>(ValorAlgarismos(kICMS.De(r))) / 100);
}

void CIFFOB(const Registro& r, Achados& achados) {
    const std::string_view valor = kCIFFOB.De(r);
    // Only '0', '1' or '2' in column 125 pass.
    if (valor != "0" && valor != "1" && valor != "2")
        achados.Rejeita(kCIFFOB,
                        Junta({"CIF/FOB ('", valor, "') inválido (veja item 18 do AnexoVI-RICMS/TV)."_cp}));
}

// Step 8, a normal document.
void Normal70(ContextoValidacao& ctx, const Conhecimento70Lido& n, const Registro& r, Achados& achados) {
    const bool g1 = n.geracao == Geracao::G1;
    const Campo cfop = g1 ? kCFOP70G1 : kCFOP70;
    const Campo total = g1 ? kValorTotalG1 : kValorTotal;
    CNPJDaParte(ctx, r, kContraparte70, n.c_cnpj, achados);
    // Record 70's state finding goes through a copy from achados.Com with the first ten columns of
    // the registration; its other findings use `achados`.
    EstadoDaParte(ctx, r, kContraparte70, {n.c_cnpj, n.u_uf, n.i_ie}, achados,
                  achados.Com(kIE.De(r).substr(0, 10)));
    CFOP70(n, r, cfop, achados);
    if (n.geracao == Geracao::G4 || n.geracao == Geracao::G3)
        CNPJZerado(ctx, r, kCNPJ, kIE, kUF, n.c_cnpj, "CNPJ ('", achados);
    // Every normal document's CFOP joins the CFOP list, whatever its checks found. SomaCFOP70
    // applies its own filters before adding to the totals.
    ctx.dados.lista_cfop.Acrescenta(cfop.De(r));
    SomaCFOP70(ctx, n, r, cfop);
    const std::string_view valor = total.De(r);
    // A zero Valor Total (2) and a very high one (9) only warn; a format error (3) rejects.
    if (n.v_total == 2)
        achados.Adverte(total, Junta({"Valor Total não pode ser zero ('"_cp, valor,
                                      "'), a informação é obrigatória."_cp}));
    else if (n.v_total == 3)
        achados.Rejeita(total, Junta({"Valor Total ('", valor, "') ", msg::kFormatoInvalido}));
    else if (n.v_total == 9)
        achados.Adverte(total, Junta({"Valor Total muito alto ('", valor,
                                      "'), verifique se a informação está correta."_cp}));
    CIFFOB(r, achados);
}

// Step 8, a cancelled document.
void Cancelado70(const Conhecimento70Lido& n, const Registro& r, Achados& achados) {
    const bool g1 = n.geracao == Geracao::G1;
    // A cancelled document is judged only for formats, leading blanks of its registration and
    // state, and CIF/FOB. Its counterparty and totals are not judged.
    if (n.c_cnpj == 5) RejeitaFormato(achados, r, kCNPJ, "CNPJ ('");
    if (n.f_cfop == 10) RejeitaFormato(achados, r, g1 ? kCFOP70G1 : kCFOP70, "CFOP ('");
    if (n.formatos & kBitTotal)
        RejeitaFormato(achados, r, g1 ? kValorTotalG1 : kValorTotal, "Valor Total ('");
    static constexpr std::string_view kBranco =
        "inicia com branco (veja subitens 5.2.2 e 5.3.2 do AnexoVI-RICMS/TV)";
    if ((g1 ? ValidaInicio(kIE.De(r)) : ValidaInicio(kIE.De(r), kInicioTexto)) == 2)
        achados.Rejeita(kIE, Junta({"Inscrição Estadual "_cp, kBranco,
                                    g1 ? "(veja subitens 5.2.2 e 5.3.2 do AnexoVI-RICMS/TV)." : "."}));
    if ((g1 ? ValidaInicio(kUF.De(r)) : ValidaInicio(kUF.De(r), kInicioTexto)) == 2)
        achados.Rejeita(kUF, Junta({"UF ", kBranco, "."}));
    CIFFOB(r, achados);
}

// Step 9.
void Valores70(const Conhecimento70Lido& n, const Registro& r, Achados& achados) {
    // The record ends here when no amount other than the Valor Total is flagged. Bits 8 and 16 are
    // the exempt and other amounts.
    if ((n.formatos & ~(kBitTotal)) == 0) return;
    if (n.formatos & kBitBase) RejeitaFormato(achados, r, kBase, "Base de Cálculo ICMS ('"_cp);
    if (n.formatos & kBitICMS) RejeitaFormato(achados, r, kICMS, "Valor do ICMS ('");
    if (n.formatos & 8U) RejeitaFormato(achados, r, kIsenta, "Valor Isenta ou Não-Tributada ('"_cp);
    if (n.formatos & 16U) RejeitaFormato(achados, r, kOutras, "Valor de Outras ('");
}

} // namespace

} // namespace regras

void ValidaRegistro70(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // The field results were computed earlier by the reading stage; this step only turns them into
    // findings and shared flags.
    const Conhecimento70Lido& n = Preparada<Conhecimento70Lido>(ctx);
    // Findings are keyed by the document number at columns 46-51.
    Achados achados(ctx, kNumero.De(r));

    Data70(ctx, n, r, achados);
    Documento70(n, r, achados);
    // G2's cancel box ends the record here, so neither the situation nor the remaining amounts are
    // judged.
    if (ValoresPrincipais(ctx, n, r, achados)) return;
    // cpf_repetido and formato_cfop are computed only for N and S, so only those situations may
    // set the run's flags.
    if (n.situacao == 'N' || n.situacao == 'S') {
        if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
        if (n.formato_cfop) ctx.dados.cfop_quatro_digitos = *n.formato_cfop;
    }
    if (n.situacao == 'N') {
        Normal70(ctx, n, r, achados);
    } else if (n.situacao == 'S') {
        Cancelado70(n, r, achados);
    } else if (!Entre(n.situacao, "EX")) {
        achados.Rejeita(126, 126,
                        Junta({"Situação do Documento Fiscal ('"_cp, r.Campo(126, 1),
                               "') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)."_cp}));
    }
    Valores70(n, r, achados);
}

void ValidaRegistro71(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Carga71Lida& n = Preparada<Carga71Lida>(ctx);
    const Colunas71& c = Colunas71De(n.geracao);
    const bool g1 = n.geracao == Geracao::G1;
    const bool g3_ou_g4 = n.geracao == Geracao::G4 || n.geracao == Geracao::G3;
    // Unlike record 70, the repeated-CPF flag is raised whatever the situation, since the CNPJ is
    // always judged here.
    if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
    // Findings are keyed by the invoice number. The state, date and zero-CNPJ checks use this
    // object or copies keyed by other fields.
    Achados achados(ctx, c.numero.De(r));
    const Registro& cabecalho = ctx.dados.registro10;

    CNPJDaParte(ctx, r, kContraparte71, n.c_cnpj, achados);
    // Record 71 passes `achados` itself for the state finding, unlike record 70.
    EstadoDaParte(ctx, r, kContraparte71, {n.c_cnpj, n.u_uf, n.i_ie}, achados, achados);

    static constexpr std::string_view kRotuloData = "Data de Emissão da Nota Fiscal ('"_cp;
    const std::string_view data = kData71.De(r);
    Achados achados_data = achados.Com(data);
    // Only date results 4, 2 and 5 are findings, each keyed by the date through `achados_data`.
    if (n.d_data == 4)
        achados_data.Rejeita(
            kData71, Junta({kRotuloData, data, " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
    else if (n.d_data == 2)
        achados_data.Rejeita(kData71, Junta({kRotuloData, data, " ') maior que a Data Final ('",
                                             cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));
    else if (n.d_data == 5)
        achados_data.Rejeita(
            kData71, Junta({kRotuloData, data,
                            " ') inválida. Nota fiscal com data de emissão anterior a 13 meses da data "_cp
                            "final ('",
                            cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));

    const std::string_view modelo = kModelo71.De(r);
    // Models 01 and 04 are accepted in all layouts, 55 only in G4.
    if (modelo != "01" && modelo != "04" && !(n.geracao == Geracao::G4 && modelo == "55"))
        ModeloRecusado(kModelo71, modelo,
                       n.geracao == Geracao::G4 ? "') inválido, os permitidos são '01', '04' e '55'."_cp
                                                : "') inválido, os permitidos são '01' e '04'."_cp,
                       achados);

    const std::string_view serie = c.serie.De(r);
    // G1 has a two-column series and a sub-series, judged only for a leading blank. The newer
    // three-column series is also judged for invalid characters.
    if (g1) {
        if (ValidaInicio(serie) == 2)
            achados.Rejeita(c.serie, Junta({"Série da Nota Fiscal "_cp, msg::kIniciaComBranco}));
        if (ValidaInicio(c.subserie.De(r)) == 2)
            achados.Rejeita(c.subserie, Junta({"Subsérie da Nota Fiscal "_cp, msg::kIniciaComBranco}));
    } else {
        if (ValidaInicio(serie, kInicioTexto) == 2)
            achados.Rejeita(c.serie, Junta({"Série da Nota Fiscal "_cp, msg::kIniciaCaracterInvalido}));
        if (TemCaracterInvalido(serie))
            achados.Rejeita(c.serie, Junta({"Série da Nota Fiscal "_cp, serie, "inválida."_cp}));
    }

    const std::string_view numero = c.numero.De(r);
    if (n.n_numero == 2)
        achados.Rejeita(c.numero, Junta({"Número da Nota Fiscal não pode ser zero ('"_cp, numero,
                                         "'), a informação é obrigatória."_cp}));
    else if (n.n_numero == 3)
        achados.Rejeita(c.numero,
                        Junta({"Número da Nota Fiscal ('"_cp, numero, "') ", msg::kFormatoInvalido}));
    const std::string_view valor = c.valor.De(r);
    if (n.n_valor == 2)
        achados.Adverte(c.valor, Junta({"Valor da Nota Fiscal não pode ser zero ('"_cp, valor,
                                        "'), a informação é obrigatória."_cp}));
    else if (n.n_valor == 3)
        achados.Rejeita(c.valor, Junta({"Valor da Nota Fiscal ('", valor, "') ", msg::kFormatoInvalido}));
    // The trailing filler is 116-126 in G1 and 115-126 otherwise; content there only warns.
    if (!SoBrancos(c.brancos.De(r)))
        achados.Adverte(c.brancos, g1 ? "As posições de 116 a 126 devem ser preenchidas com brancos."_cp
                                      : "As posições de 115 a 126 devem ser preenchidas com brancos."_cp);
    // The zero-CNPJ and double-EX checks run only for G3 and G4, the layouts whose tomador CNPJ
    // was judged.
    if (!g3_ou_g4) return;

    // These findings are keyed by the bill of lading's number at 46-51, not by the invoice's.
    Achados achados_conhecimento = achados.Com(kNumero.De(r));
    CNPJZerado(ctx, r, kCNPJ, kIE, kUF, n.c_tomador, "CNPJ do tomador ('", achados_conhecimento);
    CNPJZerado(ctx, r, kCNPJ71, kIE71, kUF71, n.c_cnpj, "CNPJ do remetente/destinatário ('"_cp,
               achados_conhecimento);
    // Both states are compared without case. For a period starting in September 2006 or later
    // ("200609"), the pair is rejected; earlier periods only get a warning.
    if (IguaisSemCaixa(kUF.De(r), "EX") && IguaisSemCaixa(kUF71.De(r), "EX")) {
        static constexpr std::string_view kAmbas =
            "Unidades da Federação do tomador e remetente/destinatário não podem ser ambas 'EX'."_cp;
        if (cabecalho.Campo(108, 6) > "200608")
            achados_conhecimento.Rejeita(kNumero, kAmbas);
        else
            achados_conhecimento.Adverte(
                kNumero,
                Junta(
                    {kAmbas, " Movimentos a partir de 01/09/2006 com essa ocorrência serão rejeitados."_cp}));
    }
}

void Confere71Com70(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    Achados achados(ctx, Colunas71De(ctx.geracao).numero.De(r));
    const auto& indices = ctx.indices;
    // The key built from the record's bill of lading fields is searched in the type-70 index; 0
    // means no such record 70 was read.
    const std::int32_t primeiro = BuscaChave(indices.indice70, ChaveConhecimento(r));
    if (primeiro == 0) {
        achados.Rejeita(
            3, 51,
            "Não foi encontrado Registro Tipo 70 com informações iguais as informadas nos campos 02 "_cp
            "a 09.");
        return;
    }
    const RegistroArmazem<Conhecimento70>& conhecimento = LeArmazem(indices.armazem70, primeiro);
    // The matching record 70's CFOP, without trailing blanks, is compared as text with "500". One
    // ordered before it is reported as an entry CFOP, quoting that record's line.
    const std::string_view cfop = SemBrancosFinais(conhecimento.campos.cfop.Texto());
    if (ComparaTexto(cfop, "500") < 0)
        achados.Rejeita(
            3, 51,
            Junta({"Registro Tipo 70 correspondente (linha ='", std::to_string(conhecimento.linha),
                   "') apresenta CFOP de entrada ('", cfop, " ')."}));
}

} // namespace quivelar
