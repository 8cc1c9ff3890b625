// The rules of records 74 (the inventory) and 75 (the product catalogue). None of their checks ends the
// record's checks.
//
// Record 74:  1 date   2 product code   3 quantity   4 value   5 owner or holder, by the code of possession
//             6 blanks; then `Confere74Com75` finds its product among the type-75 records and marks it used.
// Record 75:  1 initial and 2 final validity dates   3 code   4 NCM   5 description   6 unit   7 IPI rate
//             8 ICMS rate   9 reduction   10 ST base (G2 and G1: a tax situation before the rates); then the
//             product that no record of type 54, 60R or 74 read before it used, and that no type-77 record
//             names, is rejected.
#include "validation/records/registros74_75.h"
#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

// The constants give a record's start column and then its width, and the columns match
// `posse(r.Coluna(51))` below. The blanks field, for example, starts at 82 and is 45 wide, so it
// ends at 82 + 45 - 1 = 126, the range its warning quotes.
constexpr Campo kData74{3, 8}, kQuantidade{25, 13}, kValor74{38, 13}, kPosse{51, 1}, kCNPJPosse{52, 14},
    kIEPosse{66, 14}, kUFPosse{80, 2}, kBrancos74{82, 45};

// Both validity dates are eight columns wide. `ComparaTexto` in `Validade` orders them as text,
// which for equal-width digit strings is the same as comparing their numbers.
constexpr Campo kInicio75{3, 8}, kFim75{11, 8}, kNCM{33, 8}, kDescricao{41, 53}, kUnidade{94, 6};
// The finding of a product code is given without its last column; the product never used in G4 with it.
constexpr Campo kProduto75Achado{19, 13};

// The amounts of record 75 after the unit, in the order they are judged (the tax situation of G2 and G1
// first).
struct Aliquotas75 {
    // A width (`largura`) of zero marks a field that the layout does not have. Only `situacao` in
    // the non-G2/G1 layout uses this.
    Campo situacao, ipi, icms, reducao, st;
};
// Both layouts cover exactly columns 100 to 126. Here 100+5, 105+4, 109+5 and 114+13 end at 127,
// and in G2/G1 100+3, 103+4, 107+4, 111+4 and 115+12 also end at 127. That is what lets
// `Formatos75` test the whole span at once.
constexpr Aliquotas75 kAliquotas{{}, {100, 5}, {105, 4}, {109, 5}, {114, 13}};
constexpr Aliquotas75 kAliquotasG2{{100, 3}, {103, 4}, {107, 4}, {111, 4}, {115, 12}};
// Layouts G2 and G1 share the table that has a tax-situation field. Every other generation gets
// the one without it.
const Aliquotas75& AliquotasDe(Geracao geracao) {
    return geracao == Geracao::G2 || geracao == Geracao::G1 ? kAliquotasG2 : kAliquotas;
}
// The bits stored in `Produto75Lido::formatos` and read by `Aliquotas`. Each one is set when its
// field has a non-digit.
constexpr unsigned kBitSituacao = 1, kBitIPI = 2, kBitICMS = 4, kBitReducao = 8, kBitST = 16;

// Narrows a validator's result code to the one-byte fields of the record structs. The shown
// callers compare these codes only with small values.
std::int8_t Codigo(int resultado) {
    return static_cast<std::int8_t>(resultado);
}

// When columns 100 to 126 are all digits, no single amount can fail, so 0 comes back without
// testing each field. Otherwise each field of the generation's layout is tested on its own. The
// tax situation is skipped where its width is 0.
std::uint8_t Formatos75(Geracao geracao, const Registro& r) {
    const Aliquotas75& a = AliquotasDe(geracao);
    if (SoAlgarismos(r.Campo(100, 27))) return 0;
    unsigned formatos = 0;
    if (a.situacao.largura != 0 && !SoAlgarismos(a.situacao.De(r))) formatos |= kBitSituacao;
    if (!SoAlgarismos(a.ipi.De(r))) formatos |= kBitIPI;
    if (!SoAlgarismos(a.icms.De(r))) formatos |= kBitICMS;
    if (!SoAlgarismos(a.reducao.De(r))) formatos |= kBitReducao;
    if (!SoAlgarismos(a.st.De(r))) formatos |= kBitST;
    return static_cast<std::uint8_t>(formatos);
}

