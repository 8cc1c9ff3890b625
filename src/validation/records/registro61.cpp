// The type-61 rule: a day's documents of one model, series and sub-series issued without a cash register.
// Its checks run in a fixed order, none ends the record's checks:
//
//   1, 2  columns 3-30 blank
//   3  Data de Emissão     in the period, else the record stays out of the CFOP totals
//   4  model               02, 04, 13 to 16 (G1: also 07 and 21)
//   5  series, 7 sub-series   starting with a blank; 6 the consumer note (model 02) has series D
//   8, 9  first and last order numbers above zero, the first not after the last
//   10 Valor Total         above zero, warned from 10,000,000.00 (G1: no warning)
//   11 the CFOP list       5102 for a base above zero, 5405 without (G1: none)
//   12 the CFOP totals     of that code and of 5949, for a date in the period (G1: none)
//   13 the other amounts, 14 the rate, 15 column 126 blank
//
// A base, ICMS or Valor Total that is not all digits keeps the record out of the CFOP list and totals.
#include <array>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registro61.h"
#include "validation/records/registros60.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

// Each field is a starting column and a length: the first blank run covers columns 3 to 16 and the
// second 17 to 30, and the order numbers take six columns each.
constexpr Campo kBrancos1{3, 14}, kBrancos2{17, 14}, kData{31, 8}, kModelo{39, 2}, kSerie{41, 3},
    kSubserie{44, 2}, kInicial{46, 6}, kFinal{52, 6}, kTotal{58, 13}, kAliquota{122, 4};

// The four amounts run back to back from column 71 to 121, so the rate at 122 to 125 and the blank
// column 126 close the line.
constexpr std::array<CampoRotulado, 4> kValores = {{
    {{71, 13}, "Base de Cálculo ICMS ('"_cp},
    {{84, 12}, "Valor do ICMS ('"},
    {{96, 13}, "Valor Isenta ou Não-Tributadas ('"_cp},
    {{109, 13}, "Valor de Outras ('"},
}};
constexpr std::size_t kBase = 0, kICMS = 1;
// The rate's format bit sits just above the four amount bits: 1 << 4 = 16, which still fits the
// 8-bit `formatos`.
constexpr unsigned kFormatoAliquota = 1U << kValores.size();

// The six models pass in every generation; 07 and 21 pass only in G1.
bool ModeloAceito(Geracao geracao, std::string_view modelo) {
    static constexpr std::array<std::string_view, 6> kModelos = {"02", "04", "13", "14", "15", "16"};
    for (const std::string_view aceito : kModelos)
        if (modelo == aceito) return true;
    return geracao == Geracao::G1 && (modelo == "07" || modelo == "21");
}

// Runs only for a model outside the list. The number result picks the message: 1 means valid
// digits but not an accepted model, 2 means zero, and anything else means bad format.
void Modelo(const Resumo61Lido& n, const Registro& r, Achados& achados) {
    if (n.modelo_aceito) return;
    const std::string_view modelo = kModelo.De(r);
    switch (n.n_modelo) {
    case 1:
        achados.Rejeita(kModelo, Junta({"Modelo ('", modelo,
                                        "') inválido para este tipo de registro (veja subitem 7.1.3 do "_cp
                                        "AnexoVI-RICMS/TV)."}));
        break;
    case 2:
        achados.Rejeita(
            kModelo, Junta({"Modelo não pode ser zero ('"_cp, modelo, "'), a informação é obrigatória."_cp}));
        break;
    default:
        achados.Rejeita(kModelo, Junta({"Modelo ('", modelo, "') ", msg::kFormatoInvalido}));
        break;
    }
}

