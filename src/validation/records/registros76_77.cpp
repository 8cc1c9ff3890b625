// The rules of records 76 (an invoice of communication services) and 77 (an item of one). None of their
// checks ends the record's checks. Both records, at their own columns:
//
//   S1 series   S2 sub-series   S3 type of revenue   S4 number   S5 model   S6 base   S7 rate
//
// Record 76: 1 date; S1 to S5; S6, the ICMS and the other amount; S7; 5 by situation: normal (counterparty,
// CFOP, Valor Total) or cancelled (formats and leading blanks).
// Record 77 judges nothing else: its CNPJ and CFOP go through their checks for the run's shared flags only.
#include "validation/records/registros76_77.h"
#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

// Gathers the columns of the fields records 76 and 77 share, so that `Comuns`, `Documento`, `Base`
// and `Aliquota` serve both records when handed `kColunas76` or `kColunas77`. Each `Campo` is a
// first column and a width: {124, 2} covers columns 124 and 125.
struct Colunas76 {
    Campo modelo, serie, subserie, numero, cfop, receita, base, aliquota;
};
// In record 76 the rate ends at column 125, just before the situation at 126, and the base (75, 13
// wide) ends at 87, just before the ICMS at 88.
constexpr Colunas76 kColunas76{{31, 2}, {33, 2}, {35, 2}, {37, 10}, {47, 4}, {51, 1}, {75, 13}, {124, 2}};
// Record 77 keeps the same fields at other columns, with a base 12 wide at 89 and the rate at 101.
constexpr Colunas76 kColunas77{{17, 2}, {19, 2}, {21, 2}, {23, 10}, {33, 4}, {37, 1}, {89, 12}, {101, 2}};

// Only record 76 has these fields. `kData` is also handed to the CFOP check as the document's
// date.
constexpr Campo kCNPJ{3, 14}, kIE{17, 14}, kData{52, 8}, kUF{60, 2}, kTotal{62, 13}, kICMS{88, 12},
    kOutras{112, 12};

// Narrows a check's int result to the `std::int8_t` that the read structs store.
std::int8_t Codigo(int resultado) {
    return static_cast<std::int8_t>(resultado);
}

// The shared fields, and the results of the CNPJ and CFOP checks in `c_cnpj` and `f_cfop`.
Comuns76Lidos Comuns(const ContextoCampos& campos, const Colunas76& c, const Registro& r,
                     std::string_view data_documento, int& c_cnpj, int& f_cfop) {
    // `cpf_repetido` starts false and `formato_cfop` starts empty; the CNPJ and CFOP checks below
    // are what set them.
    Comuns76Lidos n;
    n.i_serie = Codigo(ValidaInicio(c.serie.De(r), kInicioSerie));
    n.i_subserie = Codigo(ValidaInicio(c.subserie.De(r), kInicioSubserie));
    n.i_receita = Codigo(ValidaInicio(c.receita.De(r), kTiposReceita));
    n.n_numero = Codigo(ValidaNumero(c.numero.De(r)));
    n.n_modelo = Codigo(ValidaNumero(c.modelo.De(r)));
    // `Base` and `Aliquota` read these two flags later instead of checking the text again.
    n.base_digitos = SoAlgarismos(c.base.De(r));
    n.aliquota_digitos = SoAlgarismos(c.aliquota.De(r));
    // The CNPJ and CFOP results go out through the references rather than into `Comuns76Lidos`,
    // because only record 76 judges them.
    c_cnpj = ValidaCNPJ(campos, kCNPJ.De(r), n.cpf_repetido);
    // Record 76 passes its own date here, and record 77 passes an empty view.
    f_cfop = ValidaCFOP(campos.geracao, c.cfop.De(r), data_documento, n.formato_cfop);
    return n;
}

} // namespace

// Members start in declaration order, so `n_total` is set before `formatos` reads it. For example,
// an ICMS with a letter and a Valor Total whose result is 3 give 1 | 4 = 5.
Nota76Lida::Nota76Lida(const ContextoCampos& campos, const Registro& r)
    : situacao(Maiuscula(r.Coluna(126))), d_data(Codigo(ValidaData(campos, kData.De(r)))),
      n_total(Codigo(ValidaNumero(kTotal.De(r)))),
      formatos(static_cast<std::uint8_t>((SoAlgarismos(kICMS.De(r)) ? 0U : 1U) |
                                         (SoAlgarismos(kOutras.De(r)) ? 0U : 2U) |
                                         (n_total == 3 ? 4U : 0U))) {
    int cnpj = 0, cfop = 0;
    comuns = Comuns(campos, kColunas76, r, kData.De(r), cnpj, cfop);
    c_cnpj = Codigo(cnpj);
    f_cfop = Codigo(cfop);
    // A record that is cancelled or has an unknown situation keeps `u_uf` and `i_ie` at 0, so none
    // of their branches in `Normal76` fire.
    if (situacao != 'N') return;
    u_uf = Codigo(ValidaUF(campos, kUF.De(r)));
    // The IE is judged only when the UF result is 1 or 2. With any other UF result `i_ie` stays 0.
    if (u_uf == 1 || u_uf == 2) i_ie = Codigo(ValidaIE(campos, kIE.De(r), kUF.De(r)));
}