// G1 calls `ValidaInicio` without `kInicioTexto` and the other generations pass it. `Textos75`
// likewise uses a different "starts with" message for G1.
int Inicio(Geracao geracao, std::string_view campo) {
    return geracao == Geracao::G1 ? ValidaInicio(campo) : ValidaInicio(campo, kInicioTexto);
}

} // namespace

// Worked out once per line and read back through `Preparada`. Only code 4 from `ValidaData` counts
// as an invalid date. Bit 1 of `formatos` is a non-digit quantity and bit 2 a non-digit value.
Inventario74Lido::Inventario74Lido(const ContextoCampos& campos, const Registro& r)
    : data_invalida(ValidaData(campos, kData74.De(r)) == 4),
      i_produto(Codigo(ValidaInicio(kProduto74.De(r), kInicioTexto))),
      formatos(static_cast<std::uint8_t>((SoAlgarismos(kQuantidade.De(r)) ? 0U : 1U) |
                                         (SoAlgarismos(kValor74.De(r)) ? 0U : 2U))),
      posse(r.Coluna(51)) {
    // For possession codes other than 2 and 3, the CNPJ, UF and IE results keep their initial
    // values. `ValidaRegistro74` then checks the zeros and blanks itself or rejects the code.
    if (posse != '2' && posse != '3') return;
    const std::string_view uf = kUFPosse.De(r);
    // `ValidaCNPJ` receives `cpf_repetido` by reference and may set it. `ValidaRegistro74` later
    // copies a true value into the run's data.
    c_cnpj = Codigo(ValidaCNPJ(campos, kCNPJPosse.De(r), cpf_repetido));
    u_uf = Codigo(ValidaUF(campos, uf));
    // The IE is judged only for UF codes 1 and 2. For 3 and 4, `Possuidor` returns before it reads
    // `i_ie`.
    if (u_uf == 1 || u_uf == 2) i_ie = Codigo(ValidaIE(campos, kIEPosse.De(r), uf));
}

// The text checks call `Inicio` with the member `geracao`, and initialisers run in declaration
// order. So `geracao` must stay declared before `i_codigo` and the fields after it.
Produto75Lido::Produto75Lido(const ContextoCampos& campos, const Registro& r)
    : geracao(campos.geracao), d_inicio(Codigo(ValidaData(campos, kInicio75.De(r)))),
      d_fim(Codigo(ValidaData(campos, kFim75.De(r)))), i_codigo(Codigo(Inicio(geracao, kProduto75.De(r)))),
      i_ncm(Codigo(Inicio(geracao, kNCM.De(r)))), i_descricao(Codigo(Inicio(geracao, kDescricao.De(r)))),
      i_unidade(Codigo(Inicio(geracao, kUnidade.De(r)))), formatos(Formatos75(geracao, r)) {}