// Only result 2, a bad first character, is reported. G1 and later generations word that finding
// differently.
void Inicio(bool g1, int resultado, Campo campo, std::string_view rotulo, Achados& achados) {
    if (resultado == 2)
        achados.Rejeita(campo, Junta({rotulo, g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
}

void NumeroOrdem(int resultado, Campo campo, std::string_view nome, const Registro& r, Achados& achados) {
    const std::string_view valor = campo.De(r);
    if (resultado == 2)
        achados.Rejeita(
            campo, Junta({nome, " não pode ser zero ('"_cp, valor, "'), a informação é obrigatória."_cp}));
    else if (resultado == 3)
        achados.Rejeita(campo, Junta({nome, " ('", valor, "') ", msg::kFormatoInvalido}));
}

// Result 9, a very high total, is only a warning. Every other result goes to `NumeroObrigatorio`,
// which reports it as a rejection.
void ValorTotal(int resultado, const Registro& r, Achados& achados) {
    const std::string_view valor = kTotal.De(r);
    if (resultado == 9)
        achados.Adverte(kTotal, Junta({"Valor Total muito alto ('", valor,
                                       "'), verifique se a informação está correta."_cp}));
    else
        NumeroObrigatorio(achados, kTotal, valor, resultado, "Valor Total", msg::kFormatoInvalido,
                          Status::REJEICAO);
}

// Steps 11 and 12.
void SomaCFOP(ContextoValidacao& ctx, const Resumo61Lido& n, const Registro& r) {
    // Result 3 of the total and the ICMS bit mark amounts that are not all digits. Such a record
    // reaches neither the list nor the totals.
    if (n.cfop == 0 || n.v_total == 3 || (n.formatos & (1U << kICMS))) return;
    // The code joins the CFOP list whatever the date. Only the totals below need a date inside the
    // period.
    ctx.dados.lista_cfop.Acrescenta(n.cfop == 5102 ? "5102" : "5405");
    if (n.d_data != 1) return;
    const std::string_view data = kData.De(r);
    // The first six characters of the AAAAMMDD date form the month key AAAAMM as one number.
    const int mes = static_cast<int>(ValorAlgarismos(data.substr(0, 6)));
    // The amounts carry two implied decimals, so "0000000012345" becomes 123.45.
    const double total = static_cast<double>(ValorAlgarismos(kTotal.De(r))) / 100;
    const double base = static_cast<double>(ValorAlgarismos(kValores[kBase].campo.De(r))) / 100;
    const double icms = static_cast<double>(ValorAlgarismos(kValores[kICMS].campo.De(r))) / 100;
    auto& totais = ctx.dados.totais_cfop;
    // Each document is added twice: once under its own code and once under 5949.
    totais.SomaDocumento(2, n.cfop, mes, total, base, icms);
    totais.SomaDocumento(2, 5949, mes, total, base, icms);
}

// The format bit is checked first, so the text comparisons below only ever see four digits. "0000"
// passes, "0050" (0.50%) is under 1%, and "2701" is over 27%.
void Aliquota(const Resumo61Lido& n, const Registro& r, Achados& achados) {
    const std::string_view aliquota = kAliquota.De(r);
    if (n.formatos & kFormatoAliquota)
        achados.Rejeita(kAliquota, Junta({"Alíquota ('"_cp, aliquota, "') ", msg::kFormatoInvalidoValor}));
    else if (ComparaTexto(aliquota, "0001") >= 0 && ComparaTexto(aliquota, "0099") <= 0)
        achados.Rejeita(kAliquota,
                        Junta({"Alíquota ('"_cp, aliquota,
                               "') menor que 1% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."_cp}));
    else if (ComparaTexto(aliquota, "2700") > 0)
        achados.Rejeita(kAliquota,
                        Junta({"Alíquota ('"_cp, aliquota,
                               "') maior que 27% (veja subitem 16.2.1.4.1 do AnexoVI-RICMS/TV)."_cp}));
}

} // namespace

// Every field result is read here once, and the rule reads only these stored results.
Resumo61Lido::Resumo61Lido(const ContextoCampos& campos, const Registro& r) {
    const Geracao g = campos.geracao;
    d_data = Resultado(ValidaData(campos, kData.De(r)));
    modelo_aceito = ModeloAceito(g, kModelo.De(r));
    n_modelo = Resultado(ValidaNumero(kModelo.De(r)));
    i_serie = Resultado(ValidaInicioTexto(g, kSerie.De(r)));
    // Blanks are dropped and case is ignored, so " d " counts as series D.
    serie_d = IguaisSemCaixa(SemBrancos(kSerie.De(r)), "D");
    i_subserie = Resultado(ValidaInicioTexto(g, kSubserie.De(r)));
    n_inicial = Resultado(ValidaNumero(kInicial.De(r)));
    n_final = Resultado(ValidaNumero(kFinal.De(r)));
    // G1 judges the total as a plain number, while later generations use `ValidaValor`.
    v_total = Resultado(g == Geracao::G1 ? ValidaNumero(kTotal.De(r)) : ValidaValor(kTotal.De(r)));
    formatos = 0;
    // Each amount that is not all digits sets its own bit: bit 0 for the base, bit 1 for ICMS, bit
    // 2 for exempt and bit 3 for other.
    for (std::size_t i = 0; i < kValores.size(); ++i)
        if (ValidaDigitos(kValores[i].campo.De(r)) != 1) formatos |= static_cast<std::uint8_t>(1U << i);
    if (ValidaDigitos(kAliquota.De(r)) != 1) formatos |= kFormatoAliquota;
    cfop = CFOPDaBase(kValores[kBase].campo.De(r));
}

} // namespace regras

void ValidaRegistro61(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // The summary for the current line is fetched, not rebuilt, so all field results come from the
    // constructor above.
    const Resumo61Lido& n = Preparada<Resumo61Lido>(ctx);
    const bool g1 = ctx.geracao == Geracao::G1;
    Achados achados(ctx, "");

    if (!SoBrancos(kBrancos1.De(r)))
        achados.Adverte(kBrancos1, "As posições de 3 a 16 devem ser preenchidas com brancos."_cp);
    if (!SoBrancos(kBrancos2.De(r)))
        achados.Adverte(kBrancos2, "As posições de 17 a 30 devem ser preenchidas com brancos."_cp);
    if (n.d_data != 1) DataDeEmissao(achados, kData, kData.De(r), n.d_data, {}, ctx.dados.registro10);
    Modelo(n, r, achados);
    Inicio(g1, n.i_serie, kSerie, "Série "_cp, achados);
    // The model is compared as raw text, so this warning fires only for exactly "02".
    if (kModelo.De(r) == "02" && !n.serie_d)
        achados.Adverte(kSerie, Junta({"Série ('"_cp, kSerie.De(r), "') inválida para o Modelo 02."_cp}));
    Inicio(g1, n.i_subserie, kSubserie, "Subsérie "_cp, achados);
    NumeroOrdem(n.n_inicial, kInicial, "Número Inicial de Ordem"_cp, r, achados);
    NumeroOrdem(n.n_final, kFinal, "Número Final de Ordem"_cp, r, achados);
    // The two order numbers are compared only when both are valid. Both then hold six digits, so
    // comparing them as text gives their numeric order.
    if (n.n_inicial == 1 && n.n_final == 1 && ComparaTexto(kInicial.De(r), kFinal.De(r)) > 0)
        achados.Adverte(kFinal,
                        Junta({"Número Final de Ordem ('"_cp, kFinal.De(r),
                               "') menor que o Número Inicial de Ordem ('"_cp, kInicial.De(r), "')."}));
    ValorTotal(n.v_total, r, achados);
    // G1 records never reach the CFOP list or totals.
    if (!g1) SomaCFOP(ctx, n, r);
    for (std::size_t i = 0; i < kValores.size(); ++i)
        if (n.formatos & (1U << i)) RejeitaFormato(achados, r, kValores[i].campo, kValores[i].rotulo);
    Aliquota(n, r, achados);
    if (r.Coluna(126) != ' ') achados.Adverte(126, 126, "A posição 126 deve ser preenchida com branco."_cp);
}

} // namespace quivelar