// The CNPJ and CFOP results are dropped here. Only the shared fields, `cpf_repetido` and
// `formato_cfop` reach `Comuns76Lidos`.
Servico77Lido::Servico77Lido(const ContextoCampos& campos, const Registro& r) {
    int cnpj = 0, cfop = 0;
    comuns = Comuns(campos, kColunas77, r, {}, cnpj, cfop);
}

namespace {

// The shared flags met by the CNPJ and CFOP checks.
void Sinaliza(ContextoValidacao& ctx, const Comuns76Lidos& n) {
    // Both flags are only ever set, never cleared. `cfop_quatro_digitos` takes the value of each
    // record whose CFOP check reached `FormatoCFOP`, so the last such record decides it.
    if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
    if (n.formato_cfop) ctx.dados.cfop_quatro_digitos = *n.formato_cfop;
}

// Steps S1 to S5.
void Documento(const Colunas76& c, const Comuns76Lidos& n, const Registro& r, Achados& achados) {
    // Series and sub-series get a finding only for result 2.
    if (n.i_serie == 2)
        achados.Rejeita(c.serie, Junta({"Série "_cp, msg::kIniciaCaracterInvalido, "'", c.serie.De(r), "'"}));
    if (n.i_subserie == 2)
        achados.Rejeita(c.subserie,
                        Junta({"SubSérie "_cp, msg::kIniciaCaracterInvalido, "'", c.subserie.De(r), "'"}));
    // The type of revenue is rejected for every result except 1.
    if (n.i_receita != 1)
        achados.Rejeita(c.receita, Junta({"Tipo de Receita ('", c.receita.De(r),
                                          " ') inválida (veja subitem 20A.1.7 do AnexoVI-RICMS/TV)."_cp}));
    const std::string_view numero = c.numero.De(r);
    // A number whose result is 2 or 3 gets one of two rejections; any other result gets none.
    if (n.n_numero == 2)
        achados.Rejeita(c.numero, Junta({"Número da Nota Fiscal não pode ser zero ('"_cp, numero,
                                         "'), a informação é obrigatória."_cp}));
    else if (n.n_numero == 3)
        achados.Rejeita(c.numero,
                        Junta({"Número da Nota Fiscal ('"_cp, numero, "') ", msg::kFormatoInvalido}));
    const std::string_view modelo = c.modelo.De(r);
    // These four models end the step with no finding. Any other model gets exactly one rejection,
    // whose wording depends on `n_modelo`.
    if (modelo == "01" || modelo == "06" || modelo == "21" || modelo == "22") return;
    if (n.n_modelo == 3)
        achados.Rejeita(c.modelo, Junta({"Modelo ('", modelo, "') ", msg::kFormatoInvalido}));
    else if (n.n_modelo == 2)
        achados.Rejeita(c.modelo, Junta({"Modelo não pode ser zero ('"_cp, modelo,
                                         "'), a informação é obrigatória."_cp}));
    else
        achados.Rejeita(c.modelo, Junta({"Modelo ('", modelo,
                                         "') inválido para este tipo de registro (veja subitem 7.1.3 do "_cp
                                         "AnexoVI-RICMS/TV)."_cp}));
}

// Step S6.
void Base(const Colunas76& c, const Comuns76Lidos& n, const Registro& r, Achados& achados) {
    // `RejeitaFormato` receives the label only up to its opening quote.
    if (!n.base_digitos) RejeitaFormato(achados, r, c.base, "Valor da Base de Cálculo do ICMS ('"_cp);
}

// Step S7: the rate's two characters against four-character bounds, as text.
void Aliquota(const Colunas76& c, const Comuns76Lidos& n, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotulo = "Alíquota ('"_cp;
    const std::string_view aliquota = c.aliquota.De(r);
    if (!n.aliquota_digitos)
        RejeitaFormato(achados, r, c.aliquota, kRotulo);
    else if (aliquota >= "0001" && aliquota <= "0699")
        achados.Adverte(c.aliquota, Junta({kRotulo, aliquota,
                                           "') menor que 7% e maior que 0% (veja subitem 16.2.1.4.1 do "
                                           "AnexoVI-RICMS/TV)."}));
    else if (aliquota > "2700")
        achados.Adverte(
            c.aliquota,
            Junta({kRotulo, aliquota, "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}));
}

// Step 5, a normal invoice: its CFOP against the counterparty's state.
void CFOP76(const Nota76Lida& n, const Registro& r, Achados& achados) {
    const Campo campo = kColunas76.cfop;
    const std::string_view cfop = campo.De(r);
    static constexpr std::string_view kInvalido =
        "') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70)."_cp;
    // Results 0, 8, 9 and 10 get their finding here and end the step. Every other result goes on
    // to the comparison with the state.
    switch (n.f_cfop) {
    case 0: // G3 and G2: a code missing from their table
        // The eight-character date is compared as text, so result 0 is rejected only for dates
        // from "20030101" on.
        if (kData.De(r) >= "20030101") achados.Rejeita(campo, Junta({"CFOP ('", cfop, kInvalido}));
        return;
    case 8:
        achados.Rejeita(campo, Junta({"CFOP ('", cfop, kInvalido}));
        return;
    case 9:
        achados.Rejeita(campo,
                        Junta({"CFOP não pode ser zero ('"_cp, cfop, "'), a informação é obrigatória."_cp}));
        return;
    case 10:
        achados.Rejeita(campo, Junta({"CFOP ('", cfop, "') ", msg::kFormatoInvalido}));
        return;
    default:
        break;
    }
    // Entry groups 1 to 3 and exit groups 5 to 7 share their state: 1 and 5 internal, 2 and 6 interstate,
    // 3 and 7 foreign.
    const int ambito = n.f_cfop > 4 ? n.f_cfop - 4 : n.f_cfop;
    // A warning is given only when the UF result is 1 to 3 and differs from the scope. For
    // example, UF result 1 with CFOP result 6 (scope 2) gets a warning whose text comes from
    // `TextoAmbito(1)`.
    if ((n.u_uf == 1 || n.u_uf == 2 || n.u_uf == 3) && n.u_uf != ambito)
        achados.Adverte(campo, Junta({"CFOP ('", cfop, TextoAmbito(n.u_uf), kUF.De(r), "')."}));
}

// Step 5, a normal invoice.
void Normal76(const ContextoValidacao& ctx, const Nota76Lida& n, const Registro& r, Achados& achados) {
    // The type-10 record holds its CNPJ at columns 3 to 16 and its IE at 17 to 30, the same
    // columns this record uses.
    const Registro& cabecalho = ctx.dados.registro10;
    const std::string_view cnpj = kCNPJ.De(r), ie = kIE.De(r), uf = kUF.De(r);
    if (n.c_cnpj == 1 && cnpj == cabecalho.Campo(3, 14))
        achados.Adverte(kCNPJ, Junta({"CNPJ ('", cnpj, "') igual ao informado no registro tipo 10."}));
    else if (n.c_cnpj == 4)
        achados.Rejeita(kCNPJ, Junta({"Dígito do CNPJ informado ('"_cp, cnpj,
                                      "') não confere (Inscrição Estadual='"_cp, ie, "', UF='", uf, "')."}));
    else if (n.c_cnpj == 5)
        RejeitaFormato(achados, r, kCNPJ, "CNPJ ('");

    // This chain gives at most one finding. UF results 3 and 4 come first; `i_ie` is nonzero only
    // for UF results 1 and 2, so the IE branches can fire only then.
    if (n.u_uf == 4) {
        achados.Rejeita(kUF, Junta({"Unidade da Federação ('"_cp, uf, "') inválida."_cp}));
    } else if (n.u_uf == 3) {
        // The text is padded to the field's width of 14, and letter case is ignored.
        if (!IguaisSemCaixa(ie, "ISENTO        "))
            achados.Rejeita(
                kIE, Junta({"Inscrição Estadual ('"_cp, ie,
                            "') inválida para UF=EX (veja subitem 11.1.6.1 do AnexoVI-RICMS/TV)."_cp}));
        if (n.c_cnpj == 1 || n.c_cnpj == 2)
            achados.Rejeita(
                kCNPJ, Junta({"CNPJ ('", cnpj,
                              "') inválida para UF=EX (veja subitem 11.1.5.2 do AnexoVI-RICMS/TV)."_cp}));
    } else if (n.i_ie == 1) {
        if (IguaisSemCaixa(ie, cabecalho.Campo(17, 14)))
            achados.Adverte(
                kIE, Junta({"Inscrição Estadual ('"_cp, ie, "') igual ao informado no registro tipo 10."}));
    } else if (n.i_ie == 5) {
        achados.Rejeita(kIE, Junta({"Inscrição Estadual não informada, a informação é obrigatória (CNPJ='"_cp,
                                    cnpj, "', UF='", uf, "')."}));
    } else if (n.i_ie == 4) {
        achados.Rejeita(kIE, Junta({"Inscrição Estadual "_cp, msg::kIniciaCaracterInvalido}));
    } else if (n.i_ie == 3) {
        achados.Rejeita(kIE, Junta({"Inscrição Estadual ('"_cp, ie, "')  inválida para UF='"_cp, uf,
                                    "' (CNPJ='", cnpj, "')."}));
    }

    CFOP76(n, r, achados);

    const std::string_view total = kTotal.De(r);
    // A zero total only gets a warning. Result 3 is the same case that set bit 2 of `formatos`,
    // which `Cancelada76` reads.
    if (n.n_total == 2)
        achados.Adverte(kTotal, Junta({"Valor Total igual a zero ('", total,
                                       "'), verifique se a informação está correta."_cp}));
    else if (n.n_total == 3)
        achados.Rejeita(kTotal, Junta({"Valor Total ('", total, "') ", msg::kFormatoInvalido}));
}

// Step 5, a cancelled invoice.
void Cancelada76(const Nota76Lida& n, const Registro& r, Achados& achados) {
    // A cancelled invoice is not checked against its counterparty, the CFOP table or the state. It
    // is checked only for formats and leading blanks, and those two blank checks run here rather
    // than in `Nota76Lida`.
    if (n.c_cnpj == 5) RejeitaFormato(achados, r, kCNPJ, "CNPJ ('");
    if (n.f_cfop == 10) RejeitaFormato(achados, r, kColunas76.cfop, "CFOP ('");
    if (n.formatos & 4U) RejeitaFormato(achados, r, kTotal, "Valor Total ('");
    if (ValidaInicio(kIE.De(r), kInicioTexto) == 2)
        achados.Rejeita(kIE, Junta({"Inscrição Estadual "_cp, msg::kIniciaCaracterInvalido}));
    if (ValidaInicio(kUF.De(r), kInicioTexto) == 2)
        achados.Rejeita(kUF, Junta({"UF ", msg::kIniciaCaracterInvalido}));
}

} // namespace

} // namespace regras

void ValidaRegistro76(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // `Sinaliza` runs before any finding, so the shared flags are set even for a record that has
    // findings.
    const Nota76Lida& n = Preparada<Nota76Lida>(ctx);
    Sinaliza(ctx, n.comuns);
    // Findings are keyed by the invoice number.
    Achados achados(ctx, kColunas76.numero.De(r));
    const Registro& cabecalho = ctx.dados.registro10;

    static constexpr std::string_view kRotuloData = "Data de Emissão ou Recebimento ('"_cp;
    const std::string_view data = kData.De(r);
    // Results 2 to 4 get a rejection; any other result gets none. The bounds shown are the type-10
    // record's final date (column 116) and initial date (108).
    if (n.d_data == 2)
        achados.Rejeita(kData, Junta({kRotuloData, data, " ') maior que a Data Final ('",
                                      cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));
    else if (n.d_data == 3)
        achados.Rejeita(kData, Junta({kRotuloData, data, " ') menor que a Data Inicial ('",
                                      cabecalho.Campo(108, 8), "') informada no registro tipo 10."}));
    else if (n.d_data == 4)
        achados.Rejeita(
            kData, Junta({kRotuloData, data, " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));

    // The steps run in this order: date, S1 to S5, S6, the ICMS and other amounts, S7, and then
    // the situation.
    Documento(kColunas76, n.comuns, r, achados);
    Base(kColunas76, n.comuns, r, achados);
    if (n.formatos & 1U) RejeitaFormato(achados, r, kICMS, "Valor do ICMS ('");
    if (n.formatos & 2U) RejeitaFormato(achados, r, kOutras, "Valor do campo Outras ('");
    Aliquota(kColunas76, n.comuns, r, achados);

    // The constructor upper-cased `situacao`, so 'n' and 's' also match here.
    if (n.situacao == 'N')
        Normal76(ctx, n, r, achados);
    else if (n.situacao == 'S')
        Cancelada76(n, r, achados);
    else
        achados.Rejeita(
            126, 126,
            Junta({"Situação da Nota Fiscal ('"_cp, r.Campo(126, 1),
                   "') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem 11.1.14 do "_cp
                   "AnexoVI-RICMS/TV)."_cp}));
}

// Record 77 uses only the shared steps S1 to S7; `Sinaliza` still runs first so that its CNPJ and
// CFOP flags reach the run.
void ValidaRegistro77(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Comuns76Lidos& n = Preparada<Servico77Lido>(ctx).comuns;
    Sinaliza(ctx, n);
    Achados achados(ctx, kColunas77.numero.De(r));
    Documento(kColunas77, n, r, achados);
    Base(kColunas77, n, r, achados);
    Aliquota(kColunas77, n, r, achados);
}

} // namespace quivelar