namespace {

// A finding of record 74: "(produto '[code]') " and the pieces.
std::string Texto74(const Registro& r, std::initializer_list<std::string_view> partes) {
    std::string texto = Junta({"(produto '", kProduto74.De(r), "') "});
    for (const std::string_view parte : partes)
        texto.append(parte);
    return texto;
}

// Step 5 for an owner or holder other than the informant (codes 2 and 3).
void Possuidor(const Inventario74Lido& n, const Registro& r, Achados& achados) {
    const std::string_view cnpj = kCNPJPosse.De(r), ie = kIEPosse.De(r), uf = kUFPosse.De(r);
    // Only CNPJ codes 4 (check digit) and 5 (format) are reported here. Codes 1 and 2 matter only
    // in the UF=EX branch below.
    if (n.c_cnpj == 4)
        achados.Rejeita(kCNPJPosse, Texto74(r, {"Dígito do CNPJ do Possuidor/Proprietário ('"_cp, cnpj,
                                                "') não confere (Inscrição='"_cp, ie, "', UF='", uf, "')."}));
    else if (n.c_cnpj == 5)
        achados.Rejeita(kCNPJPosse, Texto74(r, {"CNPJ do Possuidor/Proprietário ('"_cp, cnpj, "') ",
                                                msg::kFormatoInvalidoValor}));
    // UF code 4 ends the step, so a wrong UF hides any IE finding. Code 3 is the UF=EX case.
    switch (n.u_uf) {
    case 4:
        achados.Rejeita(kUFPosse, Texto74(r, {"UF do Possuidor/Proprietário ('"_cp, uf, "') inválida."_cp}));
        return;
    case 3:
        // The IE is 14 columns wide, so ISENTO is compared with its padding of eight blanks,
        // ignoring case. Any other IE is rejected for EX.
        if (!IguaisSemCaixa(ie, "ISENTO        "))
            achados.Rejeita(kIEPosse, Texto74(r, {"Inscrição Estadual do do Possuidor/Proprietário ('"_cp, ie,
                                                  "') inválida para UF=EX (veja subitem 11.1.6.1 do "_cp
                                                  "AnexoVI-RICMS/TV)."}));
        // Under EX, a CNPJ that passed its check (codes 1 or 2) is itself rejected.
        if (n.c_cnpj == 1 || n.c_cnpj == 2)
            achados.Rejeita(kCNPJPosse, Texto74(r, {"CNPJ do Possuidor/Proprietário ('"_cp, cnpj,
                                                    "') inválida para UF=EX (veja subitem 11.1.5.2 do "_cp
                                                    "AnexoVI-RICMS/TV)."}));
        return;
    default:
        break;
    }
    static constexpr std::string_view kIE = "Inscrição Estadual do Possuidor/Proprietário"_cp;
    // Reached only for UF codes 1 and 2, the same cases in which the constructor judged the IE.
    switch (n.i_ie) {
    case 3:
        achados.Rejeita(kIEPosse, Texto74(r, {kIE, " ('", ie, "') inválida para (CNPJ='"_cp, cnpj, "', UF='",
                                              uf, "')."}));
        break;
    case 4:
        achados.Rejeita(kIEPosse, Texto74(r, {kIE, " ('", ie, "') ", msg::kIniciaCaracterInvalido}));
        break;
    case 5:
        achados.Rejeita(kIEPosse, Texto74(r, {kIE, " não informada, a informação é obrigatória (CNPJ='"_cp,
                                              cnpj, "', UF='", uf, "')."}));
        break;
    default:
        break;
    }
}

// A finding of record 75: "(produto '[code]') " (not in G1) and the pieces.
std::string Texto75(const Produto75Lido& n, const Registro& r,
                    std::initializer_list<std::string_view> partes) {
    // In G1 a record-75 finding carries no product prefix. Where the code matters there, the G1
    // messages in `Textos75` quote it inside the sentence instead.
    std::string texto =
        n.geracao == Geracao::G1 ? std::string() : Junta({"(produto '", kProduto75.De(r), "') "});
    for (const std::string_view parte : partes)
        texto.append(parte);
    return texto;
}

// Steps 1 and 2: the validity.
void Validade(const ContextoValidacao& ctx, const Produto75Lido& n, const Registro& r, Achados& achados) {
    static constexpr std::string_view kRotuloInicio = "Data Inicial de Validade ('";
    static constexpr std::string_view kRotuloFim = "Data Final de Validade ('";
    static constexpr std::string_view kInvalida = " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp;
    const Registro& cabecalho = ctx.dados.registro10;
    const std::string_view inicio = kInicio75.De(r), fim = kFim75.De(r);
    // For a start code of 1 or 3, the start is compared with the end only when the end date has
    // code 1. For example, start 20240301 with end 20240201 compares greater, and the start is
    // rejected.
    switch (n.d_inicio) {
    case 1:
    case 3:
        if (n.d_fim == 1 && ComparaTexto(inicio, fim) > 0)
            achados.Rejeita(kInicio75, Texto75(n, r,
                                               {kRotuloInicio, inicio,
                                                " ') não pode ser maior que a Data Final de Validade ('"_cp,
                                                fim, "')."}));
        break;
    // Code 2 is reported against the type-10 record's field at column 116, width 8. The end date's
    // code 3 below quotes that record's field at column 108.
    case 2:
        achados.Rejeita(kInicio75,
                        Texto75(n, r,
                                {kRotuloInicio, inicio, " ') não pode ser maior que a Data Final ('"_cp,
                                 cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));
        break;
    case 4:
        achados.Rejeita(kInicio75, Texto75(n, r, {kRotuloInicio, inicio, kInvalida}));
        break;
    default:
        break;
    }
    if (n.d_fim == 3)
        achados.Rejeita(kFim75, Texto75(n, r,
                                        {kRotuloFim, fim, " ') não pode ser menor que a Data Inicial ('"_cp,
                                         cabecalho.Campo(108, 8), "') informada no registro tipo 10."}));
    else if (n.d_fim == 4)
        achados.Rejeita(kFim75, Texto75(n, r, {kRotuloFim, fim, kInvalida}));
}

// Steps 3 to 6: the texts.
void Textos75(const ContextoValidacao& ctx, const Produto75Lido& n, const Registro& r, Achados& achados) {
    const bool g1 = n.geracao == Geracao::G1;
    const std::string_view inicia = g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido;
    const std::string_view codigo = kProduto75.De(r);
    // Codes 2 and 3 of the product code are reported on `kProduto75Achado`, the field without its
    // last column.
    if (n.i_codigo == 2)
        achados.Rejeita(kProduto75Achado, Texto75(n, r, {"Código do Produto ou Serviço "_cp, inicia}));
    else if (n.i_codigo == 3)
        achados.Rejeita(kProduto75Achado, Texto75(n, r,
                                                  {"Código do Produto ou Serviço não foi informado, a "_cp
                                                   "informação é obrigatória."_cp}));

    // A missing NCM (code 3) is only a warning. It is raised only when the run's `LIDOS` counter
    // under "51" is above zero, and otherwise it is silent. An NCM that starts badly (code 2) is
    // always rejected.
    if (n.i_ncm == 3 && ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna("51")) > 0)
        achados.Adverte(kNCM,
                        Texto75(n, r,
                                {"Código NCM não foi informado, a informação é obrigatória para "_cp
                                 "contribuintes do IPI (veja subitem 20.1.4 do AnexoVI-RICMS/TV)."_cp}));
    else if (n.i_ncm == 2)
        achados.Rejeita(kNCM, Texto75(n, r, {"Código NCM "_cp, inicia}));

    // In G1 the missing-description message names the product code in its text, because `Texto75`
    // adds no prefix for G1.
    if (n.i_descricao == 3)
        achados.Rejeita(kDescricao,
                        g1 ? Junta({"Descrição do Produto ou Serviço código '"_cp, codigo,
                                    "' não foi informado, a informação é obrigatória."_cp})
                           : Texto75(n, r,
                                     {"Descrição do Produto ou Serviço  não foi informado, a informação é "_cp
                                      "obrigatória."_cp}));
    else if (n.i_descricao == 2)
        achados.Rejeita(kDescricao, Texto75(n, r, {"Descrição do Produto ou Serviço "_cp, inicia}));

    // A missing unit only warns, but a unit starting with a blank (code 2) is rejected. That
    // rejection message is built without `Texto75`, so it has no product prefix in any generation.
    if (n.i_unidade == 3)
        achados.Adverte(
            kUnidade, g1 ? Junta({"Unidade de Medida de Comercialização não foi informado para o produto "_cp
                                  "código '"_cp,
                                  codigo, "', a informação é obrigatória."_cp})
                         : Texto75(n, r,
                                   {"Unidade de Medida de Comercialização não foi informado, a informação "_cp
                                    "é obrigatória."_cp}));
    else if (n.i_unidade == 2)
        achados.Rejeita(kUnidade, Junta({"Unidade de Medida de Comercialização inicia com branco ('"_cp,
                                         kUnidade.De(r), "'): veja subitem 5.2.2 do AnexoVI-RICMS/TV."}));
}

// Steps 7 to 10, and the tax situation of G2 and G1.
void Aliquotas(const Produto75Lido& n, const Registro& r, Achados& achados) {
    // `formato` builds the common "invalid format" rejection for a field, quoting the field's own
    // columns.
    const Aliquotas75& a = AliquotasDe(n.geracao);
    const auto formato = [&](Campo campo, std::string_view rotulo) {
        achados.Rejeita(campo, Texto75(n, r, {rotulo, campo.De(r), "') ", msg::kFormatoInvalidoValor}));
    };
    // Present only in G2/G1, where it is three digits wide, so `situacao[2]` is in range. When the
    // digits are valid, "300" warns because "30" > "29", "012" warns because its third digit is
    // '2', and "291" passes.
    if (a.situacao.largura != 0) {
        const std::string_view situacao = a.situacao.De(r);
        if (n.formatos & kBitSituacao)
            achados.Rejeita(a.situacao, Texto75(n, r,
                                                {"Situação Tributária ('"_cp, situacao,
                                                 "') em formato inválido (veja subitem 20.1.5 do "_cp
                                                 "AnexoVI-RICMS/TV)"}));
        else if (situacao.substr(0, 2) > "29" || situacao[2] >= '2')
            achados.Adverte(a.situacao, Texto75(n, r,
                                                {"Situação Tributária ('"_cp, situacao,
                                                 "') inválida (veja tabela A do Convênio SINIEF s/n de "_cp
                                                 "15/12/1970 e alterações)."_cp}));
    }
    if (n.formatos & kBitIPI) formato(a.ipi, "Alíquota do IPI ('"_cp);
    static constexpr std::string_view kICMS = "Alíquota do ICMS ('"_cp;
    const std::string_view icms = a.icms.De(r);
    // The ICMS rate has four digits in both layouts. It is compared as text only after its format
    // bit is clear, so the text order is the numeric order. "0050" is below 1% and "2701" above
    // 27%, while "0000" and "0100" to "2700" pass.
    if (n.formatos & kBitICMS)
        formato(a.icms, kICMS);
    else if (icms >= "0001" && icms <= "0099")
        achados.Rejeita(
            a.icms,
            Texto75(n, r, {kICMS, icms, "') menor que 1% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}));
    else if (icms > "2700")
        achados.Rejeita(
            a.icms,
            Texto75(n, r, {kICMS, icms, "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."}));
    if (n.formatos & kBitReducao) formato(a.reducao, "Redução da Base de Cálculo ('"_cp);
    if (n.formatos & kBitST) formato(a.st, "Base de Cálculo do ICMS em ST ('"_cp);
}

} // namespace

} // namespace regras

// All checks only add findings. None returns early, so every field of the line is reported.
void ValidaRegistro74(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Inventario74Lido& n = Preparada<Inventario74Lido>(ctx);
    Achados achados(ctx, "");

    if (n.data_invalida)
        achados.Rejeita(kData74, Junta({"Data do Inventário ('"_cp, kData74.De(r),
                                        "') inválida, o formato deve ser AAAAMMDD."_cp}));
    if (n.i_produto == 2)
        achados.Rejeita(kProduto74, Junta({"Código do Produto ('"_cp, kProduto74.De(r), "') ",
                                           msg::kIniciaCaracterInvalido}));
    if (n.formatos & 1U)
        achados.Rejeita(kQuantidade,
                        Texto74(r, {"Quantidade ('", kQuantidade.De(r), "') ", msg::kFormatoInvalidoValor}));
    if (n.formatos & 2U)
        achados.Rejeita(
            kValor74, Texto74(r, {"Valor do Produto ('", kValor74.De(r), "') ", msg::kFormatoInvalidoValor}));
    switch (n.posse) {
    case '1':
        // Code 1 expects 14 zeros for the CNPJ and blanks for the IE. The constructor ran no
        // CNPJ/IE validators for this case.
        if (kCNPJPosse.De(r) != "00000000000000")
            achados.Rejeita(kCNPJPosse, Texto74(r, {"CNPJ do Possuidor/Proprietário ('"_cp, kCNPJPosse.De(r),
                                                    "') inválido, informe zeros (veja subitem 19-A.1.5 do "_cp
                                                    "AnexoVI-RICMS/TV)."}));
        if (!SoBrancos(kIEPosse.De(r)))
            achados.Rejeita(kIEPosse,
                            Texto74(r, {"Inscrição Estadual do Possuidor/Proprietário ('"_cp, kIEPosse.De(r),
                                        "') inválido, informe brancos (veja subitem 19-A.1.6 do "_cp
                                        "AnexoVI-RICMS/TV)."}));
        break;
    case '2':
    case '3':
        // Only codes 2 and 3 ran `ValidaCNPJ`, so only they can raise the run-wide flag. It is set
        // and never cleared here.
        if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
        Possuidor(n, r, achados);
        break;
    // Any other possession code is rejected. Its CNPJ, IE and UF columns are then not judged at
    // all.
    default:
        achados.Rejeita(kPosse, Texto74(r, {"Código de Posse ('"_cp, kPosse.De(r),
                                            "') inválido, informe 1, 2 ou 3 (veja subitem 19-A.1.4 do "_cp
                                            "AnexoVI-RICMS/TV)."}));
        break;
    }
    // Columns 82 to 126 must be blank, and anything else there is only a warning.
    if (!SoBrancos(kBrancos74.De(r)))
        achados.Adverte(kBrancos74,
                        Texto74(r, {"as posições de 82 a 126 devem ser preenchidas com brancos."_cp}));
}

// A `produto75` of 0 means the lookup found no type-75 record for the product. In that case the
// record is rejected and nothing is marked.
void Confere74Com75(ContextoValidacao& ctx) {
    using namespace regras;
    // The reading stage looked the product up.
    const std::int32_t numero = Preparada<Inventario74Lido>(ctx).produto75;
    if (numero == 0) {
        Achados(ctx, "").Rejeita(kProduto74,
                                 Junta({"Não foi encontrado Registro Tipo 75 com informações iguais "_cp
                                        "às do campo 3 (código do produto = '"_cp,
                                        kProduto74.De(*ctx.linha_atual), "')."}));
        return;
    }
    // The product index holds the first record of each code, the one the products' own check reads.
    MarcaArmazem(ctx.indices.armazem75, numero);
}

void ValidaRegistro75(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Produto75Lido& n = Preparada<Produto75Lido>(ctx);
    Achados achados(ctx, "");
    Validade(ctx, n, r, achados);
    Textos75(ctx, n, r, achados);
    Aliquotas(n, r, achados);
}

// Returns true when the product counts as unused. A zero number is treated as unused, and so is an
// entry that `Confere74Com75` or another marking never reached.
bool Confere75Usado(const ContextoValidacao& ctx) {
    const std::int32_t numero = Preparada<regras::Produto75Lido>(ctx).produto75;
    return numero == 0 || !ctx.indices.armazem75.Usado(numero);
}

// True when `produto77` is 0, meaning no type-77 record was matched to this product.
bool Confere75Com77(const ContextoValidacao& ctx) {
    return Preparada<regras::Produto75Lido>(ctx).produto77 == 0;
}

// Reports only when `sem_uso` is set. G1 files the finding under "0" and names type 54 alone. G4
// points at the full `kProduto75` field and the other generations at `kProduto75Achado`.
void Confere75NaoUsado(ContextoValidacao& ctx, bool sem_uso) {
    using namespace regras;
    if (!sem_uso) return;
    const std::string_view codigo = kProduto75.De(*ctx.linha_atual);
    if (ctx.geracao == Geracao::G1) {
        Achados(ctx, "0").Rejeita(
            kProduto75Achado, Junta({"Não foi encontrado Registro Tipo 54 com informação igual ao campo 4 "_cp
                                     "(código do produto ou serviço= '"_cp,
                                     codigo, "')."}));
        return;
    }
    Achados(ctx, "").Rejeita(
        ctx.geracao == Geracao::G4 ? kProduto75 : kProduto75Achado,
        Junta({"Não foi encontrado Registro Tipo 54, 60R, 74 ou 77 com informação igual ao "_cp
               "campo 4 (código do produto ou serviço= '"_cp,
               codigo, "')."}));
}

} // namespace quivelar
